/*
 * Supplies the refresh method that Viewable demands, though this view shows no counts.
 */
#include "Sandforge/Stack/Views/TableView.h"

namespace Sandforge {

void TableView::RefreshValue(int, int) { NotImplemented("RefreshValue"); }

}  // namespace Sandforge
