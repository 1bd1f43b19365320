// Whether the two add-in applications are present: their add-in file lies
// on the storage drive, is whole (its header's size and byte sum agree
// with the file) and is the expected one (size and sum as configured).
#pragma once

#include <cstdint>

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
