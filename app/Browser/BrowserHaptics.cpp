/*
 * Passes pulse lengths above zero to navigator.vibrate, where a 0 would cancel a running pulse.
 */
#include "BrowserHaptics.h"

#include <emscripten.h>

namespace {

EM_JS(void, Vibrate, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

}  // namespace

void BrowserHaptics::Rumble(float /*strength*/, int milliseconds) {
    if (milliseconds > 0) Vibrate(milliseconds);
}
