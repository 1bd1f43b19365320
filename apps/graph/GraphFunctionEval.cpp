// Evaluation of graph items at one parameter value.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSystemNames.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalTrigonometry.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace itemeval {

using namespace graphnames;

// Buffers here come from std::malloc and must go back through std::free; the default deleter of
// unique_ptr would use delete on them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using FlatPtr = std::unique_ptr<unsigned char, FreeDeleter>;
using TextPtr = std::unique_ptr<char, FreeDeleter>;

// The current point for trace, G-Solve and programs; a missing variable is
// made.
void publish(const char* name, const obcd& value) {
    if (WriteSystemRealData(name, &value) != 0) CreateSystemReal(name, &value);
}

// The text as a flat tree, or null with *code (never 0 then).
FlatPtr toFlat(const char* text, int* code) {
    *code = 0;
    FlatPtr flat(extern_str_to_flat(text ? text : "", std::malloc, code));
    // A parse that fails without a code gets 4, because callers return *code as their own result
    // and 0 would read as success.
    if (!flat && *code == 0) *code = 4;
    return flat;
}

void setError(int e, obcd& out) { Cal_seterr_OBC(static_cast<uint16_t>(e), &out); }

// value := expr at name = value, with undefined points accepted and
// booleans made numbers: 0, or the kernel's failure with value unchanged.
int calc(const unsigned char* flat, const char* name, obcd& value, int exact, int listIndex) {
    obcd v = value;
    const int e = graph_calc(flat, name, &v, exact, listIndex);
    // Code 14, for example, turns v into the undefined value and calc goes on to return 0; a code
    // not listed in GraphUndefinedPointError returns e at once. A result of 0 is therefore no
    // proof that value is a number.
    if (e != 0 && Graph_convert_error(e, v) != 0) return e;
    Graph_convert_OBC(v);
    value = v;
    return 0;
}

int angleUnit() {
    const int unit = GetGSETUP_FLAG(GSETUP_ANGLE);
    return unit >= 0 && unit <= 2 ? unit : 0;
}

} // namespace itemeval

using namespace itemeval;

// Separates errors that concern one point from those that stop the evaluation. calc and the
// two-value XY both rely on it, so a code added here makes both go on with an undefined value.
bool GraphUndefinedPointError(int e) {
    switch (e) {
    case 3:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 27:
    case 53: return true;
    default: return false;
    }
}

int Graph_convert_OBC(obcd& v) {
    const uint16_t c = Cal_jdata_OBC(&v);
    if (c == CTRUE) {
        Cal_setn_OBC(1, &v);
        return 0;
    }
    if (c == CFALSE) {
        Cal_setn_OBC(0, &v);
        return 0;
    }
    return c;
}

int Graph_convert_error(int e, obcd& v) {
    if (e == 0) return 0;
    if (GraphUndefinedPointError(e)) {
        Cal_setundef_OBC(&v);
        return 0;
    }
    return 1;
}

// Computes x = r cos(theta) and y = r sin(theta), rounding after each operation. The inputs are
// copied before anything is written, so x or y may be the same object as r or theta. Both are
// assigned even when an error is returned.
int GraphFunction::KyokuZahyou(obcd& x, obcd& y, obcd& r, obcd& theta) {
    const int unit = angleUnit();
    obcd radius = r;
    obcd c = theta;
    obcd s = theta;
    int e = Cal_cos_OBC(&c, unit);
    Cal_round_OBC(&c);
    // The operation sits in the initialiser and runs whatever e is; only its code is dropped when
    // an earlier one is held, so the first error is returned.
    if (int m = Cal_mul_OBC(&c, &radius); e == 0) e = m;
    Cal_round_OBC(&c);
    if (int m = Cal_sin_OBC(&s, unit); e == 0) e = m;
    Cal_round_OBC(&s);
    if (int m = Cal_mul_OBC(&s, &radius); e == 0) e = m;
    Cal_round_OBC(&s);
    x = c;
    y = s;
    return e;
}

int GraphFunction::XY(obcd& result, obcd& input, int listIndex, int exact, int sequence) {
    // Saved first because result may be the same object as input, and the argument is still needed
    // for publishing.
    const obcd at = input;
    // A sequence term stands for "x" on a working copy, so that the item's
    // own text is the same afterwards on every path.
    TextPtr work;
    const char* source = text ? text : "";
    if (sequence) {
        // n counts the terminator. Both replacements below put one character in place of a longer
        // token, so the text can only shrink and still fits the copy.
        const size_t n = std::strlen(source) + 1;
        work.reset(static_cast<char*>(std::malloc(n)));
        if (!work) {
            setError(4, result);
            return 4;
        }
        std::memcpy(work.get(), source, n);
        char token[4] = {'a', '\xEC', '\xFE', 0};
        // sequence counts from 1, with 0 meaning no substitution. Sequence 3 asks for the
        // selection number of index 2; an answer of 1 looks for the token starting with b, 2 for
        // c, any other for a.
        const int which = Sequencefindselectnumber(sequence - 1);
        if (which == 1) token[0] = 'b';
        else if (which == 2) token[0] = 'c';
        str_subst(work.get(), token, "x", static_cast<int>(n));
        str_subst(work.get(), "\xEE\x92", "*", static_cast<int>(n));
        source = work.get();
    }
    int code = 0;
    FlatPtr flat = toFlat(source, &code);
    if (!flat) {
        setError(code, result);
        return code;
    }
    const bool ofX = (kindFlags & (GK_X | GK_SHADE)) != 0;
    obcd value = at;
    if (int e = calc(flat.get(), ofX ? "x" : "y", value, exact, listIndex)) {
        setError(e, result);
        return e;
    }
    result = value;
    // An undefined value gets here too, since calc returns 0 for it, and is published as a
    // coordinate. After an error nothing is published.
    publish(kPointX, ofX ? at : value);
    publish(kPointY, ofX ? value : at);
    return 0;
}

// Works on a tree the caller has parsed and still owns, so many points can be computed without
// parsing again. Nothing is published.
int GraphFunction::XY(obcd& result, obcd& input, int listIndex, unsigned char* flat) {
    obcd value = input;
    if (int e = calc(flat, (kindFlags & GK_X) ? "x" : "y", value, 0, listIndex)) {
        setError(e, result);
        return e;
    }
    result = value;
    return 0;
}

int GraphFunction::XY(obcd& input, obcd& lower, obcd& upper, unsigned char* flat) {
    obcd first = input;
    obcd second = input;
    const char* name = (kindFlags & (GK_X | GK_SHADE)) ? "x" : "y";
    // One kernel call yields both bounds but a single code, so an undefined point marks both
    // bounds alike.
    const int e = graph_calc2(flat, name, &first, &second, 0);
    if (e != 0) {
        if (!GraphUndefinedPointError(e)) {
            setError(e, lower);
            setError(e, upper);
            return e;
        }
        Cal_setundef_OBC(&first);
        Cal_setundef_OBC(&second);
    }
    Graph_convert_OBC(first);
    Graph_convert_OBC(second);
    lower = first;
    upper = second;
    return 0;
}

int GraphFunction::evaluatePolar(obcd& x, obcd& y, obcd& r, obcd& t, int listIndex, int exact,
                                 const unsigned char* flat) {
    obcd theta = t;
    obcd radius = t;
    if (int e = calc(flat, kTheta, radius, exact, listIndex)) {
        setError(e, r);
        return e;
    }
    r = radius;
    // A kernel error of the conversion stays in x and y as an error value,
    // which the passes map to a side code like any value that is no number.
    KyokuZahyou(x, y, radius, theta);
    return 0;
}

// exact stands before listIndex here, the reverse of XY and evaluatePolar; both are int, so
// swapped arguments would still compile. A failure is stored in the output it concerns: r for
// polar, x or y for parametric.
int GraphFunction::XtYtr(obcd& x, obcd& y, obcd& r, obcd& t, int exact, int listIndex) {
    const obcd at = t;
    const bool parametric = (kindFlags & GK_PARAMETRIC) != 0;
    int code = 0;
    FlatPtr flat = toFlat(text, &code);
    if (!flat) {
        setError(code, parametric ? x : r);
        return code;
    }
    if (!parametric) {
        obcd px, py;
        if (int e = evaluatePolar(px, py, r, t, listIndex, exact, flat.get())) return e;
        x = px;
        y = py;
        publish(kPointR, r);
        publish(kPointTheta, at);
        publish(kPointX, x);
        publish(kPointY, y);
        return 0;
    }
    obcd px = at;
    if (int e = calc(flat.get(), "t", px, exact, listIndex)) {
        setError(e, x);
        return e;
    }
    // The assignment frees the x tree, which is finished with; the computed x is handed out only
    // after the y half has succeeded.
    flat = toFlat(text2, &code);
    if (!flat) {
        setError(code, y);
        return code;
    }
    obcd py = at;
    if (int e = calc(flat.get(), "t", py, exact, listIndex)) {
        setError(e, y);
        return e;
    }
    x = px;
    y = py;
    publish(kPointT, at);
    publish(kPointX, x);
    publish(kPointY, y);
    return 0;
}

// For a polar item flatX holds the radius expression and flatY is not read. Unlike the text
// version, this one publishes nothing and passes 0 for exact.
int GraphFunction::XtYtr(obcd& x, obcd& y, obcd& r, obcd& t, int listIndex, unsigned char* flatX,
                         unsigned char* flatY) {
    const obcd at = t;
    if (!(kindFlags & GK_PARAMETRIC)) {
        obcd px, py;
        if (int e = evaluatePolar(px, py, r, t, listIndex, 0, flatX)) return e;
        x = px;
        y = py;
        return 0;
    }
    obcd px = at;
    if (int e = calc(flatX, "t", px, 0, listIndex)) {
        setError(e, x);
        return e;
    }
    obcd py = at;
    if (int e = calc(flatY, "t", py, 0, listIndex)) {
        setError(e, y);
        return e;
    }
    x = px;
    y = py;
    return 0;
}

int GraphFunction::Theta(obcd& r, obcd& theta, int listIndex, unsigned char* flat) {
    obcd radius = theta;
    if (int e = calc(flat, kTheta, radius, 0, listIndex)) {
        setError(e, r);
        return e;
    }
    r = radius;
    return 0;
}

namespace itemeval {

// Element (row, column) of a matrix in "system": undefined when it is
// missing or not a real number.
obcd matrixValue(const char* name, int row, int column) {
    obcd v;
    Cal_setundef_OBC(&v);
    // The indices are cast to unsigned below, where -1 would turn into 4294967295.
    if (row < 0 || column < 0) return v;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetMatElementInfo(kSystemFolder, name, static_cast<uint32_t>(row), static_cast<uint32_t>(column), &size, &data,
                              &type) != 0)
        return v;
    if (type != MCS_TYPE_REAL || size < sizeof v.b || !data) return v;
    std::memcpy(v.b, data, sizeof v.b);
    return v;
}

} // namespace itemeval

int GraphFunction::PlotData(int n, obcd& x, obcd& y, int column) {
    // n counts from 1, matrix rows from 0; for a table, n = 0 gives row -1 and so undefined cells.
    const int row = n - 1;
    const bool wide = (styleWord & GT_WIDE) != 0;
    switch (dataKind) {
    case 20:
    case 21:
        if (kindFlags & GK_PARAMETRIC) {
            // After column 0, each parametric item takes five columns in a wide table and two
            // otherwise. Item 2 has x and y in columns 11 and 12, or in 5 and 6.
            const int c = wide ? 5 * column + 1 : 2 * column + 1;
            x = matrixValue(kTableMatrix, row, c);
            y = matrixValue(kTableMatrix, row, c + 1);
        } else if (kindFlags & GK_X) {
            x = matrixValue(kTableMatrix, row, 0);
            y = matrixValue(kTableMatrix, row, wide ? 2 * column + 1 : column + 1);
        } else if (kindFlags & GK_Y) {
            x = matrixValue(kTableMatrix, row, wide ? 2 * column + 1 : column + 1);
            y = matrixValue(kTableMatrix, row, 0);
        } else {
            obcd theta = matrixValue(kTableMatrix, row, 0);
            // A polar item takes three columns when wide: item 2 has its radius in column 7,
            // otherwise in column 3.
            obcd r = matrixValue(kTableMatrix, row, wide ? 3 * column + 1 : column + 1);
            KyokuZahyou(x, y, r, theta);
        }
        break;
    case 22:
        x = matrixValue(kSequenceMatrix, row, 0);
        // With two columns per term, item 1 reads matrix column 3, or 4 when GT_SUM is set.
        y = matrixValue(kSequenceMatrix, row, column * columnsPerTerm + ((styleWord & GT_SUM) ? 1 : 0) + 1);
        break;
    default:
        // Statistics plots publish (or not) as their kind says.
        if (plotStatData(n, x, y)) return 0;
        break;
    }
    publish(kPointX, x);
    publish(kPointY, y);
    return 0;
}
