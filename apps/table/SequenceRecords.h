// The sequence application's formula and initial-term records in "system",
// each named by its two-byte term code.
#pragma once

// Deletes the formula of kind 3136-3140 of sequence n (1-3); with reset,
// the three initial terms of n that exist become 0. Answers the deletion's
// result (a missing record is not an error).
int SequenceDeleteMCSGraph(int n, int kind, int reset);
// The formula record's name of sequence n and kind (3 bytes); false for a
// kind or sequence outside the ranges.
bool SequenceFormulaName(int n, int kind, unsigned char* name);
