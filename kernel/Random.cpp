/*
 * Validates a seed for the random generator and stores it together with a restarted state. Both
 * entries end in the same writer, which stores the seed first and the state only once that has
 * succeeded.
 */
#include "kernel/Random.h"

#include "core/storage/ClibVariables.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/obcd.h"

namespace {

int writeSeeds(const obcd& seed) {
    char folder[9] = "system";
    char seedName[9] = "\xE4\xCD";
    char stateName[9] = "\xE4\xCE";
    obcd state{};
    Cal_setn_OBC(1, &state);
    Cal_minus_OBC(&state);
    if (ClibWriteValOBCD(folder, seedName, &seed)) return 4;
    if (ClibWriteValOBCD(folder, stateName, &state)) return 4;
    return 0;
}

} // namespace

int Cal_RandSeed(obcd* n) {
    obcd nine{};
    Cal_setn_OBC(9, &nine);
    // A copy, since taking the fraction works in place: 3.5 leaves 0.5 here and is refused with 8,
    // while 3 leaves 0 and is stored.
    obcd fraction = *n;
    const bool number = Cal_jdata_OBC(n) == CNUM;
    if (!number || Cal_relat0(n) == RLT || Cal_relat(n, &nine) == RGT || Cal_frac_OBC(&fraction) ||
        Cal_relateq0(&fraction) != REQ) {
        Cal_seterr_OBC(8, n);
        return 8;
    }
    return writeSeeds(*n);
}

int Cal_Inintial() {
    obcd zero{};
    return writeSeeds(zero);
}
