// The error windows of every application: an error number shown as its
// message under the title "ERROR!", the sideways display's refusals, and
// storage codes that have no message of their own.
#pragma once

// Message number of an error number (0 for 0, 415 "Exception Error
// Occurred." for a number without a message of its own).
int GetLanNoFromErrorNo(int code);
// Shows the window and answers the id of the button that closed it (with
// withGoto, a "Goto" button answers 1024); 1002 without a window for code 0
// or while another error window is open.
int ErrWin(int code, int withGoto);
// The sideways display's refusal of kind 1-4; 1002 while one is open.
int SidewayErrWin(int kind);
// "ErrorCode = 0x" and the code in hexadecimal above "Exception Error
// Occurred."; nothing for code 0.
void ExceptionErr(int code);
