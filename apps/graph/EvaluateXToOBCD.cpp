/*
 * Takes a calculator text through three stages, intermediate text, flat expression and graph_calc,
 * and turns the error code of the first stage that fails into the returned value.
 */
#include "apps/graph/EvaluateXToOBCD.h"

#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"

obcd EvaluateXToOBCD(const QDString& text, const obcd& x, int* status) {
    int code = 0;
    obcd result{};
    const QDString inter = ConvertToInterMediate(text, &code);
    if (code != 0) {
        result = graphbcd::ErrorValue(static_cast<uint16_t>(code));
    } else {
        // The expression is allocated with the malloc passed in here, hence the free below. It
        // runs after a failed evaluation too, and free accepts null.
        unsigned char* flat = extern_str_to_flat(inter.Text(), std::malloc, &code);
        if (!flat && code == 0)
            code = 2; // nothing readable, though the converter accepted it
        if (code != 0) {
            result = graphbcd::ErrorValue(static_cast<uint16_t>(code));
        } else {
            // result serves both ways: it carries x into graph_calc and the function value out.
            result = x;
            code = graph_calc(flat, "x", &result, 1, 0);
            if (code != 0)
                result = graphbcd::ErrorValue(static_cast<uint16_t>(code));
        }
        std::free(flat);
    }
    if (status)
        *status = code;
    return result;
}

obcd EvaluateToOBCD(const QDString& text, int* status) {
    return EvaluateXToOBCD(text, graphbcd::Num(0), status);
}
