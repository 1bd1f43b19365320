/*
 * Turns z into its angle, zeroing the imaginary part even after an error.
 */
#include "numbers/CalArg.h"

#include "numbers/CalAtan2.h"

uint16_t Cal_arg_CMP(cbcd* z, int unit) {
    const uint16_t rc = Cal_atan2_OBC(&z->re, &z->im, unit);
    Cal_setn_OBC(0, &z->im);
    return rc;
}
