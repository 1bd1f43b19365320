/*
 * Keeps parsed statements and For loop heads in two fixed tables, each slot picked by hashing the
 * address of the text. A lookup succeeds only when the slot holds that same address and the copied
 * bytes still equal the text. Keeping a form overwrites whatever shared the slot, so a lost entry
 * merely costs another reading of the statement.
 */
#include "apps/program/SentenceMemo.h"

#include <cstring>

#include "apps/program/SentenceMain.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "numbers/QDStringFunctions.h"

namespace {

// 64 slots: a loop's statements seldom share one.
SentenceMemo memos[64];
// Nested loops seldom run deeper than eight.
SentenceLoopMemo loops[8];

SentenceMemo& slotOf(const char* text) {
    const auto a = reinterpret_cast<uintptr_t>(text);
    // The top six bits of the product give a slot from 0 to 63, which spreads neighbouring
    // addresses.
    return memos[((a * 0x9E3779B97F4A7C15ull) >> 58) & 63];
}

// A target read from its bytes alone (no "#", index or folder): letters,
// digits and "_".
bool plainText(const char* text, int span) {
    int i = 0;
    while (i < span && text[i] == ' ') ++i;
    int n = 0;
    for (; i < span && text[i] != ' '; ++i, ++n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    while (i < span && text[i] == ' ') ++i;
    // Blanks may surround the name but not split it: " AB " with span 4 passes with n = 2, while
    // "A B" stops short of span and fails.
    return i == span && n >= 1 && n <= 8;
}

} // namespace

const SentenceMemo* SentenceMemoFind(const char* text) {
    const SentenceMemo& m = slotOf(text);
    if (m.at != text || !text || !QD_SameBytes(m.text, text, m.length)) return nullptr;
    return &m;
}

void SentenceMemoKeep(const char* text, int expression, int delimiter, const SentenceTarget* target, int span) {
    if (!text || expression < 0) return;
    int length = expression + 1;
    bool kept = false;
    if (delimiter == SENTENCE_DELIM_STORE && target && span > 0 && plainText(text + expression + 3, span)) {
        // The arrow's 3 bytes, the target and the delimiter after it (a
        // control code counts with its second byte).
        length = expression + 3 + span + 1;
        if (static_cast<unsigned char>(text[length - 1]) == 0xE8) ++length;
        kept = true;
    } else if (delimiter == SENTENCE_DELIM_STORE) {
        length = expression + 3;
    }
    // Returning before the slot is touched leaves its present form in place, and the limit keeps
    // the counts below within a byte.
    if (length > SENTENCE_MEMO_TEXT) return;
    SentenceMemo& m = slotOf(text);
    m.at = text;
    m.length = static_cast<uint8_t>(length);
    std::memcpy(m.text, text, static_cast<size_t>(length));
    m.expression = static_cast<uint8_t>(expression);
    m.delimiter = static_cast<uint8_t>(delimiter);
    m.targetSpan = kept ? static_cast<uint8_t>(span) : 0;
    m.target = kept ? *target : SentenceTarget{};
    m.noCall = 1;
    // Two-byte characters are stepped over whole, so a second byte equal to "(" does not clear
    // noCall.
    for (int i = 0; i < expression; i += InterMediate_2Byte(text + i) && text[i + 1] ? 2 : 1)
        if (text[i] == '(') m.noCall = 0;
}

void SentenceMemoForget() {
    for (SentenceMemo& m : memos) m = SentenceMemo{};
    for (SentenceLoopMemo& m : loops) m = SentenceLoopMemo{};
}

namespace {

SentenceLoopMemo& loopSlotOf(const char* text) {
    const auto a = reinterpret_cast<uintptr_t>(text);
    return loops[((a * 0x9E3779B97F4A7C15ull) >> 61) & 7];
}

} // namespace

SentenceLoopMemo* SentenceLoopMemoFind(const char* text) {
    SentenceLoopMemo& m = loopSlotOf(text);
    if (!text || m.at != text || !QD_SameBytes(m.text, text, m.length)) return nullptr;
    return &m;
}

SentenceLoopMemo* SentenceLoopMemoKeep(const char* text, int length) {
    if (!text || length <= 0 || length > SENTENCE_LOOP_TEXT) return nullptr;
    SentenceLoopMemo& m = loopSlotOf(text);
    // Clearing the slot first drops the written value and limit of the loop that held it before.
    m = SentenceLoopMemo{};
    m.at = text;
    m.length = static_cast<uint8_t>(length);
    std::memcpy(m.text, text, static_cast<size_t>(length));
    return &m;
}
