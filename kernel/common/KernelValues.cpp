/*
 * Small operations on real and complex values, built on the single-real routines and passing their
 * error numbers on.
 */
#include "kernel/common/KernelValues.h"

#include "numbers/CalArith.h"

uint16_t Cal_werror(cbcd* z) {
    if (uint16_t e = Cal_werror_OBC(&z->re)) return e;
    if (uint16_t e = Cal_werror_OBC(&z->im)) {
        z->re = z->im;
        return e;
    }
    return 0;
}

uint16_t Cal_seti(cbcd* z) {
    Cal_setn_OBC(0, &z->re);
    Cal_setn_OBC(1, &z->im);
    return 0;
}

uint16_t Cal_add_one_OBC(const obcd* x, obcd* out) {
    // x is copied before out is written, so both may point to the same number.
    obcd addend = *x;
    Cal_setn_OBC(1, out);
    return Cal_add_OBC(out, &addend);
}
