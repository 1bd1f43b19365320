// One table row's values for one function: the function's value (or xt, yt
// or r) and, with the derivative display, its derivatives as the graph's
// trace computes them, evaluated on the function's texts converted once per
// build (parametric and polar derivatives convert theirs), the CAS's
// derivatives taken once per build as well. Undefined points come back as
// undefined values; only a real failure of the evaluator is an error.
#pragma once

#include <memory>

#include "numbers/obcd.h"

class GraphExactDerivative;
class GraphFunction;

class TableEvaluation {
public:
    // Converts f's texts; Error() tells whether that failed.
    explicit TableEvaluation(GraphFunction* f);
    ~TableEvaluation();
    TableEvaluation(const TableEvaluation&) = delete;
    TableEvaluation& operator=(const TableEvaluation&) = delete;

    int Error() const { return error; }
    // Writes width values at v for the variable value x: y (y'), x (x'),
    // xt yt (xt' yt' y') or r (r' y'). 0 or the evaluator's error.
    int Row(const obcd& x, int width, obcd* out);

private:
    struct Flats;
    int Value(const obcd& x, obcd* out);
    const GraphExactDerivative* Exact();
    GraphFunction* function;
    std::unique_ptr<Flats> flats;
    std::unique_ptr<GraphExactDerivative> exact;
    int error = 0;
};

