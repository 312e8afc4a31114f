#pragma once
// Qt's notice that XDG_RUNTIME_DIR is not set (as for root on a console or in a container): Qt
// then makes and checks a private folder of its own, so the notice tells the user nothing.

namespace eisheet {

// Leaves that one notice out of Qt's messages; every other message is written as before,
// Qt's warnings about that folder's owner or permissions included.
void leaveOutRuntimeDirNotice();

}  // namespace eisheet
