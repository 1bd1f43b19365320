// Typed stream files over main-memory variables of one data type. Each
// builds and owns its back end.
#pragma once

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

class QDReadMCSFile : public QDReadFile {
public:
    explicit QDReadMCSFile(unsigned char type);
    QDReadMCSFile(const char* name, const char* folder, unsigned char type);

    // A fresh back end of the same direction (the old one is deleted).
    void SetMCSFileSystem(unsigned char type);
};

class QDWriteMCSFile : public QDWriteFile {
public:
    explicit QDWriteMCSFile(unsigned char type);
    QDWriteMCSFile(const char* name, const char* folder, unsigned char type);

    void SetMCSFileSystem(unsigned char type);
};
