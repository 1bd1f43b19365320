// The error window of every application: an error number shown as its
// message under the title "ERROR!".
#pragma once

// Message number of an error number (0 for 0, 415 "Exception Error
// Occurred." for a number without a message of its own).
int GetLanNoFromErrorNo(int code);
// Shows the window and answers the id of the button that closed it; 1002
// without a window for code 0 or while another error window is open. Every
// caller passes 0 for withGoto (no "Goto" button).
int ErrWin(int code, int withGoto);
