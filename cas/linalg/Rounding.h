// fRound(x, n) and sRound(x, n): x rounded half away from zero to n
// decimal places or n significant digits (n from 0 to 9), on the exact
// value (a decimal is made exact first, so no decimal rounding error
// enters) and on the real and imaginary parts apart. Lists go element by
// element and equations side by side; symbolic arguments stay as
// fRound and sRound nodes. Each handler consumes its command node.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_fround_main(alg_expr_node* node);
alg_expr_node* alg_sround_main(alg_expr_node* node);
