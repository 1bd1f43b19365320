// Name checks of the storage manager's dialogs.
#pragma once

// True when the name is acceptable: it neither begins nor ends with ".";
// with flag bit 0 it does not begin with a space, with bit 1 it does not
// end with one.
bool CheckInvalidName(const char* name, unsigned flags);
// True when the name holds two-byte characters or fails CheckInvalidName.
bool IsErrorName(const char* name, unsigned flags);
