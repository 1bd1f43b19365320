#include "cas/kernel/UtlConvertTree.h"

#include <cstring>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"

namespace {

constexpr int kFlatTreeUnusable = CAS_FLAT_BAD_DATA;
constexpr int kFlatTreeTooDeep = 7;
constexpr unsigned kTagInteger = 1, kTagReal = 2, kTagSymbol = 3, kTagString = 4, kTagDirect = 213;
constexpr uint32_t kSmallestTree = 5;  // size word and one record head

// Operators with a bound variable are stored with it.
bool needsBoundVariable(unsigned tag) { return tag == 34 || tag == 35 || tag == 36 || tag == 39 || tag == 40; }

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

// Walks the node records in prefix order; converts them when out is given.
// The walk never leaves the tree's size, the size never the available
// bytes, and the checks of the records' layout are those of the flat-tree
// reader (which also refuses numbers and constants of a wrong shape).
int walkTree(const unsigned char* in, unsigned char* out, int direction, uint32_t available) {
    if (available < 2)
        return kFlatTreeUnusable;
    const uint32_t size = readWord(in, direction);
    if (out)
        swapWordAt(out);
    if (size < kSmallestTree)
        return 0;
    if (size > available)
        return kFlatTreeUnusable;
    uint32_t pos = 2;
    std::vector<uint32_t> open; // operands still to come, one entry per open operator
    for (;;) {
        if (open.size() >= static_cast<size_t>(CAS_MAX_TREE_DEPTH))
            return kFlatTreeTooDeep;
        if (pos + 3 > size)
            return kFlatTreeUnusable;
        const unsigned tag = in[pos];
        const uint32_t count = readWord(in + pos + 1, direction);
        if (out)
            swapWordAt(out + pos + 1);
        const uint32_t payload = pos + 3;
        uint32_t next = payload;
        bool leaf = true;
        switch (tag) {
        case kTagInteger: {
            if (payload + 2 > size)
                return kFlatTreeUnusable;
            const uint32_t digits = in[payload + 1];
            if (digits < 1 || digits > static_cast<uint32_t>(IP_MAX_DIGITS))
                return kFlatTreeUnusable;
            next = payload + 2 + digits + 4;
            if (next > size)
                return kFlatTreeUnusable;
            if (out) {
                out[payload] = relayFlags(in[payload], direction);
                std::memset(out + payload + 2 + digits, 0, 4);
            }
            break;
        }
        case kTagReal:
            next = payload + 12;
            if (next > size)
                return kFlatTreeUnusable;
            if (out)
                swapWordAt(out + payload + 10);
            break;
        case kTagSymbol:
            next = payload + 8;
            break;
        case kTagString:
        case kTagDirect: {
            const void* z = payload < size ? std::memchr(in + payload, 0, size - payload) : nullptr;
            if (!z)
                return kFlatTreeUnusable;
            next = static_cast<uint32_t>(static_cast<const unsigned char*>(z) - in) + 1;
            break;
        }
        default:
            if (needsBoundVariable(tag) && count == 1)
                return kFlatTreeUnusable;
            // Operands follow as complete records; each needs a record head.
            if (count > 0) {
                if (count > (size - payload) / 3)
                    return kFlatTreeUnusable;
                open.push_back(count);
                leaf = false;
            }
            break;
        }
        if (next > size)
            return kFlatTreeUnusable;
        pos = next;
        if (!leaf)
            continue;
        while (!open.empty()) {
            if (--open.back() > 0)
                break;
            open.pop_back();
        }
        if (open.empty())
            return 0;
    }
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
    if (!buffer)
        return kFlatTreeUnusable;
    // Without a bound the tree's own size word is the bound.
    const uint32_t size = readWord(static_cast<const unsigned char*>(buffer), direction);
    const int e = UtlConvertTree(buffer, direction, size < 2 ? 2 : size);
    // Inside a calculation the failure goes to the calculation's frame.
    if (e && has_error_set())
        do_error(e);
    return e;
}
