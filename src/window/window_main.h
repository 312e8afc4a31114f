#pragma once
// Starts the Qt application with the window Form1 and runs it until the window closes.
// With quitAfterShow the program ends right after the window's first paint.
int runWindow(int argc, char** argv, bool quitAfterShow);
