/*
 * Steps through the record with one offset that only moves forward and hands out one line per
 * successful call of Next. A stored tree's length is known only after reading it, so Next asks
 * ReadTree, then SkipTree and finally NextCleanLine where the following line starts. What Whole
 * reports is gathered on the way, so it is final once Next has returned false.
 */
#include "apps/main/HistoryLines.h"

#include <memory>

#include "apps/main/EZettelMathWindowQD.h"
#include "core/streams/QDMemoryReadFileSystem.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathObjectStorage.h"

namespace {

constexpr unsigned char kRecordEnd = 0;
constexpr size_t kLineHeaderBytes = 5; // kind, style word, read-only byte, mode

} // namespace

// The record is held by reference, so it must outlive this object and stay unchanged.
HistoryLines::HistoryLines(const std::vector<unsigned char>& record) : bytes(record) {
    for (size_t i = bytes.size(); i > 0; --i)
        if (bytes[i - 1] != 0) {
            lastNonZero = i - 1;
            break;
        }
    searchBudget = 4 * static_cast<long long>(bytes.size()) + 4096;
}

CLinearMathObject HistoryLines::ReadTree(size_t offset, size_t* used, int* error) {
    QDReadFile file(new QDMemoryReadFileSystem(bytes.data() + offset, bytes.size() - offset));
    CLinearMathObject object(LinearMathObject::Read(file));
    *error = file.GetErrorCode();
    *used = static_cast<size_t>(file.BytesRead());
    if (*error != 0 || !object.IsValidObject())
        return CLinearMathObject();
    return object;
}

bool HistoryLines::SkipTree(size_t offset, size_t* used) {
    QDReadFile file(new QDMemoryReadFileSystem(bytes.data() + offset, bytes.size() - offset));
    const bool skipped = SkipStoredTree(file);
    *used = static_cast<size_t>(file.BytesRead());
    return skipped;
}

size_t HistoryLines::NextCleanLine(size_t from) {
    for (size_t p = from; p < bytes.size() && searchBudget > 0; ++p) {
        // A 0 before the last non-zero byte may be tree data, so it does not end the search. With
        // lastNonZero at 40, a 0 at 20 is passed over and the one at 41 is the end.
        if (bytes[p] == kRecordEnd && p > lastNonZero)
            return p;
        if (bytes[p] != KindCalculationLine || bytes.size() - p <= kLineHeaderBytes)
            continue;
        // The header as the writer makes it: style 0 or 1, read-only 0 or
        // 1, a known mode.
        if (bytes[p + 1] != 0 || bytes[p + 2] > 1 || bytes[p + 3] > 1 || bytes[p + 4] > EvalBaseHex)
            continue;
        size_t used = 0;
        int error = 0;
        const bool read = ReadTree(p + kLineHeaderBytes, &used, &error).IsValidObject();
        // Failed candidates are charged too, and the extra 1 makes even a read of no bytes cost
        // something.
        searchBudget -= static_cast<long long>(used) + 1;
        const size_t after = p + kLineHeaderBytes + used;
        if (read && (after >= bytes.size() || bytes[after] == KindCalculationLine || bytes[after] == kRecordEnd))
            return p;
    }
    return bytes.size();
}

bool HistoryLines::Next(HistoryLine& line) {
    while (at < bytes.size()) {
        const unsigned char kind = bytes[at];
        if (kind == kRecordEnd) {
            ended = true;
            at = bytes.size();
            return false;
        }
        // Lines of other kinds hold nothing more.
        if (kind != KindCalculationLine) {
            ++at;
            continue;
        }
        if (bytes.size() - at < kLineHeaderBytes) {
            damaged = true;
            at = bytes.size();
            return false;
        }
        // High byte first: the bytes 0,1 give StyleResult, while 1,0 give 256 and read as an entry
        // line.
        const unsigned style = static_cast<unsigned>(bytes[at + 1]) << 8 | bytes[at + 2];
        line.style = style == EZettelMathWindowQD::StyleResult ? EZettelMathWindowQD::StyleResult
                                                               : EZettelMathWindowQD::StyleEntry;
        // The read-only byte is not used: the style decides.
        line.mode = bytes[at + 4] > EvalBaseHex ? static_cast<unsigned char>(EvalFollowSetup) : bytes[at + 4];
        const size_t tree = at + kLineHeaderBytes;
        size_t used = 0;
        int error = 0;
        line.object = ReadTree(tree, &used, &error);
        if (line.object.IsValidObject()) {
            line.state = HistoryLine::Read;
            at = tree + used;
            return true;
        }
        damaged = true;
        line.state = error == kErrTreeTooDeep ? HistoryLine::TooDeep : HistoryLine::Damaged;
        if (error == kErrTreeTooDeep) {
            // Here the bytes ReadTree used count as the tree's length; after other errors SkipTree
            // measures it afresh.
            at = tree + used;
        } else if (SkipTree(tree, &used)) {
            at = tree + used;
        } else {
            at = NextCleanLine(at + 1);
        }
        return true;
    }
    // The bytes ran out without an end byte: ended stays false, and so does Whole.
    return false;
}
