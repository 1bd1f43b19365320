/*
 * Finds the names under which numbered function nodes are printed. Such a node carries small
 * numeric selectors as its leading operands; these pick an entry from fixed tables, and a selector
 * that is not a number or has no entry yields no name. The record made for a financial call can
 * then be handed to a second function, which settles by name how its arguments are shown.
 */
#include "cas/commands/PrintedNames.h"

#include <cstring>

#include "cas/algebra/Builders.h"
#include "cas/kernel/Nodes.h"

namespace {

// The position is the selector value, so entries must not be reordered, and the range test in
// alg_ifunc_name has to follow the length.
const char* const kIFuncNames[] = {"iMod", "iGcd", "iLcm", "isPrime", "randNorm", "randBin", "ncrln", "compToRect"};

// Indexed by the function number of group 98; its length of 16 is repeated in alg_fincalc_name.
const char* const kDistributionNames[] = {
    "chiCDf",      "tCDf",   "fCDf",   "binomialCDf", "poissonCDf", "geoCDf",      "normCDf",     "binomialPDf",
    "normPDf",     "chiPDf", "tPDf",   "fPDf",        "poissonPDf", "geoPDf",      "hypergeoPDf", "hypergeoCDf"};

const char* const kInverseNames[] = {"invChiCDf",     "invTCDf",   "invFCDf",    "invBinomialCDf",
                                     "invPoissonCDf", "invGeoCDf", "invNormCDf", "invHypergeoCDf"};

struct FinancialRow {
    int group;
    // Shorter rows are filled up with null pointers, which the lookup takes as no such function.
    const char* names[5];
};

const FinancialRow kFinancialRows[] = {
    {0, {"simpInt", "simpFV"}},
    {1, {"cmpdN", "cmpdIR", "cmpdPV", "cmpdPmt", "cmpdFV"}},
    {2, {"cashNPV", "cashIRR", "cashPBP", "cashNFV"}},
    {3, {"amortBal", "amortInt", "amortPrn", "amortSumInt", "amortSumPrn"}},
    {4, {"convEff", "convNom"}},
    {5, {"priceCost", "priceSell", "priceMargin"}},
    {16, {"bondPriceDate", "bondYieldDate", "bondPriceTerm", "bondYieldTerm"}},
};

// The 16-bit value of a number leaf; false for anything else. Values past
// 16 bits raise Overflow as alg_number does.
bool pn_selector(const alg_expr_node* n, int* value) {
    if (!n || (n->tag != TAG_INTEGER && n->tag != TAG_REAL)) return false;
    *value = alg_number(n);
    return true;
}

bool pn_is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

} // namespace

const char* alg_ifunc_name(const alg_expr_node* node) {
    int selector = 0;
    // Asks for at least one operand after the selector.
    if (!node || node->count < 2 || !pn_selector(node->first, &selector)) return nullptr;
    if (selector < 0 || selector > 7) return nullptr;
    return kIFuncNames[selector];
}

FinCalcName alg_fincalc_name(const alg_expr_node* node) {
    FinCalcName out{FINCALC_GENERAL, nullptr, 0, 0};
    if (!node || node->count < 3) return out;
    // On failure the kind stays general, though the group may already have been filled in.
    if (!pn_selector(node->first, &out.group) || !pn_selector(alg_operand(node, 2), &out.function)) return out;
    const int f = out.function;
    if (out.group == 98 || out.group == 99) {
        const int size = out.group == 98 ? 16 : 8;
        if (f >= 0 && f < size) {
            out.kind = FINCALC_DISTRIBUTION;
            out.name = out.group == 98 ? kDistributionNames[f] : kInverseNames[f];
        }
        return out;
    }
    // The function number is not consulted for this group.
    if (out.group == 15) {
        out.kind = FINCALC_FINANCIAL;
        out.name = "dayCount";
        return out;
    }
    for (const FinancialRow& row : kFinancialRows) {
        if (row.group != out.group) continue;
        // Group 4 with function 1 gives convNom; function 3 is within the five slots but null, so
        // the call stays general.
        if (f >= 0 && f < 5 && row.names[f]) {
            out.kind = FINCALC_FINANCIAL;
            out.name = row.names[f];
        }
        break;
    }
    return out;
}

FinancialArguments alg_financial_arguments(const FinCalcName& name) {
    // These defaults also serve distribution names, which match none of the tests below. The last
    // field is set for group 2 alone.
    FinancialArguments a{1, 0, true, name.group == 2};
    if (!name.name) return a;
    const char* n = name.name;
    if (pn_is(n, "cashIRR")) a.listShown = false;
    else if (pn_is(n, "cmpdN") || pn_is(n, "priceCost")) a.first = 2;
    else if (pn_is(n, "bondPriceTerm") || pn_is(n, "bondYieldTerm")) a.first = 7;
    else if (pn_is(n, "cmpdIR") || pn_is(n, "priceSell")) a.skipped = 2;
    else if (pn_is(n, "cmpdPV") || pn_is(n, "priceMargin")) a.skipped = 3;
    else if (pn_is(n, "cmpdPmt")) a.skipped = 4;
    else if (pn_is(n, "cmpdFV")) a.skipped = 5;
    else if (pn_is(n, "bondPriceDate") || pn_is(n, "bondYieldDate")) a.skipped = 7;
    return a;
}
