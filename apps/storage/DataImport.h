// Reading an exported-data file (".xqd") of the storage drive: the checks
// of its layout and checksum, and what the import of its item needs: the
// item name, the header record and where the data lies in the file.
#pragma once

#include <cstdint>
#include <vector>

#include "core/storage/cFile.h"

class StorageAPI;
class QDFileSystem;

class DataImport {
public:
    // Parses and checks the file at path (a drive path in bytes) and keeps
    // what the import needs, replacing what an earlier read kept. 0, or 32
    // for a file that cannot be read, is short, has another signature or
    // kind, a field that is not hex text, a name without its NUL, a
    // reserved item name, a length beyond what the file still holds or a
    // wrong checksum.
    int Read(StorageAPI& fileSystem, const char* path);
    // Reads the file: 0 and *error set when it cannot be imported, 1 a
    // flash-image document, 2 a variable.
    int IseZetFile(const char* path, QDFileSystem* fileSystem, int* error);
    // Imports the item read last (the file at path is read first when
    // nothing is held) into destinationFolder: type 1 a flash-image folder,
    // 2 a main-memory folder, else 144. 0, or 1009 when the item was
    // skipped; 24 Cancel at the overwrite question; the errors of the
    // writes below.
    int ImportFile(const char* destinationFolder, const char* path, QDFileSystem* fileSystem, int type);
    // The document into the flash-image folder: 38 a bad or too long name;
    // 114 too many documents; 4 no room; 47 a read-only target; 144 a file
    // or target that cannot be opened or made. An existing document is
    // replaced only once the new content is complete.
    int eZetWrite(const char* folder, const char* path);
    // The variable into the main-memory folder (made when missing): 38 a
    // bad name or a write main memory refused; 32 a data type no export
    // writes; 4 no room; 47 a locked target; 1009 a picture-plot item
    // (type 77), never imported. An existing variable is replaced only
    // once the new one is complete.
    int McsWrite(const char* folder, const char* path);
    // Creates folder/name of type from the data part of the file in pieces;
    // main memory's error number (the variable is removed after a failed
    // piece).
    int DividedVariableDataWrite(const char* folder, const char* name, const char* path, int type, uint32_t length);
    // 0 an item named ".vqd" or ".xqd", 1 ".EZE", else 12 (also for a file
    // that cannot be read).
    int GetFileType(const char* path, QDFileSystem* fileSystem);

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
