/*
 * Builds typed streams whose back end is a new QDZFlashFileSystem, its first argument true for
 * reading and false for writing, its second the staged choice. SetFlashFileSystem passes the same
 * direction again.
 */
#include "core/streams/QDFlashFiles.h"

#include "core/streams/QDZFlashFileSystem.h"

QDReadFlashFile::QDReadFlashFile() : QDReadFile(new QDZFlashFileSystem(true, true)) {}

QDReadFlashFile::QDReadFlashFile(const char* name, const char* folder, bool staged)
    : QDReadFile(new QDZFlashFileSystem(true, staged)) {
    Set(name, folder);
}

void QDReadFlashFile::SetFlashFileSystem(bool staged) { QDFile::SetFileSystem(new QDZFlashFileSystem(true, staged)); }

QDWriteFlashFile::QDWriteFlashFile() : QDWriteFile(new QDZFlashFileSystem(false, true)) {}

QDWriteFlashFile::QDWriteFlashFile(const char* name, const char* folder, bool staged)
    : QDWriteFile(new QDZFlashFileSystem(false, staged)) {
    Set(name, folder);
    // Runs after Set, so the stream has been given its name and folder by then.
    InitFile();
}

void QDWriteFlashFile::SetFlashFileSystem(bool staged) {
    QDFile::SetFileSystem(new QDZFlashFileSystem(false, staged));
}
