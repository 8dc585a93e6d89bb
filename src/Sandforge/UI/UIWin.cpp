/*
 * Answers initialization with level data by reporting it through NotImplemented.
 */
#include "Sandforge/UI/UIWin.h"

namespace Sandforge {

void UIWin::Initialize(Data*) { NotImplemented("Initialize(Data)"); }

}  // namespace Sandforge
