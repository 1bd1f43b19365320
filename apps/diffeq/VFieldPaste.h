// Text pasted or dropped into a differential-equation graph becomes graph
// content: an equation written with primes becomes the equations of its
// field kind (first order a slope field, the pair x' = ..., y' = ... a phase
// plane, second and third order a first-order system), a list the n-th
// order equations, y = f(x) a function graph object, a matrix initial
// conditions and any other expression the slope field's equation.
//
// Pasted text is never allowed to act: a text holding an assignment or a
// call of a user function or program is refused before anything is
// evaluated, so a paste can neither change variables nor run code.
#pragma once

struct alg_expr_node;
class VFieldGraph;

// Replaces every primed symbol of t by its temporary symbol (y' dy2, y''
// dy3, y''' dy4), recording the highest order and its base symbol (taken
// out of t). CAS heap; t consumed.
alg_expr_node* ReplaceDerivatives(alg_expr_node* t, int& order, alg_expr_node*& base);
// The conversion of one tree (CAS heap, consumed): the list of right-hand
// sides of the first-order system and its kind (1 slope field, 0 n-th
// order, 2 phase plane), or the tree itself with kind -1.
alg_expr_node* ConvertPastedExpression(alg_expr_node* p, void* kind);
// Stores what text makes in the graph; true when anything was stored.
bool PasteIntoVFieldGraph(VFieldGraph& graph, const char* text);
