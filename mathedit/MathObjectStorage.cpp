/*
 * Rebuilds trees of math objects from their stored form, in which a kind byte is followed by the
 * kind's own data and then its parts, each a tree again. The reader dispatches on the kind to a
 * helper for that number of parts, and the helper reads its parts one level deeper before it
 * builds their parent. The file's error state is shared by every step: once it is set, reading
 * stops and the half-built parts are released on the way out. Depth is bounded twice, while
 * reading and again on the finished tree, measured as it would be written back. A separate pass
 * can step over a stored tree without building any of it.
 */
#include "mathedit/MathObjectStorage.h"

#include "core/QDString.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/DMSMathObject.h"
#include "mathedit/DeltaDerivMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/OBCDMathObject.h"
#include "mathedit/PieceWiseMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

namespace {

using LMO = LinearMathObject;

// One tree being read: a subtree past the depth bound is passed over and
// stands as an empty leaf until the whole tree is in, which is then refused.
struct Reading {
    QDReadFile& file;
    // Kept apart from the file's error state, so that reading goes on past the skipped subtree and
    // the refusal comes once, at the root.
    bool tooDeep = false;
};

// The caller owns the object returned. One can come back together with a file error, so callers
// test the file as well as the pointer.
LMO* readTree(Reading& r, int depth);

// Out of memory, unless the file already says why the read failed.
void failedRead(QDReadFile& file) {
    if (file.IsNotError())
        file.SetMallocError();
}

// Parts read so far, released together when a later one fails.
struct Parts {
    // Four slots are the most a kind with fixed parts needs, so the counts passed to Read for one
    // Parts must not add up to more than 4.
    LMO* p[4] = {};
    int n = 0;
    ~Parts() {
        // Slots already handed out hold null, and deleting null does nothing, so this frees just
        // the parts nobody took.
        for (int i = 0; i < n; ++i)
            delete p[i];
    }
    // Reads count parts; false (parts released) when one fails.
    bool Read(Reading& r, int count, int depth) {
        QDReadFile& file = r.file;
        for (int i = 0; i < count; ++i) {
            // The part is stored and counted before it is tested, so that an object returned along
            // with a file error is still released by the destructor. The depth passed in is the
            // parent's; its parts lie one level below.
            p[n++] = readTree(r, depth + 1);
            if (!file.IsNotError() || !p[n - 1]) {
                failedRead(file);
                return false;
            }
        }
        return true;
    }
    // Part i, no longer released here.
    LMO* Release(int i) {
        LMO* part = p[i];
        // Clearing the slot moves ownership to the caller. A second Release of the same index
        // would answer null.
        p[i] = nullptr;
        return part;
    }
    // Part i in a handle, to build its parent from.
    CLinearMathObject Take(int i) { return CLinearMathObject(Release(i)); }
};

// The leaf's weight is its stored flag, whatever fonts the roles hold.
bool readLeafHead(QDReadFile& file, QDString& text, bool& bold) {
    // The first byte of a leaf is read only to move past it. The second is the weight, where just
    // the value 1 means bold: a stored 0 or 2 both give a plain leaf.
    file.ReadByte();
    bold = static_cast<unsigned char>(file.ReadByte()) == 1;
    // One test covers both bytes, before the text is read from a file that has already failed.
    if (!file.IsNotError())
        return false;
    text.Read(file);
    return file.IsNotError();
}

LinearMathObject* ReadStringMathObject(QDReadFile& file) {
    if (!file.IsNotError())
        return nullptr;
    QDString text;
    bool bold = false;
    if (!readLeafHead(file, text, bold))
        return nullptr;
    auto* leaf = new StringMathObject(text);
    leaf->SetBold(bold);
    return leaf;
}

LinearMathObject* ReadOBCDMathObject(QDReadFile& file) {
    if (!file.IsNotError())
        return nullptr;
    QDString text;
    bool bold = false;
    if (!readLeafHead(file, text, bold))
        return nullptr;
    // The number follows the leaf's text, and both are kept: the object is built from the stored
    // text and the value, not from one derived out of the other.
    const obcd value = file.ReadDouble();
    if (!file.IsNotError())
        return nullptr;
    auto* number = new OBCDMathObject(text, value);
    number->SetBold(bold);
    return number;
}

// Kinds 1, 24 and 35: two parts, read back as a vectored row (or the one
// part that is not empty).
LinearMathObject* ReadCompositeMathObject(Reading& r, int kind, int depth) {
    QDReadFile& file = r.file;
    if (!file.IsNotError())
        return nullptr;
    // The second element stays zero, so the single stored character forms a terminated string for
    // InsertText below.
    char lineEnd[2] = {0, 0};
    if (kind == LMO::KindMultiLineText) {
        // This byte belongs to the kind's own data and has to be consumed before the parts.
        // SkipStoredTree steps over it in the same place, and the two must stay in step.
        lineEnd[0] = static_cast<char>(file.ReadByte());
        if (!file.IsNotError())
            return nullptr;
    }
    Parts parts;
    if (!parts.Read(r, 2, depth))
        return nullptr;
    // The empty filler leaves of rows of no or one member vanish again.
    if (parts.p[0]->m_length == 0)
        return parts.Release(1);
    if (parts.p[1]->m_length == 0)
        return parts.Release(0);
    // A row's cursor indices must reach its end.
    if (parts.p[0]->m_length + parts.p[1]->m_length + (lineEnd[0] ? 1 : 0) > 0x7FFF) {
        file.SetErrorCode(QDFile::ErrBadLength);
        return nullptr;
    }
    CLinearMathObject first = parts.Take(0);
    if (kind == LMO::KindMultiLineText && lineEnd[0]) {
        CursorLocation cursor(first, first->m_length);
        // Inserting text answers the object to go on with, which need not be the one it was called
        // on, so the handle is replaced. The cursor is required by the call and not used
        // afterwards.
        first = first->InsertText(lineEnd, first->m_length, cursor);
    }
    return new VectoredCompoundLinearMathObject(first, parts.Take(1), nullptr);
}

LinearMathObject* ReadUnaryMathObject(Reading& r, int kind, int depth) {
    Parts parts;
    if (!r.file.IsNotError() || !parts.Read(r, 1, depth))
        return nullptr;
    switch (kind) {
    case LMO::KindSquareRoot:
        return new SquareRootMathObject(parts.Take(0));
    case LMO::KindParentheses:
        return new ParenthesesMathObject(parts.Take(0));
    case LMO::KindAbs:
        return new AbsMathObject(parts.Take(0));
    case LMO::KindPower:
        return new PowerMathObject(parts.Take(0));
    case LMO::KindMatrix:
        return new MatrixMathObject(parts.Take(0));
    case LMO::KindList:
        return new ListMathObject(parts.Take(0));
    case LMO::KindDelta:
        return new DeltaMathObject(parts.Take(0));
    case LMO::KindGamma:
        return new GammaMathObject(parts.Take(0));
    case LMO::KindHeaviside:
        return new HeavisideMathObject(parts.Take(0));
    case LMO::KindPieceWise: {
        // Its rows need an array; any other part becomes its one value.
        CLinearMathObject content = parts.Take(0);
        // A stored subarray passes this test too, because ReadArrayMathObject builds an
        // SMathInputArray for both array kinds and that class answers KindArray.
        if (content->Type() != LMO::KindArray) {
            // One row of two cells: the lone part goes to (0, 0), and (0, 1) keeps the empty text
            // leaf the constructor put there. This adds a level to the tree, which
            // ReadLinearMathObject allows for when it measures the result.
            auto* array = new SMathInputArray(1, 2);
            array->SetElement(0, 0, content);
            content = CLinearMathObject(array);
        }
        return new PieceWiseMathObject(content);
    }
    default:
        return nullptr;
    }
}

LinearMathObject* ReadBinaryMathObject(Reading& r, int kind, int depth) {
    Parts parts;
    if (!r.file.IsNotError() || !parts.Read(r, 2, depth))
        return nullptr;
    switch (kind) {
    case LMO::KindDivide:
        // C++ leaves the order in which arguments are evaluated open. That does no harm here,
        // since each Take touches only its own slot; a reader that pulled parts straight from the
        // file inside the call would depend on it.
        return new DivideMathObject(parts.Take(0), parts.Take(1));
    case LMO::KindRoot:
        return new RootMathObject(parts.Take(0), parts.Take(1));
    case LMO::KindDerivative:
        return new DerivativeMathObject(parts.Take(0), parts.Take(1));
    case LMO::KindSimEq:
        return new SimEqMathObject(parts.Take(0), parts.Take(1));
    case LMO::KindLog:
        return new LogMathObject(parts.Take(0), parts.Take(1));
    case LMO::KindDeltaDeriv:
        return new DeltaDerivMathObject(parts.Take(0), parts.Take(1));
    default:
        return nullptr;
    }
}

LinearMathObject* ReadLimitMathObject(Reading& r, int kind, int depth) {
    Parts parts;
    // Three parts are read in stored order and handed on in that order for each kind below.
    if (!r.file.IsNotError() || !parts.Read(r, 3, depth))
        return nullptr;
    switch (kind) {
    case LMO::KindLimit:
        return new LimitMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindFourier:
        return new FourierMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindInvFourier:
        return new InvFourierMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindLaplace:
        return new LaplaceMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindInvLaplace:
        return new InvLaplaceMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindNthDerivative:
        return new NthDerivativeMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    case LMO::KindDMS:
        return new DMSMathObject(parts.Take(0), parts.Take(1), parts.Take(2));
    default:
        return nullptr;
    }
}

LinearMathObject* ReadQuadMathObject(Reading& r, int kind, int depth) {
    Parts parts;
    if (!r.file.IsNotError() || !parts.Read(r, 4, depth))
        return nullptr;
    // On the medium: operand, lower bound, upper bound, variable.
    CLinearMathObject operand = parts.Take(0);
    CLinearMathObject lower = parts.Take(1);
    CLinearMathObject upper = parts.Take(2);
    CLinearMathObject variable = parts.Take(3);
    switch (kind) {
    case LMO::KindSum:
        // Sums and products take the variable second, the integral takes it last. Stored parts f,
        // 1, 9, k thus become (f, k, 1, 9) for a sum and (f, 1, 9, k) for an integral.
        return new SumMathObject(operand, variable, lower, upper);
    case LMO::KindProduct:
        return new ProductMathObject(operand, variable, lower, upper);
    case LMO::KindIntegral:
        return new IntegralMathObject(operand, lower, upper, variable);
    default:
        return nullptr;
    }
}

// Kinds 16 and 17: rows, columns and the cells row by row.
LinearMathObject* ReadArrayMathObject(Reading& r, int depth) {
    QDReadFile& file = r.file;
    if (!file.IsNotError())
        return nullptr;
    // A stored word of 0x8000 or more turns negative in the cast and is refused by the test for
    // less than 1 below.
    const short rows = static_cast<short>(file.ReadWord());
    const short columns = static_cast<short>(file.ReadWord());
    if (!file.IsNotError())
        return nullptr;
    // At least one cell, no more than a grid holds, each at least a byte.
    const long long cells = static_cast<long long>(rows) * columns;
    // Both sizes are tested on their own because two negative ones have a positive product. 181 x
    // 181 = 32761 cells pass, 200 x 200 = 40000 do not. Asking for enough bytes before the
    // allocation keeps a short file from claiming a large grid.
    if (rows < 1 || columns < 1 || cells > MathInputArray::kMaxCells || !file.EnoughLeft(cells)) {
        file.SetErrorCode(QDFile::ErrBadLength);
        return nullptr;
    }
    auto* grid = new CLinearMathObject[static_cast<size_t>(cells)];
    for (long long i = 0; i < cells; ++i) {
        LMO* cell = readTree(r, depth + 1);
        if (!file.IsNotError() || !cell) {
            // The cell may be null or a leaf returned with an error. It is not in the grid yet, so
            // it is freed separately, while delete[] releases the cells read before it.
            delete cell;
            delete[] grid;
            failedRead(file);
            return nullptr;
        }
        grid[i] = CLinearMathObject(cell);
    }
    // The array takes over the block, so it must come from new[] and must not be freed here.
    return new SMathInputArray(grid, rows, columns);
}

LMO* readTree(Reading& r, int depth) {
    QDReadFile& file = r.file;
    if (!file.IsNotError())
        return nullptr;
    // The root of a whole read has depth 0, and depth kMaxStoredDepth itself is still read.
    // Skipping leaves the file just behind the subtree, so its siblings are read from the right
    // place.
    if (depth > kMaxStoredDepth) {
        if (!SkipStoredTree(file))
            return nullptr;
        r.tooDeep = true;
        return new StringMathObject("");
    }
    const int kind = static_cast<unsigned char>(file.ReadByte());
    if (!file.IsNotError())
        return nullptr;
    switch (kind) {
    case LMO::KindRow:
    case LMO::KindMultiLineText:
    case LMO::KindVectoredRow:
        return ReadCompositeMathObject(r, kind, depth);
    case LMO::KindText:
        return ReadStringMathObject(file);
    case LMO::KindNumber:
        return ReadOBCDMathObject(file);
    case LMO::KindSquareRoot:
    case LMO::KindParentheses:
    case LMO::KindAbs:
    case LMO::KindPower:
    case LMO::KindMatrix:
    case LMO::KindList:
    case LMO::KindDelta:
    case LMO::KindGamma:
    case LMO::KindHeaviside:
    case LMO::KindPieceWise:
        return ReadUnaryMathObject(r, kind, depth);
    case LMO::KindDivide:
    case LMO::KindRoot:
    case LMO::KindDerivative:
    case LMO::KindSimEq:
    case LMO::KindLog:
    case LMO::KindDeltaDeriv:
        return ReadBinaryMathObject(r, kind, depth);
    case LMO::KindLimit:
    case LMO::KindFourier:
    case LMO::KindInvFourier:
    case LMO::KindLaplace:
    case LMO::KindInvLaplace:
    case LMO::KindNthDerivative:
    case LMO::KindDMS:
        return ReadLimitMathObject(r, kind, depth);
    case LMO::KindSum:
    case LMO::KindProduct:
    case LMO::KindIntegral:
        return ReadQuadMathObject(r, kind, depth);
    case LMO::KindArray:
    case LMO::KindSubarray:
        return ReadArrayMathObject(r, depth);
    default:
        // An unknown kind: the tree stays well formed, the file reports it.
        file.SetExceptionError();
        // A parent finds the file error and discards this leaf. Only when the unknown kind is the
        // root does the leaf reach the caller, together with the error.
        return new StringMathObject("");
    }
}

} // namespace

// ------------------------------------------------------------------ entries

LinearMathObject* ReadLinearMathObject(QDReadFile& file, int depth) {
    Reading r{file};
    LMO* object = readTree(r, depth);
    // Some kinds gain a level as they are read (a piecewise object's lone
    // value goes into a grid): what is read must also write back readably.
    const int room = kMaxStoredDepth - depth;
    if (object && room >= 0 && StoredDepth(object, room) > room)
        r.tooDeep = true;
    if (r.tooDeep) {
        // The tree holds placeholder leaves or could not be read back once written, so none of it
        // is handed out. An error the file already has is kept in preference to the depth code.
        delete object;
        if (file.IsNotError())
            file.SetErrorCode(kErrTreeTooDeep);
        return nullptr;
    }
    return object;
}

bool SkipStoredTree(QDReadFile& file) {
    // Every kind's parts follow its own data, so one count of the trees
    // still to pass over is all the state needed.
    long long pending = 1;
    while (pending > 0) {
        if (!file.IsNotError())
            return false;
        const int kind = static_cast<unsigned char>(file.ReadByte());
        if (!file.IsNotError())
            return false;
        --pending;
        switch (kind) {
        case LMO::KindMultiLineText:
            // A failure here is not tested at once; the check at the top of the loop catches it,
            // as two parts are now pending.
            file.ReadByte();
            pending += 2;
            break;
        case LMO::KindRow:
        case LMO::KindVectoredRow:
        case LMO::KindDivide:
        case LMO::KindRoot:
        case LMO::KindDerivative:
        case LMO::KindSimEq:
        case LMO::KindLog:
        case LMO::KindDeltaDeriv:
            pending += 2;
            break;
        case LMO::KindText:
        case LMO::KindNumber: {
            QDString text;
            bool bold = false;
            // The text has to be read to learn where it ends; it is dropped at the end of the
            // case.
            if (!readLeafHead(file, text, bold))
                return false;
            if (kind == LMO::KindNumber)
                file.ReadDouble();
            break;
        }
        case LMO::KindSquareRoot:
        case LMO::KindParentheses:
        case LMO::KindAbs:
        case LMO::KindPower:
        case LMO::KindMatrix:
        case LMO::KindList:
        case LMO::KindDelta:
        case LMO::KindGamma:
        case LMO::KindHeaviside:
        case LMO::KindPieceWise:
            pending += 1;
            break;
        case LMO::KindLimit:
        case LMO::KindFourier:
        case LMO::KindInvFourier:
        case LMO::KindLaplace:
        case LMO::KindInvLaplace:
        case LMO::KindNthDerivative:
        case LMO::KindDMS:
            pending += 3;
            break;
        case LMO::KindSum:
        case LMO::KindProduct:
        case LMO::KindIntegral:
            pending += 4;
            break;
        case LMO::KindArray:
        case LMO::KindSubarray: {
            const short rows = static_cast<short>(file.ReadWord());
            const short columns = static_cast<short>(file.ReadWord());
            if (!file.IsNotError())
                return false;
            const long long cells = static_cast<long long>(rows) * columns;
            // Each tree still pending needs at least its kind byte, so those are counted along
            // with the cells. A 2 x 3 array as the first part of a quotient needs 1 + 6 = 7 more
            // bytes.
            if (rows < 1 || columns < 1 || cells > MathInputArray::kMaxCells || !file.EnoughLeft(pending + cells)) {
                file.SetErrorCode(QDFile::ErrBadLength);
                return false;
            }
            pending += cells;
            break;
        }
        default:
            // What an unknown kind holds is not known: the rest is lost.
            file.SetExceptionError();
            return false;
        }
    }
    // Catches a failure in the last item, such as the value of a closing number, after which the
    // loop does not test the file again.
    return file.IsNotError();
}

namespace {

// The levels of a row's members as stored: halves of two or more members
// are rows of their own (see VectoredCompoundLinearMathObject::WriteData).
int storedRowDepth(VectoredCompoundLinearMathObject* row, int from, int to, int depth, int limit);

int storedDepthAt(LMO* object, int depth, int limit);

// The deepest level under the parts an object visits, each one level down.
struct PartDepths : LMOFunctional {
    // Starting from the object's own depth makes an object that visits no parts answer exactly
    // that depth.
    PartDepths(int d, int l) : depth(d), limit(l), deepest(d) {}
    void ApplyRecursive(LMO* part) override {
        // Once one part has passed the limit the answer is settled, and the remaining parts are
        // not walked.
        if (!part || deepest > limit)
            return;
        const int d = storedDepthAt(part, depth + 1, limit);
        if (d > deepest)
            deepest = d;
    }
    // The object itself is already counted by the starting value, so there is nothing to do for
    // it.
    void Apply(LMO*) override {}
    int depth;
    int limit;
    int deepest;
};

int storedDepthAt(LMO* object, int depth, int limit) {
    if (!object || depth > limit)
        return depth;
    if (auto* row = dynamic_cast<VectoredCompoundLinearMathObject*>(object)) {
        const int count = row->MemberCount();
        // A row of no or one member is stored with empty filler leaves, so even an empty row takes
        // one level below its own.
        if (count < 2)
            return count == 0 ? depth + 1 : storedDepthAt(row->Member(0), depth + 1, limit);
        // With five members at depth 0, the halves hold 2 and 3 and lie at depth 1. The half of 3
        // splits again into 1 and 2, so the last two members end up at depth 3.
        const int mid = count / 2;
        const int left = storedRowDepth(row, 0, mid, depth + 1, limit);
        const int right = storedRowDepth(row, mid, count, depth + 1, limit);
        return left > right ? left : right;
    }
    // The parts are what the kind visits; the parts of every other kind
    // are stored one level down.
    PartDepths parts(depth, limit);
    object->ApplyFunctional(&parts);
    return parts.deepest;
}

int storedRowDepth(VectoredCompoundLinearMathObject* row, int from, int to, int depth, int limit) {
    // A lone member is stored directly in place of a row, so it takes the depth given and no extra
    // level.
    if (to - from == 1)
        return storedDepthAt(row->Member(from), depth, limit);
    if (depth > limit)
        return depth;
    // The split must match the one used when a row is written, or the measured depth would differ
    // from the stored one.
    const int mid = (from + to) / 2;
    const int left = storedRowDepth(row, from, mid, depth + 1, limit);
    const int right = storedRowDepth(row, mid, to, depth + 1, limit);
    return left > right ? left : right;
}

} // namespace

// Answers the depth of the deepest level, 0 for a lone leaf, or limit + 1 for a tree that goes
// past the limit, however far, because the walk stops there. Callers can therefore only compare
// the result with the limit they passed.
int StoredDepth(LinearMathObject* object, int limit) {
    const int depth = storedDepthAt(object, 0, limit);
    return depth > limit ? limit + 1 : depth;
}

LinearMathObject* LinearMathObject::Read(QDReadFile& file) {
    // A tree refused for its depth has its code set already, so failedRead leaves that in place; a
    // null result never comes back with the file free of errors.
    LinearMathObject* object = ReadLinearMathObject(file, 0);
    if (!object)
        failedRead(file);
    return object;
}
