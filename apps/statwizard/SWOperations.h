// The wizard's operations by kind and what the kinds allow. An operation
// is a caption index minus 4.
#pragma once

#include <span>

// Kinds of the start page, in the order of the type combo.
enum SWKind : int { kSWTest = 0, kSWInterval = 1, kSWDistribution = 2, kSWInverse = 3 };

// The caption indices of the kind's operations in display order (empty
// for an unknown kind).
std::span<const int> SWKindCaptions(int kind);
// Whether the result of the operation can be drawn: not the intervals,
// two-way ANOVA nor the inverse distributions other than the normal one.
bool IsGraphable(int operation);
// Whether the operation is a distribution (or an inverse one).
bool IsDistribution(int operation);
