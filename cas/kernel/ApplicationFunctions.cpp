// Application functions (distributions, financial and integer functions):
// known by name and by 2-byte code, rewritten into finCalc (tag 239) and
// iFunc (tag 235) nodes with a group and sub-function number.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "cas/calculus/TagFromInternal.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Vocabulary.h"

namespace {

// The rule decides two things: how app_rewrite completes the operands, and which tag app_tag
// returns. IntegerMod and Integer give iFunc nodes, the other rules finCalc nodes. A new iFunc
// rule must therefore be added to the tests in both functions.
enum class AppRule : uint8_t {
    AsGiven,
    NormCdf,     // 2 args: 1 and 0 appended; 3: 0 appended
    NormPdf,     // 1 arg: 1 and 0 appended; 2: 0 appended
    InvNorm,     // 1: 1 appended; 2: 0 appended; 3: "L" in front
    Compound,    // padded with 1 to 6, then 0 inserted at the sub number
    Cash,        // {first}, second
    CashIrr,     // {0}, argument
    Amortize,    // padded with 1 to 7
    Price,       // 0 inserted at the sub number
    BondDate,    // 1 inserted after the sixth
    BondTerm,    // 1, 1, 1999, 1, 1, 2000 in front
    IntegerMod,  // iFunc; the first argument made inert
    Integer,     // iFunc
};

// The name is compared with text whose capitals have been lowered, so an entry written with a
// capital letter would not be found.
struct AppFunction {
    const char* name;  // small letters
    uint16_t code;
    uint8_t group;     // finCalc group (unused for iFunc)
    uint8_t sub;
    AppRule rule;
    uint8_t minArgs;   // counts checked for calls by name
    uint8_t maxArgs;
};

// As maxArgs this switches the upper count check off; minArgs is still compared.
constexpr uint8_t kAny = 255;

// For the Compound and Price rules sub is also the zero-based place where the 0 is inserted, so
// renumbering such an entry moves its placeholder too. Equal group and sub pairs, as for simpint
// and imod, are told apart by the tag.
const AppFunction kAppFunctions[] = {
    {"chicdf", 0xE0CE, 98, 0, AppRule::AsGiven, 0, kAny},
    {"tcdf", 0xE0D6, 98, 1, AppRule::AsGiven, 0, kAny},
    {"fcdf", 0xE0D0, 98, 2, AppRule::AsGiven, 0, kAny},
    {"binomialcdf", 0xE0CC, 98, 3, AppRule::AsGiven, 0, kAny},
    {"poissoncdf", 0xE0D4, 98, 4, AppRule::AsGiven, 0, kAny},
    {"geocdf", 0xE0D2, 98, 5, AppRule::AsGiven, 0, kAny},
    {"normcdf", 0xE0CA, 98, 6, AppRule::NormCdf, 0, kAny},
    {"binomialpdf", 0xE0CB, 98, 7, AppRule::AsGiven, 0, kAny},
    {"normpdf", 0xE0C9, 98, 8, AppRule::NormPdf, 0, kAny},
    {"chipdf", 0xE0CD, 98, 9, AppRule::AsGiven, 0, kAny},
    {"tpdf", 0xE0D5, 98, 10, AppRule::AsGiven, 0, kAny},
    {"fpdf", 0xE0CF, 98, 11, AppRule::AsGiven, 0, kAny},
    {"poissonpdf", 0xE0D3, 98, 12, AppRule::AsGiven, 0, kAny},
    {"geopdf", 0xE0D1, 98, 13, AppRule::AsGiven, 0, kAny},
    {"hypergeopdf", 0xE0E5, 98, 14, AppRule::AsGiven, 0, kAny},
    {"hypergeocdf", 0xE0E6, 98, 15, AppRule::AsGiven, 0, kAny},
    {"invchicdf", 0xE0D8, 99, 0, AppRule::AsGiven, 0, kAny},
    {"invtcdf", 0xE0DA, 99, 1, AppRule::AsGiven, 0, kAny},
    {"invfcdf", 0xE0D9, 99, 2, AppRule::AsGiven, 0, kAny},
    {"invbinomialcdf", 0xE0DB, 99, 3, AppRule::AsGiven, 0, kAny},
    {"invpoissoncdf", 0xE0DC, 99, 4, AppRule::AsGiven, 0, kAny},
    {"invgeocdf", 0xE0DD, 99, 5, AppRule::AsGiven, 0, kAny},
    {"invnormcdf", 0xE0D7, 99, 6, AppRule::InvNorm, 0, kAny},
    {"invhypergeocdf", 0xE0E7, 99, 7, AppRule::AsGiven, 0, kAny},
    {"simpint", 0xE120, 0, 0, AppRule::AsGiven, 3, 3},
    {"simpfv", 0xE121, 0, 1, AppRule::AsGiven, 3, 3},
    {"cmpdn", 0xE122, 1, 0, AppRule::Compound, 4, 6},
    {"cmpdir", 0xE123, 1, 1, AppRule::Compound, 4, 6},
    {"cmpdpv", 0xE124, 1, 2, AppRule::Compound, 4, 6},
    {"cmpdpmt", 0xE125, 1, 3, AppRule::Compound, 4, 6},
    {"cmpdfv", 0xE126, 1, 4, AppRule::Compound, 4, 6},
    {"cashnpv", 0xE127, 2, 0, AppRule::Cash, 2, 2},
    {"cashirr", 0xE128, 2, 1, AppRule::CashIrr, 1, 1},
    {"cashpbp", 0xE129, 2, 2, AppRule::Cash, 2, 2},
    {"cashnfv", 0xE12A, 2, 3, AppRule::Cash, 2, 2},
    {"amortbal", 0xE12B, 3, 0, AppRule::Amortize, 5, 7},
    {"amortint", 0xE12C, 3, 1, AppRule::Amortize, 5, 7},
    {"amortprn", 0xE12D, 3, 2, AppRule::Amortize, 5, 7},
    {"amortsumint", 0xE12E, 3, 3, AppRule::Amortize, 5, 7},
    {"amortsumprn", 0xE12F, 3, 4, AppRule::Amortize, 5, 7},
    {"conveff", 0xE130, 4, 0, AppRule::AsGiven, 2, 2},
    {"convnom", 0xE131, 4, 1, AppRule::AsGiven, 2, 2},
    {"pricecost", 0xE132, 5, 0, AppRule::Price, 2, 2},
    {"pricesell", 0xE133, 5, 1, AppRule::Price, 2, 2},
    {"pricemargin", 0xE134, 5, 2, AppRule::Price, 2, 2},
    {"daycount", 0xE135, 15, 0, AppRule::AsGiven, 6, 6},
    {"bondpricedate", 0xE136, 16, 0, AppRule::BondDate, 9, 9},
    {"bondyielddate", 0xE137, 16, 1, AppRule::BondDate, 9, 9},
    {"bondpriceterm", 0xE138, 16, 2, AppRule::BondTerm, 4, 4},
    {"bondyieldterm", 0xE139, 16, 3, AppRule::BondTerm, 4, 4},
    {"imod", 0xE0DE, 0, 0, AppRule::IntegerMod, 0, kAny},
    {"igcd", 0xE0DF, 0, 1, AppRule::Integer, 0, kAny},
    {"ilcm", 0xE0E0, 0, 2, AppRule::Integer, 0, kAny},
    {"isprime", 0xE0E1, 0, 3, AppRule::Integer, 0, kAny},
    {"randnorm", 0xE0E3, 0, 4, AppRule::Integer, 0, kAny},
    {"randbin", 0xE0E4, 0, 5, AppRule::Integer, 0, kAny},
    {"ncrln", 0xE0E8, 0, 6, AppRule::Integer, 0, kAny},
    {"comptorect", 0xE0E9, 0, 7, AppRule::Integer, 0, kAny},
};

const AppFunction* app_by_name(const char* lower) {
    for (const AppFunction& f : kAppFunctions)
        if (std::strcmp(f.name, lower) == 0) return &f;
    return nullptr;
}

// Only the low 16 bits of the code count, so 0x1E0CE finds the same entry as 0xE0CE. The result
// points into the constant table and must not be freed.
const AppFunction* app_by_code(unsigned code) {
    // The parser asks for every command it reads: the codes of the table's
    // range answer from an index made once (a code's first entry wins), any
    // other code from the table itself.
    constexpr unsigned kFirst = 0xE000;
    constexpr unsigned kCount = 0x200;
    // Built on the first call and kept afterwards; codes without an entry stay null.
    static const std::array<const AppFunction*, kCount> byCode = [] {
        std::array<const AppFunction*, kCount> t{};
        for (const AppFunction& f : kAppFunctions)
            if (f.code >= kFirst && f.code < kFirst + kCount && !t[f.code - kFirst]) t[f.code - kFirst] = &f;
        return t;
    }();
    const unsigned wanted = code & 0xFFFF;
    if (wanted >= kFirst && wanted < kFirst + kCount) return byCode[wanted - kFirst];
    // An entry added outside 0xE000 to 0xE1FF would miss the index and still be found here.
    for (const AppFunction& f : kAppFunctions)
        if (f.code == wanted) return &f;
    return nullptr;
}

// The operands of an argument node, taken out of it (the node is freed).
std::vector<alg_expr_node*> app_take_operands(alg_expr_node* args) {
    std::vector<alg_expr_node*> ops;
    if (!args) return ops;
    // Operands are counted from 1. The pointers pass to the vector, so the caller must put them
    // into a new tree or delete them.
    for (int i = 1; i <= args->count; ++i) ops.push_back(alg_operand(args, i));
    alg_free_node_shell(args);
    return ops;
}

alg_expr_node* app_list(const std::vector<alg_expr_node*>& ops) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* op : ops) alg_append(list, op);
    // The numeric flag depends on the operands, so it is computed after the last one is in place.
    return alg_compute_numeric_flag(list);
}

// The value must fit 16 bits; the largest one passed in this file is 2000.
alg_expr_node* app_number(int v) { return alg_from_short(static_cast<int16_t>(v)); }

// The finCalc or iFunc operands for the function.
alg_expr_node* app_rewrite(const AppFunction& f, std::vector<alg_expr_node*> ops) {
    auto append = [&](int v) { ops.push_back(app_number(v)); };
    // The place is limited to the end of the operands. A bondpricedate called by code with three
    // operands gets its 1 as the fourth instead of writing past the vector.
    auto insertAt = [&](size_t at, alg_expr_node* v) { ops.insert(ops.begin() + static_cast<long>(std::min(at, ops.size())), v); };
    alg_expr_node* holder = alg_create_tagged(TAG_LIST, 0);
    switch (f.rule) {
    case AppRule::NormCdf:
        // The tests run on into each other on purpose: two operands become three and then four,
        // while three skip the first step.
        if (ops.size() == 2) append(1);
        if (ops.size() == 3) append(0);
        break;
    case AppRule::NormPdf:
        if (ops.size() == 1) append(1);
        if (ops.size() == 2) append(0);
        break;
    case AppRule::InvNorm:
        // One operand p grows step by step to p, 1, 0 and then to "L", p, 1, 0. Four operands pass
        // through unchanged, since the caller has then given the leading one too.
        if (ops.size() == 1) append(1);
        if (ops.size() == 2) append(0);
        if (ops.size() == 3) insertAt(0, exCreateString("L"));
        break;
    case AppRule::Compound:
        while (ops.size() < 6) append(1);
        // The padding must come first, so that the 0 lands among a full set. For cmpdpv (sub 2),
        // a, b, c, d becomes a, b, c, d, 1, 1 and then a, b, 0, c, d, 1, 1.
        insertAt(f.sub, app_number(0));
        break;
    case AppRule::Amortize:
        while (ops.size() < 7) append(1);
        break;
    case AppRule::Price:
        // For pricesell (sub 1), a, b becomes a, 0, b.
        insertAt(f.sub, app_number(0));
        break;
    case AppRule::BondDate:
        insertAt(6, app_number(1));
        break;
    case AppRule::BondTerm: {
        const int front[] = {1, 1, 1999, 1, 1, 2000};
        // Inserted from last to first, because each value pushes the earlier ones back; the result
        // reads 1, 1, 1999, 1, 1, 2000 and then the caller's operands.
        for (int k = 5; k >= 0; --k) insertAt(0, app_number(front[k]));
        break;
    }
    case AppRule::IntegerMod:
        // The first operand stays as it is under the lite parse flag or when it holds a symbol; a
        // call by code may also bring no operand at all.
        if (!ops.empty() && !get_lite_parse_flag() && !alg_type_is_present(ops[0], TAG_SYMBOL))
            ops[0] = alg_make_inert_number(ops[0]);
        break;
    default:
        break;
    }
    // An iFunc node has no group: it holds the sub number and one list. A finCalc node holds the
    // group, the sub number and then the operands.
    if (f.rule == AppRule::Integer || f.rule == AppRule::IntegerMod) {
        alg_append(holder, app_number(f.sub));
        alg_append(holder, app_list(ops));
        return holder;
    }
    alg_append(holder, app_number(f.group));
    alg_append(holder, app_number(f.sub));
    if (f.rule == AppRule::Cash) {
        // The second operand stands beside the list, not in it: cashnpv(a, b) gives 2, 0, {a}, b.
        // A missing operand becomes 0, and operands past the second are deleted because no tree
        // takes them over.
        alg_expr_node* second = ops.size() > 1 ? ops[1] : nullptr;
        alg_append(holder, app_list({ops.empty() ? app_number(0) : ops[0]}));
        alg_append(holder, second ? second : app_number(0));
        for (size_t k = 2; k < ops.size(); ++k) alg_delete(ops[k]);
    } else if (f.rule == AppRule::CashIrr) {
        // The argument goes behind a list that holds a single 0, so cashirr(a) gives 2, 1, {0}, a;
        // surplus operands are deleted as for Cash.
        alg_append(holder, app_list({app_number(0)}));
        alg_append(holder, ops.empty() ? app_number(0) : ops[0]);
        for (size_t k = 1; k < ops.size(); ++k) alg_delete(ops[k]);
    } else {
        alg_append(holder, app_list(ops));
    }
    return holder;
}

// Must agree with the choice of layout in app_rewrite, or a node would carry the operands of the
// other kind.
uint8_t app_tag(const AppFunction& f) {
    return (f.rule == AppRule::Integer || f.rule == AppRule::IntegerMod) ? TAG_IFUNC : TAG_FINCALC;
}

} // namespace

// Lowers the name, looks it up, and replaces *args_ref by the rewritten operands. Names missing
// from the table go to alg_function_tag with *args_ref untouched. On a match the old argument node
// is used up.
uint8_t alg_find_ApstatFuncTagName(const char* name, alg_expr_node** args_ref) {
    char lower[32];
    size_t len = 0;
    for (; name[len] && len + 1 < sizeof lower; ++len) {
        const char c = name[len];
        lower[len] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    lower[len] = 0;
    // A character left at name[len] means that the name has more than 31 characters. It is then
    // not looked up at all and 0 is returned, so a cut-off name cannot match by accident.
    const AppFunction* f = name[len] ? nullptr : app_by_name(lower);
    if (!f) return name[len] ? 0 : alg_function_tag(lower);
    // A null argument node stands for the last answer, which then counts as one operand: cashirr
    // accepts it, while simpint, which wants three, ends in error 45. An argument node that exists
    // but is empty gets no such operand.
    const bool noArgs = *args_ref == nullptr;
    std::vector<alg_expr_node*> ops =
        noArgs ? std::vector<alg_expr_node*>{alg_create_tagged(TAG_ANS, 0)} : app_take_operands(*args_ref);
    // Checked before app_rewrite, whose padding would hide a missing operand. On a wrong count the
    // function's own tag is still returned and the error travels in the operands.
    if (ops.size() < f->minArgs || (f->maxArgs != kAny && ops.size() > f->maxArgs)) {
        *args_ref = alg_make_error_expression(app_list(ops), 45);
        return app_tag(*f);
    }
    *args_ref = app_rewrite(*f, std::move(ops));
    return app_tag(*f);
}

// Counts are not checked on this path, so app_rewrite has to cope with whatever number of operands
// arrives. A code outside the table leaves *args_ref as it was.
uint8_t alg_find_ApstatFuncTag(unsigned code, alg_expr_node** args_ref) {
    const AppFunction* f = app_by_code(code);
    if (!f) return alg_tag_from_internal(code);
    std::vector<alg_expr_node*> ops = *args_ref ? app_take_operands(*args_ref)
                                                : std::vector<alg_expr_node*>{alg_create_tagged(TAG_ANS, 0)};
    *args_ref = app_rewrite(*f, std::move(ops));
    return app_tag(*f);
}
