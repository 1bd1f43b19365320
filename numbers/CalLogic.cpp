#include "numbers/CalLogic.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace callogic {

using namespace calframe;

// A nonzero number or an infinity is set.
bool isSet(obcd* x, uint16_t c) { return isInf(c) || equalz(x) != REQ; }

uint16_t logical(obcd* a, obcd* b, bool (*op)(bool, bool)) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (isOther(ca) || isOther(cb)) {
        setUndef(a);
        return 0;
    }
    if (op(isSet(a, ca), isSet(b, cb)))
        setUnit(a, false);
    else
        setZero(a);
    return 0;
}

} // namespace callogic

uint16_t Cal_and_OBC(obcd* a, obcd* b) {
    using namespace callogic;
    return logical(a, b, [](bool x, bool y) { return x && y; });
}
uint16_t Cal_or_OBC(obcd* a, obcd* b) {
    using namespace callogic;
    return logical(a, b, [](bool x, bool y) { return x || y; });
}
uint16_t Cal_xor_OBC(obcd* a, obcd* b) {
    using namespace callogic;
    return logical(a, b, [](bool x, bool y) { return x != y; });
}

uint16_t Cal_not_OBC(obcd* x) {
    using namespace callogic;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isOther(c))
        setUndef(x);
    else if (isSet(x, c))
        setZero(x);
    else
        setUnit(x, false);
    return 0;
}
