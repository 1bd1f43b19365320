// Whether the two add-in applications are present: their add-in file lies
// on the storage drive, is whole (its header's size and byte sum agree
// with the file) and is the expected one (size and sum as configured).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/storage/StorageString.h"

class StorageAPI;

enum AddinKind { AddinVexo2 = 0, AddinQuarkel = 1 };

// The size and byte sum that an add-in's file must have. Both are 0 until
// configured, which no file matches: the add-in then counts as absent.
struct AddinExpectation {
    uint32_t size = 0;
    uint32_t sum = 0;
};
void SetAddinExpectation(AddinKind kind, AddinExpectation expected);
AddinExpectation GetAddinExpectation(AddinKind kind);

// 1 when the add-in's file is present, whole and the expected one, else 0.
int CheckExistVexo2();
int CheckExistQuarkel();
int QDP_CheckExistVexo2();
int QDP_CheckExistQuarkel();

// Whether the open file is self-consistent: the size in its header is its
// real size and the byte sum over the file (the sum field counted as
// zeros) matches the stored sum. Gives both out.
bool AddinFileIsWhole(StorageAPI& storage, const StorageChar* path, int handle, uint32_t* size, uint32_t* sum);

// A self-consistent add-in file: a 96-byte header (a name tag, the size at
// bytes 92-95, the byte sum at 32-35) and the payload after it. A spare
// header byte is adjusted where no stored sum fits the other bytes.
std::vector<unsigned char> MakeAddinFile(std::string_view name, std::string_view payload = {});

// Writes contents to the storage-drive path (for example
// "\\fls0\quarkel.Q2E") when no file is there, and makes the kind expect
// these contents' size and sum. An existing file is never replaced: when it
// differs, the add-in counts as absent. contents must be self-consistent
// (MakeAddinFile). 0, or the device error of the failed write.
int ProvideAddinFile(AddinKind kind, const char* drivePath, const std::vector<unsigned char>& contents);
