// The parsed form of the statements a run meets: a loop runs the same
// statements at every turn, and measuring a statement, finding its
// delimiter and reading its store target cost more than a small
// statement's own work. A form is kept under the statement's address with
// a copy of its bytes (up to and with the delimiter that ends it), and it
// serves only where the bytes there are still the same, so a program that
// main memory moved or that was edited is read afresh. The program runner
// forgets every form when a run starts and when it ends.
#pragma once

#include <cstdint>

#include "apps/program/SentenceLet.h"
#include "numbers/obcd.h"

constexpr int SENTENCE_MEMO_TEXT = 46;

struct SentenceMemo {
    const char* at = nullptr;
    uint8_t length = 0;     // bytes of text compared
    uint8_t expression = 0; // bytes before the first delimiter
    uint8_t delimiter = 0;  // its kind
    uint8_t targetSpan = 0; // a store's target bytes; 0 when it is read at every run
    uint8_t noCall = 0;     // no "(": the statement calls no program
    char text[SENTENCE_MEMO_TEXT] = {};
    SentenceTarget target{};
};

// The form kept for the statement at text, or null.
const SentenceMemo* SentenceMemoFind(const char* text);
// Keeps the form of the statement at text whose expression has the given
// length and delimiter; a store's plain target (kind 0 or a system name, as
// read from the bytes alone) with its span, else span 0. Statements too
// long to copy are not kept.
void SentenceMemoKeep(const char* text, int expression, int delimiter, const SentenceTarget* target, int span);
void SentenceMemoForget();

// The head of a For loop's To: its counter, limit and step as read from
// bytes alone (a plain name, whole numbers), so a turn needs no reading and
// no evaluation. The counter's value last written is kept with its whole
// number: while the variable still holds those bytes, the next value is an
// integer sum. Served, as a statement's form, only while the bytes from the
// counter to the end of the step are the same.
constexpr int SENTENCE_LOOP_TEXT = 48;

struct SentenceLoopMemo {
    const char* at = nullptr;
    uint8_t length = 0;  // bytes of text compared
    uint8_t advance = 0; // the counter, its zero byte and the limit
    char text[SENTENCE_LOOP_TEXT] = {};
    char name[9] = {};
    obcd limit{};
    obcd step{};
    int32_t stepWhole = 0;
    int32_t limitWhole = 0;
    bool limitKnown = false; // the limit is the whole number limitWhole
    bool ascending = true;
    bool written = false; // last and lastWhole hold a value written
    obcd last{};
    int32_t lastWhole = 0;
};

SentenceLoopMemo* SentenceLoopMemoFind(const char* text);
// A slot for the To head at text, its bytes (length of them) copied.
SentenceLoopMemo* SentenceLoopMemoKeep(const char* text, int length);
