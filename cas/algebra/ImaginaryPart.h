// The imaginary part of an expression, as far as the rules built so far can
// tell it.
#pragma once

struct alg_expr_node;

// t consumed. Real numbers and trees free of complex numbers and of the
// imaginary unit (with real variables, or none) give 0; a complex number its
// imaginary part; sums part by part; a product of real factors and one
// complex number the scaled part. Anything else comes back as im(t) (tag 172).
alg_expr_node* alg_im(alg_expr_node* t);
