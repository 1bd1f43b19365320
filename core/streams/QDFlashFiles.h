// Typed stream files over flash files. Each builds and owns its back end;
// staged writing (through the compressor's staging buffer) is on unless
// the constructor says otherwise.
#pragma once

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

class QDReadFlashFile : public QDReadFile {
public:
    QDReadFlashFile();
    QDReadFlashFile(const char* name, const char* folder, bool staged = true);

    // A fresh back end of the same kind (the old one is deleted).
    void SetFlashFileSystem(bool staged);
    void SetFlashFileSystem() { SetFlashFileSystem(false); }
};

class QDWriteFlashFile : public QDWriteFile {
public:
    QDWriteFlashFile();
    QDWriteFlashFile(const char* name, const char* folder, bool staged = true);

    void SetFlashFileSystem(bool staged);
    void SetFlashFileSystem() { SetFlashFileSystem(false); }
};
