// Tells the user that the running application cannot save on leaving (a
// file error) and answers the id of the button that closed the warning:
// 1002 leave without saving, 1008 view the memory usage, 1003 stay.
#pragma once

int QuitErrorWindow(int quitCode);
