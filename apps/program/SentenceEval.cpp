/*
 * Evaluates intermediate code through EvaluateProcess and gives back either a BCD number in value
 * or a flat tree in result, with type telling which one holds the answer. Types 1 and 2 mean the
 * number and other types the tree; the copy, release and conversion routines branch on that split.
 * SentenceEvalStatement tries the whole-number path first and falls back to SentenceEval.
 * SentenceEvalHeap works in a SentenceResultBuffer, which borrows one block from programState()
 * when it is free, and copies the tree out before giving the buffer up.
 */
#include "apps/program/SentenceEval.h"

#include <cstdlib>
#include <cstring>

#include "apps/program/ProgramState.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QuickIntegerEval.h"
#include "numbers/obcd.h"
#include "system/SetupFlags.h"

namespace {

// Compares bytes, so just the exact pattern of a value-initialised obcd counts as zero.
bool sentence_is_zero(const obcd& x) {
    const obcd zero{};
    return std::memcmp(&x, &zero, sizeof(obcd)) == 0;
}

// What an evaluation's outcome (0: a number, 1: a tree in result) gives.
int sentence_outcome(int outcome, cbcd number, cbcd* value, const unsigned char* result, int* type) {
    // Both parts are checked before anything is stored, so on an error value and type keep what
    // they had.
    if (outcome == 0) {
        if (const uint16_t e = Cal_werror_OBC(&number.re)) return e;
        if (const uint16_t e = Cal_werror_OBC(&number.im)) return e;
        if (value) *value = number;
        if (type) *type = sentence_is_zero(number.im) ? 1 : 2;
        return 0;
    }
    // Kinds 1 and 2 must not go out as they are: callers would then look in value, which this path
    // has not written. They are reported as 18, and so is kind 6.
    const int kind = LookFlatTreeData(result);
    if (type) *type = (kind == 1 || kind == 2 || kind == 6) ? 18 : kind;
    return 0;
}

} // namespace

int SentenceEval(const char* text, int length, cbcd* value, unsigned char* result, int* type, int mode,
                 int capacity) {
    const int approximate = mode == 2 ? (GetGSETUP_FLAG(GSETUP_DECIMAL) == 1) : (mode == 1);
    cbcd number{};
    int error = 0;
    const int outcome = EvaluateProcess(text, length, &number, result, &error, approximate, capacity);
    if (outcome == 0 || outcome == 1) return sentence_outcome(outcome, number, value, result, type);
    // A failure that set no error number still returns 2, as 0 would read as success.
    return error ? error : 2;
}

int SentenceEvalStatement(const char* text, int length, cbcd* value, unsigned char* result, int* type,
                          int capacity) {
    // The decimal flag lives only in the global copy (as every flag below
    // 40): read there, as a loop's statement is evaluated at every turn.
    static_assert(GSETUP_DECIMAL < 40);
    const int approximate = GetGSETUP_FLAG_BUFFER()[GSETUP_DECIMAL] == 1;
    cbcd number{};
    const int outcome = quick_integer_statement(text, length, approximate, &number, result, capacity);
    if (outcome == 1) {
        // A whole number's tree: its kind needs no reading.
        if (type) *type = 18;
        return 0;
    }
    if (outcome == 0) return sentence_outcome(outcome, number, value, result, type);
    // Reached for any quick outcome but 0 and 1; the whole line is then evaluated from its start.
    return SentenceEval(text, length, value, result, type, 2, capacity);
}

int SentenceEvaluate(const char* text, int length, cbcd* value, unsigned char* result, int* type, int mode) {
    return SentenceEval(text, length, value, result, type, mode, SENTENCE_RESULT_SIZE);
}

int SentenceFlatTreeConvert(cbcd* value, unsigned char* result, int type) {
    if (type == 18) {
        unsigned char* flat = result;
        return convert_flat_cbcd(&flat, value, 0);
    }
    if (type != 1 && type != 2) return 32;
    // A real is first serialised directly; if that fails, the guarded route below goes through an
    // expression node.
    if (type == 1 && alg_serialize_real_value(value->re, result, SENTENCE_RESULT_SIZE)) return 0;
    int status = 0;
    const int code = alg_run_guarded([&] {
        alg_expr_node* t;
        if (type == 1) {
            t = convert_OBCD_to_expression(value->re, &status);
            if (!t) return;
        } else {
            t = exCreateRealComplex(value->re, value->im);
        }
        const uint16_t size = alg_sizeofW(t);
        // Tested before writing, as result holds 30720 bytes: a size of 30721 ends in error 7.
        if (size == 0 || size > SENTENCE_RESULT_SIZE) do_error(7);
        alg_serialize(&t, result, size);
        alg_delete(t);
    });
    // An error raised inside the guarded block goes before status, which carries the reason when
    // the conversion gave no node.
    return code ? code : status;
}

SentenceResultBuffer::SentenceResultBuffer() {
    ProgramState& st = programState();
    // A nested use finds the flag set and takes its own block, so it cannot overwrite the outer
    // tree.
    if (st.limitBufferBusy) {
        own_.reset(new unsigned char[SENTENCE_RESULT_SIZE]);
        data_ = own_.get();
        return;
    }
    if (!st.limitBuffer) st.limitBuffer.reset(new unsigned char[SENTENCE_RESULT_SIZE]);
    // Raised after the allocation: were new to throw, the destructor would not run and the flag
    // would stay set.
    st.limitBufferBusy = true;
    shared_ = true;
    data_ = st.limitBuffer.get();
}

SentenceResultBuffer::~SentenceResultBuffer() {
    // A buffer with its own block leaves the flag alone, since the borrower may still be using the
    // shared one.
    if (shared_) programState().limitBufferBusy = false;
}

int SentenceEvalHeap(const char* text, int length, cbcd* value, unsigned char** copy, int* type, int mode) {
    *copy = nullptr;
    // A list element's index is evaluated here at every store.
    SentenceResultBuffer buffer;
    unsigned char* const result = buffer.get();
    std::memset(result, 0, 16);
    int t = 18;
    if (const int e = SentenceEval(text, length, value, result, &t, mode, SENTENCE_RESULT_SIZE)) return e;
    if (type) *type = t;
    // Success with *copy still null: the answer is in value, so callers must go by type, not by
    // the pointer.
    if (t == 1 || t == 2) return 0;
    *copy = SentenceMalloc(result, t);
    return *copy ? 0 : 4;
}

unsigned char* SentenceMalloc(const unsigned char* flat, int type) {
    if (type == 1 || type == 2 || !flat) return nullptr;
    const uint16_t size = alg_get_size_flat(flat);
    // Size 0 still asks for 4 bytes, since malloc(0) may return null and would pass for a
    // shortage.
    auto* block = static_cast<unsigned char*>(std::malloc(size ? size : 4));
    if (block) std::memcpy(block, flat, size);
    return block;
}

void SentenceFree(unsigned char* block, int type) {
    if (type != 1 && type != 2) std::free(block);
}

char* SentenceTakeCasText(char* casText) {
    if (!casText) return nullptr;
    const size_t n = std::strlen(casText);
    auto* out = static_cast<char*>(std::malloc(n + 1));
    if (out) std::memcpy(out, casText, n + 1);
    // Released even when malloc failed, so the caller no longer owns casText after the call.
    do_free(casText);
    return out;
}

char* SentenceFlatToDispData(const unsigned char* flat, int type, int quoted) {
    if (!flat) return nullptr;
    if (type == 5 && quoted == 1) return SentenceTakeCasText(FlatToStrConvert(flat, 1));
    return SentenceTakeCasText(FlatToDispCode(flat));
}
