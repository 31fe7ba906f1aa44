#pragma once

// Our own names (namespace app): what start-up says when there is no display to show a window on.

namespace app {

// Whether the program may go on to ask Qt for its window. Where the environment names no
// display and no platform at all, Qt would answer with a fatal message and abort(), which reads
// like a crash: this prints one line of advice and gives false. A display that is named but
// cannot be reached (a stale DISPLAY, a stopped X server) is only found out while the
// application object is being made; from this call on, as long as `hasApplication` answers that
// it does not exist yet, Qt's fatal message is kept and followed by the same advice, and the
// program ends with status 1 in place of the abort.
bool CanShowAWindow(int argc, char** argv, bool (*hasApplication)());

}  // namespace app
