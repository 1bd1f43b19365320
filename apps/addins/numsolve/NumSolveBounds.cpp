/*
 * Stores the two default search bounds as system reals, overwriting one that exists and creating
 * one that does not. The first failure ends the loop, so the upper bound may already be set when
 * the lower one fails.
 */
#include "apps/addins/numsolve/NumSolveBounds.h"

#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/SystemReals.h"

namespace {

// 9 x 10^999 with the sign: first digit 9, exponent word 999 + 1000.
obcd bound(bool negative) {
    obcd x = {};
    x.b[0] = 0x09;
    // A negative number carries 0x5000 on top of the exponent word, so 0x1999 becomes 0x6999.
    obcd_setexpword(&x, static_cast<uint16_t>(negative ? 0x6999 : 0x1999));
    return x;
}

} // namespace

int InitNumSolve() {
    const struct {
        const char* name;
        bool negative;
    } kBounds[] = {{"SolveUpr", false}, {"SolveLwr", true}};
    for (const auto& b : kBounds) {
        const obcd value = bound(b.negative);
        const bool exists = BMCSSearchVariable("system", b.name, nullptr, nullptr, nullptr, nullptr) == 0;
        if (const int e = exists ? WriteSystemRealData(b.name, &value) : CreateSystemReal(b.name, &value)) {
            ErrWin(4, 0);
            return e;
        }
    }
    return 0;
}
