// The lines of the Main window's history record, read one by one from the
// record's bytes after its version byte. A line whose math object cannot be
// taken comes back as damaged and is passed over, so the lines after it are
// still read: a tree that is well formed but refused (nested too deeply,
// or too long a row) is passed over whole; after bytes that are not a tree
// at all, reading goes on at the next line that reads cleanly.
#pragma once

#include <cstddef>
#include <vector>

#include "mathedit/CLinearMathObject.h"

struct HistoryLine {
    enum State { Read, TooDeep, Damaged };
    State state = Read;
    int style = 0;           // EZettelMathWindowQD::MathStyle
    unsigned char mode = 0;  // EvalMode; an unknown one reads as 0
    CLinearMathObject object; // valid when Read
};

class HistoryLines {
public:
    explicit HistoryLines(const std::vector<unsigned char>& record);

    // The next line; false at the end byte or the end of the bytes.
    bool Next(HistoryLine& line);
    // Whether the record ended with its end byte and no line was damaged.
    bool Whole() const { return ended && !damaged; }

private:
    // The tree stored at offset: the object (valid only when read whole
    // without error), the bytes used and the reader's error.
    CLinearMathObject ReadTree(size_t offset, size_t* used, int* error);
    // Passes over a tree at offset without building it: false when its
    // bytes are no tree.
    bool SkipTree(size_t offset, size_t* used);
    // The offset of the next line that reads cleanly (a plain header and a
    // whole tree, followed by another line or the end), of the end byte, or
    // the end of the bytes.
    size_t NextCleanLine(size_t from);

    const std::vector<unsigned char>& bytes;
    size_t at = 0;
    // The end byte is the last byte that is not 0: what follows it is the
    // variable's padding.
    size_t lastNonZero = 0;
    // Bytes the search for a clean line may read in all: hostile records
    // cannot make the reading quadratic.
    long long searchBudget = 0;
    bool ended = false;
    bool damaged = false;
};
