#include "apps/table/TableEvaluation.h"

#include <cstdlib>
#include <memory>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphExactDerivative.h"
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

} // namespace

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

// The CAS is asked for the formula's derivatives once per build, at the
// first row that shows them.
const GraphExactDerivative* TableEvaluation::Exact() {
    if (!exact)
        exact = std::make_unique<GraphExactDerivative>(*function);
    return exact.get();
}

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
    // The derivatives are the graph's, so that the table and the trace show
    // the same numbers at the same point.
    _COORD_ rec{};
    rec.itemFlags = function->kindFlags;
    if (parametric || polar) {
        rec.t = x;
        rec.x = here[1];
        rec.y = here[2];
        rec.r = here[0];
        if (parametric) {
            const int e = function->CalcDerivativeT(rec, 0, 0, Exact());
            out[2] = rec.deriv2;
            out[3] = rec.deriv3;
            out[4] = rec.slope;
            return e;
        }
        const int e = function->CalcDerivative0(rec, 0, 0, Exact());
        out[1] = rec.deriv2;
        out[2] = rec.slope;
        return e;
    }
    // x=f(y) shows dx/dy, the reciprocal of the slope, which is left alone
    // where the point has no real value.
    const bool ofY = (function->kindFlags & GK_Y) != 0;
    (ofY ? rec.y : rec.x) = x;
    (ofY ? rec.x : rec.y) = here[0];
    rec.reciprocalSlope = Undefined();
    const int e = function->CalcDerivativeXY(rec, 0, flats->first.get(), Exact());
    out[1] = ofY && !IsError(rec.slope) ? rec.reciprocalSlope : rec.slope;
    return e;
}
