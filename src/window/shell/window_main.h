#pragma once
// Starts the Qt application with the main window and runs it until the window closes.

#include <string>

// `designFile`, when not empty, is opened in the window (a bad file shows its message over a new
// sheet). With quitAfterShow the program ends right after the sheet's first paint. `language`
// ("zh", "en" from --lang) is this run's language; empty: the one chosen in the menu, else the
// system's.
int runWindow(int argc, char** argv, bool quitAfterShow, const std::string& designFile = {},
              const std::string& language = {});
