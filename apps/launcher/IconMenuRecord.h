// The launcher's record "ICONMENP" in "@REV3": the icon grid's mode, its
// scroll position and a spare value, three 32-bit integers as the host
// holds them (little-endian), 12 bytes of type 78.
#pragma once

#include <cstdint>

struct IconScreenMCS {
    int32_t mode = 0;
    int32_t scroll = 1;
    int32_t value = 1;

    // Loads the record, or the defaults when it is missing or short.
    IconScreenMCS();

    void InitData();
    static bool CheckMCS();
    // Creates the variable zero-filled and writes the fields; 0 or a
    // main-memory error.
    int MakeMCS() const;
    // Overwrites the fields, creating the variable when it is missing.
    int SaveMCS() const;
};
