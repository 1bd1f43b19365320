#include "toolkit/widgets/SliderNumbers.h"

#include <cstdint>

#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"

namespace slidernum {

obcd FromInt(int n) {
    obcd x{};
    Cal_longto_OBC(n, &x);
    return x;
}

obcd Add(obcd a, obcd b) {
    Cal_add_OBC(&a, &b);
    return a;
}

obcd Sub(obcd a, obcd b) {
    Cal_sub_OBC(&a, &b);
    return a;
}

obcd Mul(obcd a, obcd b) {
    Cal_mul_OBC(&a, &b);
    return a;
}

obcd Div(obcd a, obcd b) {
    Cal_div_OBC(&a, &b);
    return a;
}

obcd Abs(obcd x) {
    Cal_abs_OBC(&x);
    return x;
}

obcd Trunc(obcd x) {
    Cal_int_OBC(&x);
    return x;
}

bool IsFinite(const obcd& x) { return obcd_kind(&x) == 0; }

int ToInt(obcd x) {
    int32_t n = 0;
    const uint16_t err = Cal_tolong_OBC(&x, &n);
    if (err == 16) return Less(x, FromInt(0)) ? INT32_MIN : INT32_MAX;
    return err ? 0 : n;
}

bool Less(obcd a, obcd b) { return IsFinite(a) && IsFinite(b) && Cal_relat(&a, &b) == RLT; }
bool Greater(obcd a, obcd b) { return IsFinite(a) && IsFinite(b) && Cal_relat(&a, &b) == RGT; }
bool Equal(obcd a, obcd b) { return Cal_relat(&a, &b) == REQ; }
bool IsZero(obcd x) { return IsFinite(x) && Cal_relat0(&x) == REQ; }

} // namespace slidernum
