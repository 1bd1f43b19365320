// The polar-angle marker (tag 188): r∠θ, written ∠(r,θ), is the complex
// number r·e^(iθ) with θ in the angle unit; ∠θ alone is the angle component
// of a vector.
#pragma once

struct alg_expr_node;

// Parse-time check: a two-operand marker asks for the polar output form
// (complex_r_theta_mode 1, unless arg, re or im asked for none); a
// one-operand marker outside a matrix becomes error 43. Returns the tree.
alg_expr_node* alg_asym_check(alg_expr_node* tree);

// Evaluation handler of tag 188 (node consumed, operands evaluated): r∠θ
// becomes r·e^(iθ); a one-operand marker stays. A matrix operand or a
// complex r or θ gives error 43, a non-real value outside complex mode
// error 17.
alg_expr_node* alg_asym_main(alg_expr_node* node);
