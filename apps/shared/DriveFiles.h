// Whole files of the storage drive read and written in one go. A write
// builds nothing on the drive until it can put the whole file there, and
// replaces an existing file only when the new one is complete, so a failed
// write keeps the old file and leaves no stale bytes; only a regular file
// is replaced (a folder or a device in its place stays). A read takes a
// regular file whole, within a size limit.
#pragma once

#include <vector>

#include "core/storage/StorageString.h"

// The file at path into bytes; false when it cannot be opened or read, or
// is larger than maxSize.
bool ReadDriveFile(const StorageChar* path, std::vector<unsigned char>& bytes, int maxSize);
// bytes as the file at path (its folders made when missing): 0, -7 when a
// write failed, or the drive's error as an error number (Q2dErrorConv).
int WriteDriveFile(const StorageChar* path, const std::vector<unsigned char>& bytes);
// A drive error as the error window's number (with the storage flag).
int Q2dErrorConv(int driveError);
