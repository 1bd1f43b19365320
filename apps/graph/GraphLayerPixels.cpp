#include "apps/graph/GraphLayerPixels.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "apps/graph/GraphWrittenPages.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#define QD_WHITE_LAYER_FILE 1
#endif

namespace {

#ifdef QD_WHITE_LAYER_FILE
// Below this a layer (a one-pixel frame strip) is not worth a mapping.
constexpr size_t kMappedFrom = 64 * 1024;
// The white file is filled this much at a time.
constexpr size_t kChunk = 64 * 1024;

size_t pageSize() {
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<size_t>(page) : 4096;
}

// A layer's mapping: its length (whole pages) and the bytes asked for.
struct Mapping {
    size_t length;
    size_t bytes;
};

// The shared white file and the layers mapped from it.
// Layers are made on the calculator thread, but tests and tools may make
// them elsewhere: the table is locked.
struct WhiteFile {
    std::mutex lock;
    int fd = -1;
    bool failed = false;
    size_t size = 0;
    std::unordered_map<unsigned char*, Mapping> mapped;

    // A file of at least length white bytes; false when none can be had.
    bool reserve(size_t length) {
        if (failed) return false;
        if (fd < 0) {
            fd = memfd_create("graph-layer-white", MFD_CLOEXEC);
            if (fd < 0) {
                failed = true;
                return false;
            }
        }
        if (length <= size) return true;
        if (ftruncate(fd, static_cast<off_t>(length)) != 0) return false;
        static unsigned char white[kChunk];
        static const bool filled = (std::memset(white, 0xFF, sizeof white), true);
        (void)filled;
        for (size_t at = size; at < length;) {
            const size_t n = length - at < kChunk ? length - at : kChunk;
            const ssize_t written = pwrite(fd, white, n, static_cast<off_t>(at));
            if (written <= 0) {
                // Only what was written is white: the file ends there.
                if (ftruncate(fd, static_cast<off_t>(at)) == 0) size = at;
                return false;
            }
            at += static_cast<size_t>(written);
        }
        size = length;
        return true;
    }
};

WhiteFile& whiteFile() {
    // Never destroyed: layers may outlive static destruction in tests that
    // end without tidying up.
    static auto* file = new WhiteFile;
    return *file;
}
#endif

} // namespace

unsigned char* GraphLayerPixelsNew(size_t bytes) {
#ifdef QD_WHITE_LAYER_FILE
    if (bytes >= kMappedFrom) {
        const size_t page = pageSize();
        const size_t length = (bytes + page - 1) / page * page;
        WhiteFile& file = whiteFile();
        std::lock_guard<std::mutex> hold(file.lock);
        if (file.reserve(length)) {
            void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.fd, 0);
            if (p != MAP_FAILED) {
                auto* pixels = static_cast<unsigned char*>(p);
                file.mapped.emplace(pixels, Mapping{length, bytes});
                return pixels;
            }
        }
    }
#endif
    auto* pixels = new unsigned char[bytes ? bytes : 1];
    std::memset(pixels, 0xFF, bytes);
    return pixels;
}

void GraphLayerPixelsWhiten(unsigned char* pixels, size_t bytes) {
    if (!pixels || bytes == 0) return;
#ifdef QD_WHITE_LAYER_FILE
    if (bytes >= kMappedFrom) {
        WhiteFile& file = whiteFile();
        std::lock_guard<std::mutex> hold(file.lock);
        const auto it = file.mapped.find(pixels);
        // Only the pages drawn into are written: the rest still read the
        // white file and take no memory.
        if (it != file.mapped.end() && bytes <= it->second.bytes) {
            GraphFillWrittenPages(pixels, bytes, 0xFF);
            return;
        }
    }
#endif
    std::memset(pixels, 0xFF, bytes);
}

void GraphLayerPixelsDelete(unsigned char* pixels) {
    if (!pixels) return;
#ifdef QD_WHITE_LAYER_FILE
    {
        WhiteFile& file = whiteFile();
        std::lock_guard<std::mutex> hold(file.lock);
        const auto it = file.mapped.find(pixels);
        if (it != file.mapped.end()) {
            munmap(pixels, it->second.length);
            file.mapped.erase(it);
            return;
        }
    }
#endif
    delete[] pixels;
}
