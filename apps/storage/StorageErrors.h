// Storage-drive errors as the system's error numbers, and the files a
// reset of the drive may keep.
#pragma once

// 0 for 0; -48 146, -14 47, -13 24, -12 114, -4 143 when noRoomIsStorage
// (else 4, the main-memory message), -3 38, -1 21; any other 32.
int ErrorConv(int code, int noRoomIsStorage);

// 1 when the 16-bit name ends in ".q2e" (letters in either case, the digit
// exactly) or ".lng" (either case): an add-in or a language file.
int CheckIsAddinData(const unsigned short* name16);
