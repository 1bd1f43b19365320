// Set-up flags 0-51 changed for the length of a scope: the guard copies the
// global flag buffer when it is made and copies it back when it ends; main
// memory's flag records are not touched.
#pragma once

#include "core/SystemHooks.h"


class QuickFlags {
public:
    QuickFlags();
    ~QuickFlags();
    QuickFlags(const QuickFlags&) = delete;
    QuickFlags& operator=(const QuickFlags&) = delete;

    // One byte of the global flag buffer.
    void SetFlag(int n, int value);

private:
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
};
