#pragma once
// How the window's process ends once its event loop has returned.

// Ends the process with `status` at once when nothing of the window is still to be handed on,
// else returns so that the caller's objects are taken apart as usual. By then whatever the
// window keeps is written: designs and the last sheet as the window closes, settings as they
// change, the recovery copies by the signal or session request that ended the loop, the data
// lines by the caller. Taking apart the window, Qt's font engines and caches
// and the display connection would only give back memory and descriptors the system takes back
// anyway, at a tenth of a start's CPU time. Qt's own teardown still runs when the window owns
// the clipboard (Qt hands its contents to the desktop's clipboard manager then) and under the
// sanitizers, whose leak check is the teardown.
void endNowIfNothingIsHandedOn(int status);

// Whether endNowIfNothingIsHandedOn() would end the process.
bool nothingIsHandedOn();

// Whether this build checks its teardown (a sanitizer's), and so always takes itself apart.
bool teardownIsChecked();
