// Decimal values of sin, cos and tan at a rational multiple of pi, the form
// every angle in degrees or grads takes inside the CAS.
#pragma once

#include <cstdint>

struct alg_expr_node;

// The approximated value of the function `tag` (TAG_SIN, TAG_COS, TAG_TAN)
// at `arg` when arg is pi or an integer or rational multiple of it, as a
// real node; null when arg has another shape or the value is no finite
// number (a pole of the tangent), for the ordinary approximation to handle.
alg_expr_node* alg_trig_of_pi_multiple(uint8_t tag, const alg_expr_node* arg);
