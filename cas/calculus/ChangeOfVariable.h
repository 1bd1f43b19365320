// Changes of variable the general substitution search misses, tried by the
// integral command once the search has found nothing: integrands that are
// functions of a power x^n only (times x^(n-1)), or of exponentials
// B^(c*x+d) of one base only, or of roots of x, and constant bases raised
// to multiples of ln(x). Each rewrite is exact; the antiderivative found through it is
// still checked against the integrand before it is taken.
#pragma once

struct alg_expr_node;

// f (borrowed) with every B^(k*ln(x)), B and k free of x, written as
// x^(k*ln(B)); null when f holds none.
alg_expr_node* alg_log_exponents_as_powers(const alg_expr_node* f, const alg_expr_node* x);

// f dx written as g dt with t = x^n, n >= 2 the largest integer for which
// x*f is a function of x^n: g (new) is returned and x^n stored in *u.
// Null (and *u null) when x*f holds x other than through integer powers
// sharing such an n.
alg_expr_node* alg_monomial_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                         alg_expr_node** u);

// f dx written as g dt with t = B^(k*x), when x occurs in f only in
// exponents c*x+d of one base B free of x, each c an integer multiple of
// k: g (new) is returned and B^(k*x) stored in *u. Null (and *u null)
// otherwise.
alg_expr_node* alg_exponential_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                            alg_expr_node** u);

// f dx written as g dt with t = x^(1/d), d the common denominator of the
// fractional exponents of the powers of x in f: every x^(p/q) becomes the
// whole power t^(p*d/q) and x becomes t^d. g (new) is returned and
// x^(1/d) stored in *u. Where f holds no such power, the same with the
// powers of one linear L = a*x + b, t = L^(1/d) and x = (t^d - b)/a. Null
// (and *u null) when f holds neither.
alg_expr_node* alg_fractional_power_substitution(const alg_expr_node* f, const alg_expr_node* x,
                                                 const alg_expr_node* t, alg_expr_node** u);

// f dx written as g dt with t = Q^(1/d) for the powers of one quotient Q =
// (a*x + b)/(c*x + e) of linear polynomials (c other than 0), d the common
// denominator of their exponents: every Q^(p/q) becomes t^(p*d/q) and x
// becomes (b - e*t^d)/(c*t^d - a). g (new) is returned and Q^(1/d) stored
// in *u; null (and *u null) when f holds no such power.
alg_expr_node* alg_linear_fraction_root_substitution(const alg_expr_node* f, const alg_expr_node* x,
                                                     const alg_expr_node* t, alg_expr_node** u);

// Finds the antiderivative of a rewritten integrand (both borrowed); null
// when it finds none.
using alg_antiderivative_fn = alg_expr_node* (*)(const alg_expr_node* f, const alg_expr_node* x);

// The antiderivative of f (borrowed) in x through the rewrites above, the
// rewritten integrand handed to antiderivative and the answer brought back
// to x; it must pass the check against f. After t = B^(k*x), an integrand
// in t it finds nothing for gives up powers of t shared by a radicand's
// terms and takes the roots of a linear radicand to a new variable. Null
// when no rewrite gives one.
alg_expr_node* alg_integrate_by_change_of_variable(const alg_expr_node* f, const alg_expr_node* x,
                                                   alg_antiderivative_fn antiderivative);

// f dx written as g dt with t = sqrt(L), L = c + d*x, when a root of L
// lies inside the radicand of another root, no other linear radicand
// occurs and c or d holds a symbol: every L^(k/2) becomes t^k and x
// becomes (t^2 - c)/d. g (new) is returned and sqrt(L) stored in *u; null
// (and *u null) otherwise.
alg_expr_node* alg_linear_root_substitution(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* t,
                                            alg_expr_node** u);

// The antiderivative of f through that change of variable, checked against
// f; null when it does not apply or finds nothing.
alg_expr_node* alg_integrate_by_linear_root(const alg_expr_node* f, const alg_expr_node* x,
                                            alg_antiderivative_fn antiderivative);

// The antiderivative of f through t = Q^(1/d) above, in x or after t =
// B^(k*x) (sqrt((e^x+1)/(e^x-1))), checked against f; null when it does not
// apply or finds nothing. Tried after every other change of variable.
alg_expr_node* alg_integrate_by_linear_fraction_root(const alg_expr_node* f, const alg_expr_node* x,
                                                     alg_antiderivative_fn antiderivative);
