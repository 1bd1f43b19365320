// The command names under which the CAS's grouped function nodes print: the
// integer and random functions held as one iFunc node (tag 235) with a
// selector, and the distribution and financial functions held as one
// finCalc node (tag 239) with two selectors. The 2D converters use the same
// tables.
#pragma once

struct alg_expr_node;

// Name of an iFunc node by its selector, or null (general form).
const char* alg_ifunc_name(const alg_expr_node* node);

enum FinCalcKind { FINCALC_GENERAL = 0, FINCALC_DISTRIBUTION = 1, FINCALC_FINANCIAL = 2 };

struct FinCalcName {
    FinCalcKind kind;
    const char* name;  // null for the general form
    int group;         // first selector
    int function;      // second selector
};

// Name of a finCalc node by its two selectors.
FinCalcName alg_fincalc_name(const alg_expr_node* node);

// Which elements of the financial argument list (operand 3, counted from 1)
// the printed call of `name` shows: from `first` on, `skipped` left out (0:
// none); `listShown` is 0 for cashIRR, which shows only its cash flows.
struct FinancialArguments {
    int first;
    int skipped;
    bool listShown;
    bool cashFlows;  // operand 4 follows
};
FinancialArguments alg_financial_arguments(const FinCalcName& name);
