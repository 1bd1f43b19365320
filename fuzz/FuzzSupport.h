// Shared pieces of the fuzz targets: a temporary file for readers that open
// paths, and a started CAS heap.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cas/kernel/CasHeap.h"

namespace fuzz {

// A path of this process in the temporary folder.
inline const std::string& tempPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/qd-fuzz-" + std::to_string(getpid());
    }();
    return path;
}

// The bytes written to the file at tempPath(), removed at exit; returns
// its path.
inline const char* writeTemp(const uint8_t* data, size_t size) {
    static const bool removedAtExit = (std::atexit([] { std::remove(tempPath().c_str()); }), true);
    (void)removedAtExit;
    if (FILE* f = std::fopen(tempPath().c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return tempPath().c_str();
}

// The CAS heap, bound once as the calculator does at start-up.
inline void startCasHeap() {
    static const bool started = [] {
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        return true;
    }();
    (void)started;
}

} // namespace fuzz
