// The evaluation routines that statements and commands share: CAS text of
// intermediate code into a BCD value or a flat tree, and the conversions
// between the two.
#pragma once

#include <memory>

#include "numbers/obcd.h"

// Capacities of the result buffer: an entry line, and a program run.
constexpr int SENTENCE_RESULT_SIZE = 30720;
constexpr int SENTENCE_PROGRAM_RESULT_SIZE = 35840;

// Evaluates length bytes: mode 1 approximate, 0 exact, 2 as the decimal
// calculation mode says. A BCD outcome sets *type 1 (real) or 2 (complex)
// in value; a flat outcome leaves the tree in result with *type its
// main-memory type (reals and complex numbers in flat form reported as 18).
// 0 or the error number.
int SentenceEval(const char* text, int length, cbcd* value, unsigned char* result, int* type, int mode,
                 int capacity);
int SentenceEvaluate(const char* text, int length, cbcd* value, unsigned char* result, int* type, int mode);
// SentenceEval in mode 2 for a program's statement, a break tested just
// before: a line of whole-number arithmetic is worked out without the
// kernel's error frame and its second break test (a loop's statements come
// by at every turn). The same outcome, value, tree and type.
int SentenceEvalStatement(const char* text, int length, cbcd* value, unsigned char* result, int* type,
                          int capacity);
// Type 1 or 2: value written into result as a flat tree; type 18: the flat
// tree in result evaluated into value; other types 32.
int SentenceFlatTreeConvert(cbcd* value, unsigned char* result, int type);
// A result buffer of SENTENCE_RESULT_SIZE bytes for one evaluation: the
// program state's while it is free (a limit or an index evaluated at every
// turn of a loop needs no new block), else one of its own. Only the tree an
// evaluation writes is read back, so it is not cleared.
class SentenceResultBuffer {
public:
    SentenceResultBuffer();
    ~SentenceResultBuffer();
    SentenceResultBuffer(const SentenceResultBuffer&) = delete;
    SentenceResultBuffer& operator=(const SentenceResultBuffer&) = delete;
    unsigned char* get() const { return data_; }

private:
    std::unique_ptr<unsigned char[]> own_;
    unsigned char* data_ = nullptr;
    bool shared_ = false;
};

// SentenceEval into a buffer of its own: for a non-BCD type the flat
// result is copied into a new block given out in *copy (release with
// SentenceFree); 4 when it cannot be allocated.
int SentenceEvalHeap(const char* text, int length, cbcd* value, unsigned char** copy, int* type, int mode);
// A copy of the flat tree for types other than 1 and 2 (null for those or
// when memory is short), and its release.
unsigned char* SentenceMalloc(const unsigned char* flat, int type);
void SentenceFree(unsigned char* block, int type);
// Display text of a flat value in a new block (std::free): a string's own
// text for type 5 when quoted is 1, else the display code. Null on a
// failure.
char* SentenceFlatToDispData(const unsigned char* flat, int type, int quoted);
// A CAS-heap text copied into an ordinary block (std::free), the CAS block
// released; null for null or when memory is short.
char* SentenceTakeCasText(char* casText);
