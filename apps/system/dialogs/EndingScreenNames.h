// The stored ending-screen choice: the variable "eScreen" (data type 78)
// in the folder "system" holds two names of 265 bytes each, the picture
// file's folder and its name, in bytes 0-529; main memory keeps sizes in
// whole words, so the variable is 532 bytes and the last two carry nothing.
// A name of 265 bytes or more fills its field without a terminator.
#pragma once

#include <string>

class EndingScreenNames {
public:
    static constexpr int FieldBytes = 265;
    static constexpr int RecordBytes = 2 * FieldBytes;
    static constexpr int StoredBytes = (RecordBytes + 3) / 4 * 4;

    // Stores two empty names.
    static int Init();
    // Stores the names (null as empty), creating the variable when it is
    // missing; answers the result of the last main-memory call.
    static int Write(const unsigned char* first, const unsigned char* second);
    // The two names of a stored record of any bytes: each stops at its
    // field's terminator or end, never past the record. False when the
    // variable is missing.
    static bool ReadNames(std::string& first, std::string& second);
    static void NamesOf(const unsigned char* record, unsigned size, std::string& first, std::string& second);
};
