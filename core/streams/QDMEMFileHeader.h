// The 26-byte header with which applications mark the streams they keep in
// main-memory variables and flash files: field sizes 12 and 8, a version,
// the application name and the kind name in zero-padded fields, and two
// type bytes. Reading checks the names against the ones held.
#pragma once

#include "core/QDString.h"

class QDReadFile;
class QDWriteFile;

class QDMEMFileHeader {
public:
    static constexpr int kApplicationField = 12;
    static constexpr int kKindField = 8;
    static constexpr int kSize = 26;

    QDMEMFileHeader(const char* application, const char* kind, char type1, char type2);

    // Version 1, 0; names too long for their fields are cut to 11 and 7
    // characters.
    void Init();
    void Write(QDWriteFile& file);
    void Read(QDReadFile& file);

    QDString application;
    QDString kind;
    unsigned char version[2] = {1, 0};
    char type[2];
    bool checkNames = true;
};
