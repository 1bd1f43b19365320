// Evaluation of caller-owned trees through the whole CAS: plain evaluation,
// and the value at a BCD point (the route the fast evaluator falls back to).
// Each call is guarded and leaves the CAS heap reset; no CAS error escapes
// at the top level, and inside another guarded calculation it is raised
// again there.
#pragma once

#include "cas/kernel/ExternCopy.h"
#include "numbers/obcd.h"

struct alg_expr_node;

// A copy of tree evaluated, in memory from alloc; on an error the error
// node of its code (also from alloc). Null for null.
alg_expr_node* extern_evaluate(const alg_expr_node* tree, extern_alloc_fn alloc);

// tree at var = value (var a symbol), approximated. Failures give error
// value 4 or the undefined value; code (may be null) receives why: the
// code of an error result (251 reported as 14), or of a result that is no
// number.
obcd extern_eval_at_OBCD_werr(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int* code);
obcd extern_eval_at_OBCD(const alg_expr_node* tree, const alg_expr_node* var, obcd value);
// For graphing: decimal calculation for the call; with graph set, real
// results (set-up flag 3 reads 1, complex results off) for the call. The
// main-memory redraw flags are kept.
obcd extern_graph_at_OBCD_werr(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph,
                               int* code);
obcd extern_graph_at_OBCD(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph);
// The geometry application's: geometry graphing on for the call, no verify
// flag, no code.
obcd extern_eval_at_OBCD_for_geometry(const alg_expr_node* tree, const alg_expr_node* var, obcd value);
obcd extern_graph_at_OBCD_for_geometry(const alg_expr_node* tree, const alg_expr_node* var, obcd value, int graph);
