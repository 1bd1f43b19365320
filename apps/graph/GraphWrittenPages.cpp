#include "apps/graph/GraphWrittenPages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#define QD_PAGE_MAP 1
#endif

namespace {

size_t pageSize() {
#ifdef QD_PAGE_MAP
    static const size_t size = [] {
        const long page = sysconf(_SC_PAGESIZE);
        return page > 0 ? static_cast<size_t>(page) : size_t(4096);
    }();
    return size;
#else
    return 4096;
#endif
}

// Whether the n bytes from p all hold value.
bool Holds(const unsigned char* p, size_t n, unsigned char value) {
    return n == 0 || (p[0] == value && std::memcmp(p, p + 1, n - 1) == 0);
}

// What the page map says of a page: never written (the source's page, or
// nothing mapped in), or possibly written (the process's own page, one
// swapped out, or unknown).
constexpr uint64_t kPresent = uint64_t(1) << 63;
constexpr uint64_t kSwapped = uint64_t(1) << 62;
constexpr uint64_t kFilePage = uint64_t(1) << 61;

bool NeverWritten(uint64_t entry) { return !(entry & kSwapped) && (!(entry & kPresent) || (entry & kFilePage)); }

// The page map entries of count pages from page number first; false when
// the map cannot be read.
bool ReadPageMap(uintptr_t first, size_t count, uint64_t* entries) {
#ifdef QD_PAGE_MAP
    // Opened once and kept: pread needs no lock.
    static const int map = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (map < 0) return false;
    const size_t want = count * sizeof(uint64_t);
    return pread(map, entries, want, static_cast<off_t>(first * sizeof(uint64_t))) == static_cast<ssize_t>(want);
#else
    (void)first, (void)count, (void)entries;
    return false;
#endif
}

} // namespace

void GraphFillWrittenPages(unsigned char* start, size_t bytes, unsigned char value) {
    if (!start || bytes == 0) return;
    const size_t page = pageSize();
    const uintptr_t begin = reinterpret_cast<uintptr_t>(start);
    const uintptr_t end = begin + bytes;
    const uintptr_t last = (end - 1) / page;
    constexpr size_t kBatch = 64;
    uint64_t entries[kBatch];
    for (uintptr_t first = begin / page; first <= last; first += kBatch) {
        const size_t count = static_cast<size_t>(std::min<uintptr_t>(kBatch, last - first + 1));
        const bool known = ReadPageMap(first, count, entries);
        for (size_t i = 0; i < count; ++i) {
            if (known && NeverWritten(entries[i])) continue;
            const uintptr_t from = std::max(begin, (first + i) * page);
            const uintptr_t to = std::min(end, (first + i + 1) * page);
            auto* p = reinterpret_cast<unsigned char*>(from);
            // A page only read (the shared zero page) holds the value.
            if (!Holds(p, to - from, value)) std::memset(p, value, to - from);
        }
    }
}
