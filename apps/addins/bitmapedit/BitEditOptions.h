// The bitmap editor's settings kept in main memory from one use to the
// next: the floating toolbar on or off and its place, opaque drawing, a
// third flag kept for the record, and the standalone editor's last folder
// and variable name. Stored as "BMPOpt" (data type 78) in "system".
#pragma once

#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;

class BitEditOptions {
public:
    static constexpr const char* VariableName = "BMPOpt";
    static constexpr int Version() { return 3; }

    // Defaults, then the stored record.
    BitEditOptions();

    // Flags 0, 1, 0 and the place (0, 0); the names stay.
    void Reset();
    void Open();
    // A record of any bytes: a foreign header, a version of 4 or more or a
    // damaged record gives the reset flags and place; names longer than
    // what is left of the record are refused with it.
    void Open(QDReadFile& file);
    // False when main memory refused the record.
    bool Save();
    void Save(QDWriteFile& file);

    unsigned char floatingToolbar = 0;
    unsigned char drawOpaque = 1;
    unsigned char thirdFlag = 0;
    short toolbarX = 0;
    short toolbarY = 0;
    QDString lastFolder;
    QDString lastName;
};
