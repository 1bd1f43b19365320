// Rewriting a sequence formula's text: for the recursion engine, which gives
// n and the terms of each step their values under names of their own, and
// after entry, so that "n(" reads as a product and not as a call.
#pragma once

#include "core/QDString.h"

// The stored formula (calculator text) in normal form with n written
// "nSeq" (and "*" before a bracket), a(n), a(n+1), a(n+2) as the step's
// terms and a(n)E as the explicit function applied to "nSeq"; letters b and
// c alike. A text that does not convert comes back as given.
QDString RecursionConvert(const QDString& text);
// The entered text with the multiplication sign inserted after every name
// "n" that a "(" follows; nothing else changes.
QDString RecursionConvertN(const QDString& text);
