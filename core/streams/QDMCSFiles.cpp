/*
 * Builds typed streams over a new QDZMCSFileSystem for the given data type, its second argument
 * true for reading and false for writing; the setters keep that direction.
 */
#include "core/streams/QDMCSFiles.h"

#include "core/streams/QDZMCSFileSystem.h"

QDReadMCSFile::QDReadMCSFile(unsigned char type) : QDReadFile(new QDZMCSFileSystem(type, true)) {}

QDReadMCSFile::QDReadMCSFile(const char* name, const char* folder, unsigned char type)
    : QDReadFile(new QDZMCSFileSystem(type, true)) {
    Set(name, folder);
}

void QDReadMCSFile::SetMCSFileSystem(unsigned char type) { QDFile::SetFileSystem(new QDZMCSFileSystem(type, true)); }

QDWriteMCSFile::QDWriteMCSFile(unsigned char type) : QDWriteFile(new QDZMCSFileSystem(type, false)) {}

QDWriteMCSFile::QDWriteMCSFile(const char* name, const char* folder, unsigned char type)
    : QDWriteFile(new QDZMCSFileSystem(type, false)) {
    Set(name, folder);
    // Follows Set, so the name and folder are given before InitFile runs.
    InitFile();
}

void QDWriteMCSFile::SetMCSFileSystem(unsigned char type) {
    QDFile::SetFileSystem(new QDZMCSFileSystem(type, false));
}
