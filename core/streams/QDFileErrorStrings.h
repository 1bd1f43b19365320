// User-facing texts of the flash and main-memory back ends' error codes.
#pragma once

// Never null.
const char* FlashErrorString(int code);
const char* MCSErrorString(int code);

class QDFileSystem;
class QDString;

// The message of a working back end: empty without an error, else the
// custom message, else the message number's text, else the back end's own
// mapping.
void QDBackEndErrorMessage(const QDFileSystem& fs, const char* (*mapping)(int), QDString* text);
