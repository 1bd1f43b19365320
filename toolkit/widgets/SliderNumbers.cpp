#include "toolkit/widgets/SliderNumbers.h"

#include <cstdint>

#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/format/ObcdOperators.h"

namespace slidernum {

obcd Trunc(obcd x) {
    Cal_int_OBC(&x);
    return x;
}

bool IsFinite(const obcd& x) { return obcd_kind(&x) == 0; }

int ToInt(obcd x) {
    int32_t n = 0;
    const uint16_t err = Cal_tolong_OBC(&x, &n);
    if (err == 16) return Less(x, cast_to_OBCD(0)) ? INT32_MIN : INT32_MAX;
    return err ? 0 : n;
}

bool Less(obcd a, obcd b) { return IsFinite(a) && IsFinite(b) && Cal_relat(&a, &b) == RLT; }
bool Greater(obcd a, obcd b) { return IsFinite(a) && IsFinite(b) && Cal_relat(&a, &b) == RGT; }
bool IsZero(obcd x) { return IsFinite(x) && Cal_relat0(&x) == REQ; }

} // namespace slidernum
