// One simulation of the probability application: an experiment (one die,
// the sum or the product of two dice, a container of lettered balls drawn
// with or without replacement) run a number of times, giving a frequency
// table (a two-row CAS matrix: the outcomes over their counts) and the
// sample list of the first 100 outcomes. Draws come from the numeric
// kernel's seeded generator, so a run continues the sequence of the one
// before it.
#pragma once

#include "core/QDString.h"

struct alg_expr_node;

// The experiment kinds.
enum : int { kProbOneDie = 0, kProbDiceSum = 1, kProbDiceProduct = 2, kProbWithReplacement = 3,
             kProbWithoutReplacement = 4 };
constexpr int kProbMaxTrials = 1000, kProbMaxFaces = 20, kProbListedOutcomes = 100;

// The balls of each letter "A" to "F" in the container.
struct ProbabilityCounts {
    int n[6] = {1, 0, 0, 0, 0, 0};
    int Total() const { return n[0] + n[1] + n[2] + n[3] + n[4] + n[5]; }
};

// A whole number drawn uniformly from 1 to n, or an error node carrying
// the generator's or the arithmetic's code. Never above n.
alg_expr_node* get_random_integer(int n);
// A rows x columns matrix of zeros.
alg_expr_node* alg_make_matrix(int rows, int columns);
// The two-row m (consumed) without its column n (1-based); m itself when it
// has fewer columns.
alg_expr_node* alg_del_n_col(alg_expr_node* m, int n);
// A container table (consumed) without the columns of the letters whose
// count is 0.
alg_expr_node* remake_matrix_for_display(alg_expr_node* m, const ProbabilityCounts& counts);

// Runs the experiment: trials and faces are the typed texts (null: missing,
// 16). table and sample receive the two results as calculator text. 0, or
// 43 (a text that is no whole number), 16 (a value out of range, a
// container too small), 1 (break) or the generator's error; after an
// error both texts are left alone.
int ProbabilitySimulate(const char* trials, const char* faces, int kind, const ProbabilityCounts& counts,
                        QDString* table, QDString* sample);
// The container's contents: the letters over their counts, the empty
// letters left out, as calculator text.
QDString ProbabilityContainerText(const ProbabilityCounts& counts);
