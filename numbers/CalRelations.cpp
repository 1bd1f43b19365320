#include "numbers/CalRelations.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace calrelations {

using namespace calframe;

// Order of two values that are numbers or infinities, with
// -inf < every number < +inf. Two equal infinities have no relation.
uint16_t orderOf(obcd* a, uint16_t ca, obcd* b, uint16_t cb, bool equalityOnly) {
    if (ca == CNUM && cb == CNUM)
        return equalityOnly ? equal(a, b) : comp(a, b);
    if (ca == cb)
        return RNONE;
    const auto rank = [](uint16_t c) { return c == CINFM ? -1 : c == CINFP ? 1 : 0; };
    if (equalityOnly)
        return RNE;
    return rank(ca) < rank(cb) ? RLT : RGT;
}

// When no relation exists: undefined if either side is undefined or both are
// the same infinity, else a logical value took part (error 32).
void noRelation(obcd* a, uint16_t ca, uint16_t cb) {
    if (ca == CUNDEF || cb == CUNDEF || (isOrdered(ca) && isOrdered(cb)))
        Cal_setundef_OBC(a);
    else
        Cal_seterr_OBC(CALERR_LOGICAL, a);
}

uint16_t relation(obcd* a, obcd* b, bool equalityOnly) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return RNONE;
    if (isOrdered(ca) && isOrdered(cb)) {
        const uint16_t r = orderOf(a, ca, b, cb, equalityOnly);
        if (r == RNONE)
            Cal_setundef_OBC(a);
        return r;
    }
    noRelation(a, ca, cb);
    return RNONE;
}

uint16_t relationToZero(obcd* x, bool equalityOnly) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return RNONE;
    if (c == CTRUE || c == CFALSE) {
        Cal_seterr_OBC(CALERR_LOGICAL, x);
        return RNONE;
    }
    if (isInf(c))
        return equalityOnly ? RNE : c == CINFP ? RGT : RLT;
    if (c == CNUM)
        return equalityOnly ? equalz(x) : compz(x);
    Cal_setundef_OBC(x);
    return RNONE;
}

// The comparisons with a logical result: `holds` tells whether the relation
// code satisfies the operator.
uint16_t logicalRelation(obcd* a, obcd* b, bool equalityOnly, bool (*holds)(uint16_t)) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (isOrdered(ca) && isOrdered(cb)) {
        const uint16_t r = orderOf(a, ca, b, cb, equalityOnly);
        if (r == RNONE)
            Cal_setundef_OBC(a);
        else if (holds(r))
            Cal_settrue_OBC(a);
        else
            Cal_setfalse_OBC(a);
        return 0;
    }
    if (ca == CUNDEF || cb == CUNDEF) {
        Cal_setundef_OBC(a);
        return 0;
    }
    return Cal_seterr_OBC(CALERR_LOGICAL, a);
}

} // namespace calrelations

uint16_t Cal_relat(obcd* a, obcd* b) { return calrelations::relation(a, b, false); }
uint16_t Cal_relateq(obcd* a, obcd* b) { return calrelations::relation(a, b, true); }
uint16_t Cal_relat0(obcd* x) { return calrelations::relationToZero(x, false); }
uint16_t Cal_relateq0(obcd* x) { return calrelations::relationToZero(x, true); }

uint16_t Cal_req_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, true, [](uint16_t r) { return r == REQ; });
}
uint16_t Cal_rne_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, true, [](uint16_t r) { return r != REQ; });
}
uint16_t Cal_rlt_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, false, [](uint16_t r) { return r == RLT; });
}
uint16_t Cal_rgt_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, false, [](uint16_t r) { return r == RGT; });
}
uint16_t Cal_rle_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, false, [](uint16_t r) { return (r & (REQ | RLT)) != 0; });
}
uint16_t Cal_rge_OBC(obcd* a, obcd* b) {
    using namespace calrelations;
    return logicalRelation(a, b, false, [](uint16_t r) { return (r & (REQ | RGT)) != 0; });
}
