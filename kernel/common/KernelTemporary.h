// A temporary main-memory variable of one kernel call. The kernel's
// temporaries have fixed names ("sta_cllt" in "@APLWORK" and the like);
// when a variable of that name already exists, the temporary takes a free
// name that differs in the last character instead, so that a user's
// variable is never replaced or deleted. The destructor deletes what the
// temporary created, on every way out of the call.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"

class KernelTemporary {
public:
    explicit KernelTemporary(const char* baseName, const char* folder = "@APLWORK");
    ~KernelTemporary();
    KernelTemporary(const KernelTemporary&) = delete;
    KernelTemporary& operator=(const KernelTemporary&) = delete;

    // Each answers 0 or the kernel's error 4 (no free name, no room).
    uint16_t CreateList(uint32_t elementSize, uint32_t count, int type);
    uint16_t CreateMatrix(uint32_t elementSize, uint32_t rows, uint32_t columns, int type);
    // A copy of the given variable.
    uint16_t CopyOf(const CalListRef& source);
    // Deletes the variable now (nothing when it was not created).
    void Delete();

    bool Exists() const { return created; }
    const char* Folder() const { return folder; }
    const char* Name() const { return name; }
    CalListRef Ref() const { return {folder, name}; }

private:
    bool pickFreeName();

    char folder[9] = {};
    char base[9] = {};
    char name[9] = {};
    bool created = false;
};
