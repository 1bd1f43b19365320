// Set-up flags changed for the length of a scope: the guard saves all of
// them when it is made and writes the saved copy back when it ends.
#pragma once

#include "apps/system/SetupFlags.h"

class QuickFlags {
public:
    QuickFlags();
    ~QuickFlags();
    QuickFlags(const QuickFlags&) = delete;
    QuickFlags& operator=(const QuickFlags&) = delete;

    void SetFlag(int n, int value);

private:
    unsigned char saved[GSETUP_FLAG_COUNT];
};
