#include "apps/table/TableEvaluation.h"

#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "cas/kernel/EntryLine.h"

using namespace graphbcd;

struct TableEvaluation::Flats {
    struct Free {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    std::unique_ptr<unsigned char, Free> first, second;
};

namespace {

unsigned char* ToFlat(const char* text, int* code) {
    *code = 0;
    unsigned char* flat = extern_str_to_flat(text ? text : "", std::malloc, code);
    if (!flat && *code == 0)
        *code = 4;
    return flat;
}

// Whether all are finite numbers.
bool Numbers(std::initializer_list<const obcd*> values) {
    for (const obcd* v : values)
        if (!IsNumber(*v))
            return false;
    return true;
}

// (b - a) / (2h), undefined unless all are numbers and the divisor is not 0.
obcd Slope(const obcd& a, const obcd& b, const obcd& run) {
    if (!Numbers({&a, &b, &run}) || IsZero(run))
        return Undefined();
    return Round(Div(Sub(b, a), run));
}

} // namespace

obcd TableDerivativeStep(const obcd& x) {
    const obcd unit = Text("0.000001");
    if (!IsNumber(x) || IsZero(x) || Exponent(x) < 0)
        return unit;
    obcd magnitude = IsNegative(x) ? Sub(Num(0), x) : x;
    return Mul(magnitude, unit);
}

TableEvaluation::TableEvaluation(GraphFunction* f) : function(f), flats(std::make_unique<Flats>()) {
    int code = 0;
    flats->first.reset(ToFlat(f->text, &code));
    if (!flats->first) {
        error = code;
        return;
    }
    if ((f->kindFlags & (GK_T | GK_PARAMETRIC)) == (GK_T | GK_PARAMETRIC)) {
        flats->second.reset(ToFlat(f->text2, &code));
        if (!flats->second)
            error = code;
    }
}

TableEvaluation::~TableEvaluation() = default;

// out[0] the value (y, x or r), out[1] x, out[2] y of the point.
int TableEvaluation::Value(const obcd& at, obcd* out) {
    obcd t = at;
    if (function->kindFlags & GK_T) {
        obcd r{};
        if (int e = function->XtYtr(out[1], out[2], r, t, 0, flats->first.get(), flats->second.get()))
            return e;
        out[0] = (function->kindFlags & GK_PARAMETRIC) ? out[1] : r;
        return 0;
    }
    if (int e = function->XY(out[0], t, 0, flats->first.get()))
        return e;
    return 0;
}

int TableEvaluation::Row(const obcd& x, int width, obcd* out) {
    if (error)
        return error;
    obcd here[3]{};
    if (int e = Value(x, here))
        return e;
    const bool parametric = (function->kindFlags & GK_T) && (function->kindFlags & GK_PARAMETRIC);
    const bool polar = (function->kindFlags & GK_T) && !parametric;
    out[0] = parametric ? here[1] : here[0];
    int n = 1;
    if (parametric)
        out[n++] = here[2];
    if (width <= n)
        return 0;
    // Central differences about x.
    const obcd h = TableDerivativeStep(x);
    obcd below[3]{}, above[3]{};
    if (int e = Value(Sub(x, h), below))
        return e;
    if (int e = Value(Add(x, h), above))
        return e;
    const obcd run = Add(h, h);
    if (parametric) {
        const obcd dx = Slope(below[1], above[1], run);
        const obcd dy = Slope(below[2], above[2], run);
        out[2] = dx;
        out[3] = dy;
        out[4] = Numbers({&dx, &dy}) && !IsZero(dx) ? Round(Div(dy, dx)) : Undefined();
        return 0;
    }
    out[1] = Slope(below[0], above[0], run);
    if (polar)
        out[2] = Slope(below[2], above[2], Sub(above[1], below[1]));
    return 0;
}
