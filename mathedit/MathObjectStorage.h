// The readers of stored math-object trees (documents, the Main application's
// history, the clipboard): a kind byte, then the kind's data, the parts
// written the same way. LinearMathObject::Read is the entry; the readers
// behind it answer a new object with count 0, or null with an error on the
// file.
//
// Stored trees are outside input: nesting is bounded (kMaxStoredDepth,
// deeper trees give file error 7), sizes are checked before anything is
// allocated, and an error already on the file is never replaced.
#pragma once

class LinearMathObject;
class QDReadFile;

// Nesting levels a stored tree may have (the root is level 0); a balanced
// row of the most members needs 16, so this leaves room for deep formulas
// while keeping the calculator thread's stack safe. The editor refuses an
// edit that would store deeper (StoredDepth), so what it builds reads back.
constexpr int kMaxStoredDepth = 256;
// File error of a tree nested deeper than that. The tree's bytes are
// passed over all the same, so that what follows it can still be read.
constexpr int kErrTreeTooDeep = 7;

// The dispatch on the kind byte, for a tree whose root lies depth levels
// down.
LinearMathObject* ReadLinearMathObject(QDReadFile& file, int depth = 0);
// Passes over one stored tree without building it, at any depth (no
// recursion); false, with an error on the file, when its bytes are not a
// tree.
bool SkipStoredTree(QDReadFile& file);
// The level of the deepest object of the tree as stored (the root is 0,
// rows count by their stored halves), as the reader counts it; the count
// stops at limit + 1.
int StoredDepth(LinearMathObject* object, int limit = kMaxStoredDepth);
