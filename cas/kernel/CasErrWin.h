// The windows through which applications show CAS errors and ask before
// clearing everything.
#pragma once

// Codes below 200 go to the system error window; the CAS's own codes show
// their message (without its "ERROR:" heading) under "ERROR!". Answers the
// window's result.
int CasErrWin(int code);
// "Clear All" / "Are you sure?"; answers the pressed button.
int ConfirmDeleteWin();
