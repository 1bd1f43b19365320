/*
 * Simulates dice throws and draws from a container of lettered items, and returns a table of
 * outcomes over their counts and a list of the first draws, both as text. ProbabilitySimulate
 * checks the typed input, then for each trial draws a number, raises one cell of a two-row matrix
 * and, for the early trials, extends the list. Container tables lose the columns of letters that
 * had no items at the start. Both text-producing entry points build their trees inside
 * alg_run_guarded, and nodes are freed by hand.
 */
#include "apps/statwizard/probability/ProbabilityEngine.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/IntegerParts.h"
#include "cas/linalg/MatrixAccess.h"
#include "core/StringToInt.h"
#include "kernel/random/Random.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

namespace {

// Returned for a missing or out-of-range value, for text that does not parse as a whole number,
// and for a run the user breaks off.
constexpr int kProbDomain = 16, kProbWrongType = 43, kProbBreak = 1;
constexpr int kProbPrintSize = 30720;
const char* const kProbLetters[] = {"A", "B", "C", "D", "E", "F"};

// A typed whole number within [low, high]: 0, or the error.
int ProbParse(const char* text, int low, int high, int* value) {
    if (!text) return kProbDomain;
    // An empty field reads as 0, out of every range.
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) {
        *value = 0;
        return low <= 0 ? 0 : kProbDomain;
    }
    int error = 0;
    *value = QD_StringToInt_Error(text, &error);
    if (error) return kProbWrongType;
    return *value < low || *value > high ? kProbDomain : 0;
}

// The tree stays with the caller, who deletes it after printing. The finished text must fit in
// kProbPrintSize bytes with its terminator.
QDString ProbPrint(alg_expr_node** tree) {
    std::vector<char> buffer(kProbPrintSize, 0);
    alg_ex_as_string_after_eval(tree, buffer.data(), 0);
    return QDString(buffer.data());
}

void ProbCount(alg_expr_node* table, int column) {
    alg_expr_node* count = alg_expression_plus_expression(alg_get_mat(table, 2, column), alg_from_short(1));
    alg_rset_mat(table, count, 2, column);
}

} // namespace

// Takes the whole part of n·r + 1, which gives 1 to n: for n = 6, r = 0.5 gives 4. n must fit in
// 16 bits. A failure comes back as an error node, so callers test the tag before reading a number.
alg_expr_node* get_random_integer(int n) {
    obcd r{};
    if (const int code = Cal_RandomMain(&r)) return alg_create_error_node(code);
    obcd nr{};
    int error = 0;
    int_to_real(static_cast<int16_t>(n), &nr);
    obcd sum = real_add(real_mult(nr, r, &error), real_1(), &error);
    if (error) return alg_create_error_node(error);
    alg_expr_node* drawn = alg_exact(alg_intg_eval(exCreateReal(sum)));
    // n·r rounds to 15 digits: for r just below 1 it can reach n + 1.
    if (drawn && drawn->tag == TAG_INTEGER && alg_number(drawn) > n) {
        alg_delete(drawn);
        drawn = alg_from_short(static_cast<int16_t>(n));
    }
    return drawn;
}

// A matrix is a node holding one matrix node per row. The cells start at zero, so ProbCount can
// add to them from the first draw.
alg_expr_node* alg_make_matrix(int rows, int columns) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (int i = 0; i < rows; ++i) {
        alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
        alg_appender add(row);
        for (int j = 0; j < columns; ++j) add.add(alg_zero());
        alg_append(m, row);
    }
    return m;
}

// Takes over m and returns its replacement, so the caller must go on with the result. With fewer
// than n columns m itself comes back. Only two rows are carried over.
alg_expr_node* alg_del_n_col(alg_expr_node* m, int n) {
    const int columns = alg_mat_cols(m);
    if (columns < n) return m;
    alg_expr_node* out = alg_make_matrix(2, columns - 1);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1, k = 1; c <= columns; ++c)
            if (c != n) alg_rset_mat(out, alg_get_mat(m, r, c), r, k++);
    alg_delete(m);
    return out;
}

// Goes by the starting counts, not the draws: with A 2, B 0, C 3 the columns A and C remain, even
// if A was never drawn.
alg_expr_node* remake_matrix_for_display(alg_expr_node* m, const ProbabilityCounts& counts) {
    // From F back to A, so that the columns still to test keep their places.
    for (int letter = 5; letter >= 0; --letter)
        if (counts.n[letter] == 0) m = alg_del_n_col(m, letter + 1);
    return m;
}

int ProbabilitySimulate(const char* trialsText, const char* facesText, int kind, const ProbabilityCounts& counts,
                        QDString* tableText, QDString* sampleText) {
    int trials = 0, faces = 0;
    if (const int e = ProbParse(trialsText, 1, kProbMaxTrials, &trials)) return e;
    // Checked for containers too, though their draws take the range from the counts.
    if (const int e = ProbParse(facesText, 1, kProbMaxFaces, &faces)) return e;
    const bool container = kind == kProbWithReplacement || kind == kProbWithoutReplacement;
    int width = faces, offset = 0;
    // Two dice give at least 2, so column c stands for c + 1: six faces need 11 columns, headed 2
    // to 12.
    if (kind == kProbDiceSum) {
        width = 2 * faces - 1;
        offset = 1;
    } else if (kind == kProbDiceProduct) {
        // Products that cannot occur keep their column: with six faces, 7 stays at 0 among the 36.
        width = faces * faces;
    } else if (container) {
        // A negative count could hide in a valid total and would upset the running sum that picks
        // the letter.
        for (int n : counts.n)
            if (n < 0) return kProbDomain;
        const int total = counts.Total();
        if (kind == kProbWithReplacement && total < 1) return kProbDomain;
        if (kind == kProbWithoutReplacement && total < trials) return kProbDomain;
    }
    CalcBusyDispON();
    if (BreakCheck()) return kProbBreak;
    QDString table, sample;
    int drawError = 0;
    const int code = alg_run_guarded([&] {
        alg_expr_node* m = nullptr;
        if (container) {
            m = alg_make_matrix(2, 6);
            for (int c = 0; c < 6; ++c) alg_rset_mat(m, exCreateSymbol(kProbLetters[c]), 1, c + 1);
        } else {
            m = alg_make_matrix(2, width);
            for (int c = 1; c <= width; ++c) alg_rset_mat(m, alg_from_short(static_cast<int16_t>(offset + c)), 1, c);
        }
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_appender listed(list);
        int range = container ? counts.Total() : faces;
        const int step = kind == kProbWithoutReplacement ? -1 : 0;
        int left[6];
        // A working copy, because counts must keep the starting values for
        // remake_matrix_for_display.
        for (int c = 0; c < 6; ++c) left[c] = counts.n[c];
        for (int i = 0; i < trials && !drawError; ++i) {
            if (BreakCheck()) {
                // Freed first, since do_error leaves the guarded run and its code is then returned
                // below.
                alg_delete(m);
                alg_delete(list);
                do_error(kProbBreak);
            }
            // A range of 1 leaves no choice, so no random number is used up.
            alg_expr_node* d1 = range == 1 ? alg_from_short(1) : get_random_integer(range);
            alg_expr_node* outcome = d1;
            alg_expr_node* pair = nullptr;
            if (d1->tag != TAG_ERROR && (kind == kProbDiceSum || kind == kProbDiceProduct)) {
                alg_expr_node* d2 = get_random_integer(range);
                if (d2->tag == TAG_ERROR) {
                    drawError = alg_get_first_fatal_error(d2);
                    alg_delete(d1);
                    alg_delete(d2);
                    break;
                }
                // The list shows both dice, so the pair takes copies before the sum or product
                // consumes d1 and d2.
                pair = alg_create_tagged(TAG_LIST, 0);
                alg_append(pair, alg_copy(d1));
                alg_append(pair, alg_copy(d2));
                outcome = kind == kProbDiceSum ? alg_expression_plus_expression(d1, d2)
                                               : alg_expression_times_expression(d1, d2);
            } else {
                // Without replacement the next draw has one item fewer; for other kinds step is 0.
                range += step;
            }
            if (outcome->tag == TAG_ERROR) {
                drawError = alg_get_first_fatal_error(outcome);
                if (!drawError) drawError = alg_get_first_error(outcome);
                alg_delete(outcome);
                alg_delete(pair);
                break;
            }
            const int n = alg_number(outcome);
            if (!container) {
                ProbCount(m, kind == kProbDiceSum ? n - 1 : n);
                if (i < kProbListedOutcomes) {
                    // The list takes over the node it is given, so the outcome is deleted only
                    // when the pair went in instead.
                    listed.add(pair ? pair : outcome);
                    if (pair) alg_delete(outcome);
                } else {
                    alg_delete(pair);
                    alg_delete(outcome);
                }
                continue;
            }
            alg_delete(outcome);
            // Finds the first letter whose running total reaches n: with A 2, B 0, C 3 a draw of 3
            // passes 2 and 2 and stops at C's 5. An empty letter adds nothing and is never picked.
            // F is whatever lies beyond the first five.
            int letter = 5, below = 0;
            for (int c = 0; c < 5; ++c) {
                below += left[c];
                if (n <= below) {
                    letter = c;
                    break;
                }
            }
            ProbCount(m, letter + 1);
            if (i < kProbListedOutcomes) listed.add(exCreateSymbol(kProbLetters[letter]));
            // F needs no update, as its share is the rest of the shrinking range.
            if (kind == kProbWithoutReplacement && letter < 5) --left[letter];
        }
        if (drawError) {
            alg_delete(m);
            alg_delete(list);
            return;
        }
        if (container) m = remake_matrix_for_display(m, counts);
        table = ProbPrint(&m);
        sample = ProbPrint(&list);
        alg_delete(m);
        alg_delete(list);
    });
    // The caller's strings are written only after both checks, so a failed run leaves them as they
    // were.
    if (code) return code;
    if (drawError) return drawError;
    *tableText = table;
    *sampleText = sample;
    return 0;
}

QDString ProbabilityContainerText(const ProbabilityCounts& counts) {
    QDString text;
    alg_run_guarded([&] {
        alg_expr_node* m = alg_make_matrix(2, 6);
        for (int c = 0; c < 6; ++c) {
            alg_rset_mat(m, exCreateSymbol(kProbLetters[c]), 1, c + 1);
            alg_rset_mat(m, alg_from_short(static_cast<int16_t>(counts.n[c])), 2, c + 1);
        }
        m = remake_matrix_for_display(m, counts);
        text = ProbPrint(&m);
        alg_delete(m);
    });
    // The guard's code is not passed on, so a run that fails before printing gives empty text.
    return text;
}
