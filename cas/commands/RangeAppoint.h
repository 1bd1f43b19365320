// rangeAppoint(solutions, low, high) (tag 214): the solutions whose values
// lie between the bounds, a periodic family (a constn parameter) listed
// member by member over fewer than 100 integers.
#pragma once

#include <functional>

struct alg_expr_node;

// Handler of tag 214; node consumed. The solutions (equations x = value in
// one variable, or plain values) between the bounds, given in either order
// and included: sorted, each value once (an exact value rather than an
// equal decimal), followed by those that cannot be placed; a list of
// equations in several variables unchanged. Error 18 when none is left, 43
// for a list or bounds it cannot read, 45 for a wrong operand count.
alg_expr_node* alg_rangeapp_main(alg_expr_node* node);
// The with-operator's range step: solutions e holding constn under an and
// of two inequalities on their variable, one a lower and one an upper
// bound (whatever their order and the side x stands on). The members in
// range, a strict bound leaving out a solution equal to it; error 18 when
// none is left. Null when the step does not apply. Arguments borrowed.
alg_expr_node* alg_rangeapp_with_condition(const alg_expr_node* e, const alg_expr_node* condition);
// The same step for a periodic range of x (an and of a lower and an upper
// bound, or a chain, both ends linear in one constn parameter) under such a
// condition with numeric bounds: the members' ranges cut to the condition,
// in order (one range as it stands, several in a list, x = v where a range
// closes to a point); error 18 when none meets it. Null when the step does
// not apply. Arguments borrowed.
alg_expr_node* alg_rangeapp_interval_with_condition(const alg_expr_node* e, const alg_expr_node* condition);
// The members of a periodic family (a value holding one constn parameter,
// linear in it) for the integers from one below to one above where the
// family meets lo and hi (either order): each evaluated and handed to
// take, which owns it. 1 when members were handed over, 2 when more than
// maxCount integers lie between (none handed over), 0 when the family
// cannot be placed (not linear, more parameters, a bound it cannot be
// solved for). The family is borrowed.
int alg_family_members(const alg_expr_node* family, double lo, double hi, int maxCount,
                       const std::function<void(alg_expr_node*)>& take);
