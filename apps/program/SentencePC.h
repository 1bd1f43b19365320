// The program-counter holder of the statement interpreter. A holder is the
// address of either the program-counter word of main memory (a 32-bit
// device address, used while a stored program runs, so that the position
// follows the program when main memory moves it) or of an ordinary host
// pointer (entry lines and function bodies in ordinary memory). Every
// statement and command receives a holder and advances it.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/storage/MCSStore.h"

// The byte at the holder's position (null for an empty main-memory word).
// (Inline, as the advance below: a statement reads its position several
// times.)
inline const char* SentencePCText(void* holder) { return reinterpret_cast<const char*>(QtMCSAddAddressEx(holder)); }
// Moves the holder to a host position.
void SentenceSetPC(void* holder, const char* position);
// Advances by n bytes, or by one character (2 bytes at a lead byte).
inline void SentenceIncNPC(void* holder, int n) {
    if (QtIsPCexePointer(holder)) {
        uint32_t v;
        std::memcpy(&v, holder, 4);
        v += static_cast<uint32_t>(n);
        std::memcpy(holder, &v, 4);
        return;
    }
    const char* p;
    std::memcpy(&p, holder, sizeof p);
    p += n;
    std::memcpy(holder, &p, sizeof p);
}
void SentenceIncPC(void* holder);
// Steps back one character, judging by the byte two places back.
void SentenceDecPC(void* holder);
// The address of the main-memory program-counter word (null without main
// memory).
void* SentenceGetAdrsPC();
// A holder loaded from the main-memory word: the word itself for the word
// form, the mapped host pointer otherwise (null when the word is 0).
const char* SentenceReadPC(void* holder);
// Stores a host pointer into the main-memory word as a device address (0
// for null or a pointer outside main memory).
void SentenceWritePC(const char* position);
