/*
 * Answers a count update with an exception, because this view has no counts to show.
 */
#include "Sandforge/Stack/TableView.h"

namespace Sandforge {

void TableView::RefreshValue(int, int) { NotImplemented("RefreshValue"); }

}  // namespace Sandforge
