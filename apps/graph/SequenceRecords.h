// The sequence application's formula and initial-term records in "system",
// each named by its two-byte term code, their labels, and the selection
// bytes kept in the list "Sequence".
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

// Deletes the formula of kind 3136-3140 of sequence n (1-3); with reset,
// the three initial terms of n that exist become 0. Answers the deletion's
// result (a missing record is not an error).
int SequenceDeleteMCSGraph(int n, int kind, int reset);
// The formula record's name of sequence n and kind (3 bytes); false for a
// kind or sequence outside the ranges.
bool SequenceFormulaName(int n, int kind, unsigned char* name);
// The record name (two bytes and a zero byte) of the formula of kind of
// sequence n (k 0), or of initial term k (1-3) of n, the kind then ignored.
// An empty name for arguments outside the ranges.
void SequenceSetFunctionCode(unsigned char* name, int kind, int n, int k);
// The label of a line of the editor (at least 8 bytes): a(0)..a(2) for
// initial term k, a(n+1), a(n+2) or a(n)E for a formula of kind; empty for
// any other kind.
void SequenceSetFunctionString(unsigned char* label, int kind, int n, int k);
// The byte of an element of "Sequence" that selects a formula of kind:
// 1 first order, 2 second order, 3 explicit, 0 for other kinds.
int SequenceSelectionByte(int kind);
// Sets the selection byte of kind in element n of "Sequence" (created with
// its five elements when missing): 0, or the list's error.
int SequenceSetSelected(int n, int kind, int selected);
// Makes the list "Sequence" (5 elements of 4 bytes, all 0) unless it
// exists: 0, or the store's error.
int SequenceEnsureList();
// Stores text (calculator text, the right-hand side) as the formula of kind
// of sequence n, replacing the old record: 0, or 4 when it cannot be made.
int SequenceStoreFormula(int n, int kind, const char* text);
// Initial term k (1-3) of sequence n; missing reads as absent (false).
bool SequenceReadInitial(int n, int k, obcd& value);
// Creates or replaces initial term k of sequence n: 0 or 4.
int SequenceWriteInitial(int n, int k, const obcd& value);
