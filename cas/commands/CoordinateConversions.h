// toPol, toRect, toCyl and toSph: 2- and 3-component vectors (one row or
// one column) between rectangular, polar, cylindrical and spherical form.
// Angle components are one-operand ∠ markers and follow the angle unit.
#pragma once

struct alg_expr_node;

// Handlers (node consumed): the converted vector of the input's shape, or
// with an index (1-3) that one component. Errors: 43 for a first operand
// that is no matrix or an index that is a relation, list or matrix; 9 for
// a shape the command does not take; 16 for malformed polar input or an
// index out of range; 16 (complex mode) or 17 for a non-real component.
alg_expr_node* alg_to_pol(alg_expr_node* node);
alg_expr_node* alg_to_rect(alg_expr_node* node);
alg_expr_node* alg_to_cyl(alg_expr_node* node);
alg_expr_node* alg_to_sph(alg_expr_node* node);

// The angle of the point (x, y) in the angle unit, within (-180°, 180°];
// const(n) for the origin. Arguments borrowed.
alg_expr_node* alg_make_1st_angle(const alg_expr_node* x, const alg_expr_node* y);
// Polar [r, ∠θ] made rectangular in place: 0 done (also when already
// rectangular), 1 malformed, 2 a non-real component.
int alg_to_rect2(alg_expr_node** a, alg_expr_node** b);
// Cylindrical [r, ∠θ, z] or spherical [ρ, ∠θ, ∠φ] made rectangular in
// place, with the same answers.
int alg_to_rect3(alg_expr_node** a, alg_expr_node** b, alg_expr_node** c);
