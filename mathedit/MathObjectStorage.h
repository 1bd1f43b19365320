// The readers of stored math-object trees (documents, the Main application's
// history, the clipboard): a kind byte, then the kind's data, the parts
// written the same way. LinearMathObject::Read is the entry; these are the
// readers behind it, one per group of kinds. Each answers a new object with
// count 0, or null with an error on the file.
//
// Stored trees are outside input: nesting is bounded (kMaxStoredDepth,
// deeper trees give file error 7), sizes are checked before anything is
// allocated, and an error already on the file is never replaced.
#pragma once

class LinearMathObject;
class QDReadFile;

// Nesting levels a stored tree may have; a balanced row of the most members
// needs 16, so this leaves room for any tree the editor builds while
// keeping the calculator thread's stack safe.
constexpr int kMaxStoredDepth = 256;
// File error of a tree nested deeper than that.
constexpr int kErrTreeTooDeep = 7;

// The dispatch on the kind byte.
LinearMathObject* ReadLinearMathObject(QDReadFile& file, int depth = 0);
LinearMathObject* ReadStringMathObject(QDReadFile& file);
LinearMathObject* ReadOBCDMathObject(QDReadFile& file);
// Kinds 1, 24 and 35: two parts, read back as a vectored row (or the one
// part that is not empty).
LinearMathObject* ReadCompositeMathObject(QDReadFile& file, int kind = 1, int depth = 0);
LinearMathObject* ReadUnaryMathObject(QDReadFile& file, int kind, int depth = 0);
LinearMathObject* ReadBinaryMathObject(QDReadFile& file, int kind, int depth = 0);
// Three parts: limits, transforms, n-th derivatives and angles.
LinearMathObject* ReadLimitMathObject(QDReadFile& file, int kind = 11, int depth = 0);
// Four parts: sums, products and integrals.
LinearMathObject* ReadQuadMathObject(QDReadFile& file, int kind, int depth = 0);
// Kinds 16 and 17: rows, columns and the cells row by row.
LinearMathObject* ReadArrayMathObject(QDReadFile& file, int kind = 16, int depth = 0);
