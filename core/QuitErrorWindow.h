// Tells the user why the running application cannot quit (a file error)
// and answers the id of the button that closed the window (1003 cancel,
// 1008 retry).
#pragma once

int QuitErrorWindow(int quitCode);
