/*
 * Reads, moves and converts program positions, which are either the 32-bit word in main memory or
 * a plain host pointer; the holder's own address decides which form is used. Device addresses are
 * formed from the offset to the top of main memory, and 0 stands for no position.
 */
#include "apps/program/SentencePC.h"

#include <cstring>

#include "core/storage/MCSStore.h"
#include "mathedit/intermediate/InterMediateChars.h"

namespace {

uint32_t pcWord(void* holder) {
    uint32_t v;
    std::memcpy(&v, holder, 4);
    return v;
}

void setPcWord(void* holder, uint32_t v) { std::memcpy(holder, &v, 4); }

uint32_t deviceAddress(const char* p) {
    const unsigned char* top = MCSGetMCSTopAddress();
    const auto* q = reinterpret_cast<const unsigned char*>(p);
    // One past the last byte still converts; a position 100 bytes in gives topAddress + 100.
    if (!top || !q || q < top || q > top + MCS_TOTAL_SIZE) return 0;
    return mcsState().topAddress + static_cast<uint32_t>(q - top);
}

} // namespace

void SentenceSetPC(void* holder, const char* position) {
    if (QtIsPCexePointer(holder))
        setPcWord(holder, deviceAddress(position));
    else
        std::memcpy(holder, &position, sizeof position);
}

void SentenceIncPC(void* holder) {
    const char* p = SentencePCText(holder);
    // A first byte of a two-byte character just before the statement's end
    // (a damaged program) is one character: the end is never stepped over.
    SentenceIncNPC(holder, p && InterMediate_2Byte(p) && p[1] ? 2 : 1);
}

void SentenceDecPC(void* holder) {
    const char* p = SentencePCText(holder);
    SentenceIncNPC(holder, p && InterMediate_2Byte(p - 2) ? -2 : -1);
}

void* SentenceGetAdrsPC() {
    unsigned char* top = MCSGetMCSTopAddress();
    return top ? top + MCS_HDR_PC_SLOT : nullptr;
}

const char* SentenceReadPC(void* holder) {
    void* word = SentenceGetAdrsPC();
    if (!word || pcWord(word) == 0) return nullptr;
    // This is the address of the word, not of program text, so a caller must map it once more, as
    // SentenceErrReplay does.
    if (holder == word) return reinterpret_cast<const char*>(word);
    return reinterpret_cast<const char*>(QtMCSAddAddress(pcWord(word)));
}

void SentenceWritePC(const char* position) {
    if (void* word = SentenceGetAdrsPC()) setPcWord(word, deviceAddress(position));
}
