// The numeric values of the definite integrals of one entry line, each with
// the bound on its error, and the line's numeric answer shown to the digits
// they prove: the line is evaluated again with one value at a time moved by
// its error (the integrals answered from the ledger, not integrated again),
// and what the answer moves bounds its error. A product of two integrals
// each proven to 13 digits may still lie so close to where its tenth digit
// turns that a guard digit does not settle it; this does.
#pragma once

#include <cstddef>
#include <vector>

#include "numbers/obcd.h"

struct alg_expr_node;

// The ledger of one entry line: open while an instance lives (the
// outermost of nested ones) when `integrals` is set.
class NumericLedgerScope {
public:
    explicit NumericLedgerScope(bool integrals);
    ~NumericLedgerScope();
    NumericLedgerScope(const NumericLedgerScope&) = delete;
    NumericLedgerScope& operator=(const NumericLedgerScope&) = delete;

private:
    bool opened_ = false;
};

// What the numeric integration gave last: the value as returned and the
// bound on its error.
void alg_numeric_ledger_note(const cbcd& value, const obcd& error);

// Whether the line is being evaluated again.
bool alg_numeric_ledger_replaying();
// The definite integral command (node borrowed, before it is computed)
// while the line is evaluated again: its value from the ledger (moved by
// its error when it is the one moved), or null: with *again, to be
// computed again from the integrals it was made of, else because the
// ledger does not have it (the answer is then left as it is).
alg_expr_node* alg_numeric_ledger_replayed(const alg_expr_node* node, bool* again);

// Around the command: a key for node (empty when no ledger records) taken
// before it is computed, and the result recorded under it when it is the
// numeric integration's value itself.
class NumericLedgerEntry {
public:
    explicit NumericLedgerEntry(const alg_expr_node* node);
    void record(const alg_expr_node* result) const;

private:
    bool armed_ = false;
    std::vector<unsigned char> key_;
    size_t recorded_ = 0; // the ledger's entries before the command
};

// The answer of the line (result, consumed) rounded to the digits the
// integrals' errors prove, before being the line as parsed (borrowed).
alg_expr_node* alg_numeric_ledger_bound(const alg_expr_node* before, alg_expr_node* result);
