// The zlib stream readers of the compression helpers: damaged or crafted
// streams end with an error code, never past the output buffers. The first
// input byte chooses the reader (one buffer, or a chain of small buffers of
// the size it gives); the rest is the stream.
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "apps/system/CompressZlibUtil.h"

namespace {

struct Chain {
    std::vector<std::vector<unsigned char>> buffers;
    unsigned long size = 1;
    static unsigned char* next(unsigned long* size, void* context) {
        auto* c = static_cast<Chain*>(context);
        if (c->buffers.size() >= 64)
            return nullptr;
        c->buffers.emplace_back(c->size);
        *size = c->size;
        return c->buffers.back().data();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 100000) return 0;
    const unsigned char* stream = data + 1;
    const unsigned long length = size - 1;
    CompressLib lib;
    if (data[0] & 1) {
        Chain chain;
        chain.size = 1 + (data[0] >> 1) * 37;
        unsigned long total = 0;
        lib.mem_uncompress_continuous(Chain::next, &chain, &total, stream, length);
    } else {
        static unsigned char out[65536];
        unsigned long outLen = 1 + (static_cast<unsigned long>(data[0]) << 8);
        lib.mem_uncompress(out, &outLen, stream, length);
    }
    return 0;
}
