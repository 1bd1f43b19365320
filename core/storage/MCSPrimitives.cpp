#include "core/storage/MCSPrimitives.h"

#include <cstring>

#include "core/storage/MCSInternal.h"

using namespace mcs;

void MCSMemSet(void* destination, int byte, uint32_t length) { std::memset(destination, byte, length); }

void MCSMemMove(void* destination, const void* source, uint32_t length) {
    std::memmove(destination, source, length);
}

void MCSMemoryCopy(void* destination, const void* source, uint32_t length) {
    std::memcpy(destination, source, length);
}

void BMCSFillData(int byte, unsigned char* first, unsigned char* last) {
    if (last >= first)
        std::memset(first, byte, static_cast<size_t>(last - first) + 1);
}

void MCSBlockMove(unsigned char* source, unsigned char* destination, uint32_t length) {
    if (length == 0)
        return;
    MCSNoteChange();
    unsigned char* from = source;
    unsigned char* to = destination;
    if (source <= destination) {
        from = source - (length - 1);
        to = destination - (length - 1);
    }
    if (block()) {
        const uint32_t pc = hdrWord(MCS_HDR_PC_SLOT);
        const uint32_t first = devAddr(from);
        if (pc != 0 && pc - first < length)
            setHdrWord(MCS_HDR_PC_SLOT, pc + static_cast<uint32_t>(to - from));
    }
    std::memmove(to, from, length);
}

int MCSConvertName(const void* name, unsigned char* out, int mode) {
    unsigned char n8[8];
    const bool ok = name8(name, n8);
    for (int i = 0; i < 8; ++i) {
        unsigned char c = n8[i];
        if (mode == 0 && c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        else if (mode == 1 && c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        out[i] = c;
    }
    return ok ? 0 : kErrEmptyName;
}

namespace mcs {
void setRedrawAll(bool on) {
    if (block())
        std::memset(block() + MCS_HDR_REDRAW, on ? 0xFF : 0x00, 16);
}
} // namespace mcs

void BMCSSetReDrawOn() { setRedrawAll(true); }
void BMCSSetReDrawOff() { setRedrawAll(false); }

uint32_t BMCSChkReDrawFlag(int n) {
    const unsigned b = static_cast<unsigned char>(n);
    if ((b & 0x80) || !block())
        return 0xFFFFFFFF;
    const uint32_t off = MCS_HDR_REDRAW + 4 * (b / 32);
    const uint32_t word = hdrWord(off);
    const uint32_t bit = 1u << (b % 32);
    setHdrWord(off, word & ~bit);
    return (word & bit) ? 1 : 0;
}

void BMCSReadReDrawFlag(uint32_t* flags) {
    for (uint32_t i = 0; i < 4; ++i)
        flags[i] = block() ? hdrWord(MCS_HDR_REDRAW + 4 * i) : 0;
}

void BMCSWriteReDrawFlag(const uint32_t* flags) {
    if (!block())
        return;
    for (uint32_t i = 0; i < 4; ++i)
        setHdrWord(MCS_HDR_REDRAW + 4 * i, flags[i]);
}
