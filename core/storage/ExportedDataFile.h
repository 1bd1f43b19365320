// The exported-data file (".xqd") as the desktop reads it: one flash file
// or one main-memory variable with its folder, name, header record and
// data, in fields of hexadecimal text and raw bytes closed by an 8-bit
// checksum. The file is outside input: every length it states is checked
// against what the file still holds before anything is allocated, and every
// name field must end with its zero byte inside the field.
#pragma once

#include <cstdint>
#include <string>

constexpr uint32_t kExportedFlashFile = 0x5F464C53; // "_FLS"
constexpr uint32_t kExportedVariable = 0x5F4D4353;  // "_MCS"
// The variable header record holds the variable's data type here.
constexpr size_t kExportedTypeOffset = 36;

struct ExportedDataItem {
    // 0 until the whole file was read and its checksum matched.
    uint32_t kind = 0;
    // The names up to their zero bytes; a flash file's in the flash
    // image's file-name form.
    std::string folder;
    std::string name;
    std::string header;
    std::string data;
};

// Reads the item at path; false, with kind left 0, for a missing, short,
// damaged or wrongly summed file. Fields read before a failure keep their
// values.
bool ReadExportedDataFile(const char* path, ExportedDataItem& item);
