// The answers of an inequality solved under a range of its variable,
// ascending and joined where they meet: the members of several periodic
// families come one family after another, and two closed pieces that touch
// (0 < x <= pi/4 and pi/4 <= x < pi from sin(2x) <= 1) are one range.
#pragma once

struct alg_expr_node;

// answers (a list, consumed): each a range of x with numeric ends (a chain
// a < x < b, a single bound, or a point x = v). Returned sorted by lower end
// and with overlapping or touching pieces joined; unchanged when any answer
// has another form or two ends cannot be ordered.
alg_expr_node* alg_join_range_pieces(alg_expr_node* answers, const alg_expr_node* x);
