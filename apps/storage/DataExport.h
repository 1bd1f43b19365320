// Writing an exported-data file (".xqd") into the storage drive: one
// document of the flash image or one main-memory variable with its
// folder, name, header record, data and checksum (the layout in
// ExportedDataFormat.h), the file's name and which variables can go.
#pragma once

#include <cstdint>
#include <string>

#include "core/storage/StorageString.h"

class StorageAPI;
class QDFileSystem;
struct MCSDirEntry;

class DataExport {
public:
    explicit DataExport(StorageAPI& fileSystem) : fs(fileSystem) {}

    // Exports the flash-image document sourceFolder\name into
    // destinationFolder of the drive; fileSystem stands on the document
    // (its size and read-only mark). 0; 1 break; 38 a name beginning or
    // ending in ".", a folder in the way; 47 a read-only file in the way;
    // 146 a path too long; 143 no room; 24 Cancel and 1009 Skip at the
    // overwrite question; 32 a failed write.
    int StorageActionExport_eZet(const char* sourceFolder, const char* name, const char* destinationFolder,
                                 QDFileSystem* fileSystem);
    // Exports the variable folder/name the same way; 32 for a missing
    // variable or one that cannot be exported.
    int StorageActionExport_variable(const char* folder, const char* name, const char* destinationFolder);

    // Writes the whole file at path (a drive path in bytes). kind is
    // 0x5F464C53 for a flash-image document (source 0: the data is the
    // file folder\name of the flash image) or 0x5F4D4353 for a variable
    // (source 1: the data of folder/name). fileLength is the file's exact
    // length, made before any field is written so that a full drive shows
    // at once. overwrite deletes an existing file first. 0; 143 when the
    // drive has no room; 38 when the variable has gone; 32 for any other
    // failure (a file that failed part-way is left as it is).
    int ExportDataSave(const char* path, uint32_t kind, const char* folder, const char* name,
                       const unsigned char* record, uint32_t recordLength, uint32_t dataLength, uint32_t fileLength,
                       int overwrite, int source);

    // The header record of a document into record (8 + path length bytes):
    // its size (32 bits, most significant byte first), "b", "R" when it is
    // read-only else "N", "W", the length of the source path and the path
    // (folder\name). Answers the record's length, 0 for a path of more than
    // 255 bytes.
    static uint32_t SetExportDataHeader(unsigned char* record, const char* sourcePath, uint32_t size, int readOnly);
    // The 49-byte header record of a variable: folder and name in 16 bytes
    // each (the rest 0xFF), the size (most significant byte first), the
    // data type, "L" when locked else "U", "Q" and ten bytes 0xFF.
    static constexpr uint32_t kVariableRecordLength = 49;
    static void SetExportVariableHeader(unsigned char* record, const char* folder, const char* name, uint32_t size,
                                        int type, int locked);

    // Writes length bytes at *offset of the drive file path16 (opened and
    // closed here), advances *offset and adds the bytes to *sum (hex 1: as
    // the values of hex-digit pairs). 0, or 32 when the file cannot be
    // opened or a seek or write fails.
    int DataWrite(const StorageChar* path16, const void* bytes, int length, int* offset, unsigned char* sum, int hex);
    // Copies the flash-image file sourcePath (size bytes) in pieces; 32 for
    // a short read or a failed write.
    int SetExportDataBody_eZet(const char* sourcePath, uint32_t size, const StorageChar* path16, unsigned char* sum,
                               int* offset);
    // The variable's data; 38 when it does not exist, 32 when it is not
    // dataLength bytes long or a write fails.
    int SetExportDataBody_Variable(const char* folder, const char* name, uint32_t dataLength,
                                   const StorageChar* path16, unsigned char* sum, int* offset);

    // "\\fls0\" + folder + "\" (unless the folder is empty or ends in one)
    // + the escaped item name without a 4-byte extension + the export
    // type's suffix + ".xqd".
    static std::string SetUniqueFileName(const char* destinationFolder, const char* name, int exportType);
    // The length of the suffix of export types 1-11 ("-(eZettel)" ...
    // "-(Mem)"), else 0.
    static int GetExtentionLen(int exportType);
    // The export type of the variable of folder with this directory entry:
    // 2 expression, 3 string, 4 list, 5 matrix, 6 program (unless its
    // display kind is 3 or more), 7 function, 8 picture, 9 graph memory, 10
    // geometry, 11 memory record; 12 cannot be exported.
    static int GetExportType(const MCSDirEntry* entry, const char* folder);

private:
    StorageAPI& fs;
};
