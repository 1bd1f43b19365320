// Commands for working on an equation or inequality step by step: swap its
// sides, take one side, move everything to the left, put stored values in,
// substitute a solved variable, split an absolute value into cases, join two
// relations, exchange two variables; with piecewise, the graph point tests
// and strToExp. Each handler takes its node (operands evaluated) by
// ownership and returns the result; refusals are error nodes.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

alg_expr_node* alg_exchange_main(alg_expr_node* node);    // exchange
alg_expr_node* alg_get_left_main(alg_expr_node* node);    // getLeft
alg_expr_node* alg_get_right_main(alg_expr_node* node);   // getRight
alg_expr_node* alg_abs_expand_main(alg_expr_node* node);  // absExpand
// One relation with an absolute value or square root side split into its
// cases joined by and/or; relation consumed.
alg_expr_node* alg_abs_expand(alg_expr_node* relation);
alg_expr_node* alg_and_connect_main(alg_expr_node* node);  // andConnect
alg_expr_node* alg_arrange_main(alg_expr_node* node);      // arrange
alg_expr_node* alg_replace_main(alg_expr_node* node);      // replace
alg_expr_node* alg_rewrite_main(alg_expr_node* node);      // rewrite
alg_expr_node* alg_eliminate_main(alg_expr_node* node);    // eliminate
alg_expr_node* alg_invert_main(alg_expr_node* node);       // invert
alg_expr_node* alg_piecewise_main(alg_expr_node* node);    // piecewise
alg_expr_node* alg_plottest_main(alg_expr_node* node);     // plotTest
alg_expr_node* alg_pxltest_main(alg_expr_node* node);      // pxlTest
alg_expr_node* alg_str2exp_main(alg_expr_node* node);      // strToExp
// The substitution node: the equations name = value (the operands of
// equations, which is consumed) put into expression in turn.
alg_expr_node* alg_substitute_top(alg_expr_node* expression, alg_expr_node* equations);
alg_expr_node* alg_substitution_main(alg_expr_node* node);

// The graph window's point and pixel tests as the graph application
// installs them: 0 or 1 for an unset or set point, 2..7 the colour of a set
// pixel, -1 without a graph window, anything else outside the view window.
// Until installed both answer -1.
using alg_point_test_fn = int (*)(const obcd& x, const obcd& y);
using alg_pixel_test_fn = int (*)(int column, int row);
void alg_set_graph_point_tests(alg_point_test_fn plot, alg_pixel_test_fn pixel);
