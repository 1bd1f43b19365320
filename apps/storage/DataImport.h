// Reading an exported-data file (".xqd") of the storage drive: the checks
// of its layout and checksum, and what the import of its item needs: the
// item name, the header record and where the data lies in the file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/storage/cFile.h"

class StorageAPI;

class DataImport {
public:
    // Parses and checks the file at path (a drive path in bytes) and keeps
    // what the import needs, replacing what an earlier read kept. 0, or 32
    // for a file that cannot be read, is short, has another signature or
    // kind, a field that is not hex text, a name without its NUL, a
    // reserved item name, a length beyond what the file still holds or a
    // wrong checksum.
    int Read(StorageAPI& fileSystem, const char* path);
    // Reads length data bytes at *position in pieces, advancing it. Mode 0
    // adds them to *sum; mode 1 writes them to the open flash-image file
    // target. 1, or 0 for a short read or write or another mode.
    int GetDivideData(StorageAPI& fileSystem, int handle, cFileHandle target, uint32_t length, unsigned char* sum,
                      int* position, int mode);

    uint32_t kind = 0;       // 0x5F464C53 a flash-image file, 0x5F4D4353 a variable
    uint32_t dataLength = 0; // D
    // The header record and a closing 0 (recordLength + 1 bytes); empty
    // while none was read.
    std::vector<unsigned char> record;
    uint32_t recordLength = 0; // H
    char itemName[256] = {};
    uint32_t dataOffset = 0;
    // The flash image's garbage collection has been run for this import.
    bool collected = false;
};
