#pragma once
// Starts the Qt application with the main window and runs it until the window closes.

#include <string>

// `designFile`, when not empty, is opened in the window (a bad file shows its message over a new
// sheet). With quitAfterShow the program ends right after the sheet's first paint.
int runWindow(int argc, char** argv, bool quitAfterShow, const std::string& designFile = {});
