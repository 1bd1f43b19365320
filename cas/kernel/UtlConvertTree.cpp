#include "cas/kernel/UtlConvertTree.h"

#include <cstring>

namespace {

constexpr int kFlatTreeUnusable = 31;
constexpr unsigned kTagInteger = 1, kTagReal = 2, kTagSymbol = 3, kTagString = 4, kTagDirect = 213;

uint16_t treeSwap16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

// The 16-bit word at p in the order being read.
uint16_t readWord(const unsigned char* p, int direction) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return direction == 1 ? treeSwap16(v) : v;
}

void swapWordAt(unsigned char* p) {
    const unsigned char t = p[0];
    p[0] = p[1];
    p[1] = t;
}

unsigned char relayFlags(unsigned char f, int direction) {
    if (direction == 0)
        return static_cast<unsigned char>(((f & 1) << 7) | (((f >> 1) & 7) << 4));
    return static_cast<unsigned char>(((f >> 7) & 1) | (((f >> 4) & 7) << 1));
}

// Walks the node records in prefix order; converts them when buffer is
// writable. The walk never leaves the tree's size, and the size never the
// available bytes.
int walkTree(const unsigned char* in, unsigned char* out, int direction, uint32_t available) {
    if (available < 2)
        return kFlatTreeUnusable;
    const uint32_t size = readWord(in, direction);
    if (out)
        swapWordAt(out);
    if (size < 3)
        return 0;
    if (size > available)
        return kFlatTreeUnusable;
    uint32_t pos = 2;
    uint64_t pending = 1; // node records still to come
    while (pending > 0) {
        --pending;
        if (pos + 3 > size)
            return kFlatTreeUnusable;
        const unsigned tag = in[pos];
        const uint32_t count = readWord(in + pos + 1, direction);
        if (out)
            swapWordAt(out + pos + 1);
        const uint32_t payload = pos + 3;
        uint32_t next = payload;
        switch (tag) {
        case 0:
            break;
        case kTagInteger: {
            if (payload + 2 > size)
                return kFlatTreeUnusable;
            next = payload + 2 + in[payload + 1] + 4;
            if (out)
                out[payload] = relayFlags(in[payload], direction);
            break;
        }
        case kTagReal:
            next = payload + 12;
            if (next <= size && out)
                swapWordAt(out + payload + 10);
            break;
        case kTagSymbol:
            next = payload + 8;
            break;
        case kTagString:
        case kTagDirect: {
            const void* z = next < size ? std::memchr(in + payload, 0, size - payload) : nullptr;
            if (!z)
                return kFlatTreeUnusable;
            next = static_cast<uint32_t>(static_cast<const unsigned char*>(z) - in) + 1;
            break;
        }
        default:
            pending += count; // operands follow as complete records
            break;
        }
        if (next > size)
            return kFlatTreeUnusable;
        pos = next;
    }
    return 0;
}

} // namespace

int UtlFlatTreeCheck(const void* buffer, int direction, uint32_t available) {
    return walkTree(static_cast<const unsigned char*>(buffer), nullptr, direction, available);
}

int UtlConvertTree(void* buffer, int direction, uint32_t available) {
    auto* p = static_cast<unsigned char*>(buffer);
    if (int e = walkTree(p, nullptr, direction, available))
        return e;
    return walkTree(p, p, direction, available);
}

int UtlConvertTree(void* buffer, int direction) {
    // Without a bound the tree's own size word is the bound.
    const uint32_t size = readWord(static_cast<const unsigned char*>(buffer), direction);
    return UtlConvertTree(buffer, direction, size < 2 ? 2 : size);
}
