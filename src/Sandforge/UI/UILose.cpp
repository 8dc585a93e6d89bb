/*
 * Answers initialization with level data by reporting it through NotImplemented.
 */
#include "Sandforge/UI/UILose.h"

namespace Sandforge {

void UILose::Initialize(Data*) { NotImplemented("Initialize(Data)"); }

}  // namespace Sandforge
