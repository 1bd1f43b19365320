/*
 * Evaluates a node made of a calculation group, a calculation within it, a list of values and an
 * optional fourth operand. The main handler turns names into numbers, the list handler runs one
 * calculation per position when values are themselves lists, and alg_fincalc_top checks one set of
 * values, fills a request and hands it to the financial hooks. Codes 98 and 99 leave that path for
 * the distribution functions. Option settings start from stored flags, which alg_getfinval_main
 * reads and changes, and the fourth operand may override them. In graph mode, errors can turn into
 * Undefined and nodes with variables can stay unevaluated.
 */
#include "cas/commands/FinCalc.h"

#include <cstring>
#include <string>
#include <vector>

#include "cas/commands/ErrorForcing.h"
#include "cas/commands/FinCalcDistributions.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FinancialHooks.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"

namespace {

constexpr int kFcInvalidDimension = 9;
constexpr int kFcOverflow = 15;
constexpr int kFcDomain = 16;
constexpr int kFcWrongType = 43;
constexpr int kFcArgumentCount = 45;
constexpr int kFcUndefined = 251;
// Size of the value array in alg_fincalc_top; it must not be smaller than the largest entry of
// kFcValueCount, the 10 of code 16.
constexpr int kFcMaxValues = 10;
constexpr int kFcMaxCashFlows = 80;

// Sub-codes and value counts of groups 0-16 (14 has no calculation).
constexpr int kFcSubCount[17] = {2, 6, 4, 5, 2, 3, 3, 4, 2, 7, 3, 4, 3, 5, 0, 1, 4};
// Indexed by code and compared exactly with the number of values given.
constexpr int kFcValueCount[17] = {3, 7, 1, 7, 2, 3, 3, 6, 7, 7, 3, 4, 3, 5, 0, 6, 10};

// The position of a name is its code, so the order must match the tables above. get_arg_number
// also relies on names 0 to 8 having two letters and the rest three. Codes 15 and 16 have no name
// here.
const char* const kFcGroups[14] = {"si", "ci", "cf", "am", "ic", "cs", "dc", "dp", "bc", "bev", "mos", "dol", "dfl", "dcl"};
// Result keywords of each group; "i%" is the second name of "ir".
const char* const kFcKeys[14][8] = {
    {"si", "sfv"},
    {"n", "ir", "pv", "pmt", "fv", "fi"},
    {"npv", "irr", "pbp", "nfv"},
    {"bal", "int", "prn", "sint", "sprn"},
    {"eff", "apr"},
    {"cst", "sl", "mgn"},
    {"d", "d2", "d1"},
    {"sl", "fp", "syd", "db"},
    {"prc", "yld"},
    {"prc", "vcu", "fc", "prf", "qbe", "sbe", "r%"},
    {"sal", "sbe", "mos"},
    {"sal", "vc", "fc", "dol"},
    {"eit", "itr", "dfl"},
    {"sal", "vc", "fc", "itr", "dcl"},
};

bool fc_graph_mode() { return get_not_eval_piecewise() || alg_get_graph_calc_ok(); }

bool fc_has_variable(const alg_expr_node* n) { return n->tag == TAG_SYMBOL || alg_type_is_present(n, TAG_SYMBOL); }

// A real or integer leaf as a value.
bool fc_real(const alg_expr_node* n, obcd* out) {
    if (n->tag == TAG_REAL) {
        *out = alg_real_of(n);
        return true;
    }
    // An integer is approximated through a copy, as the node stays with its owner. *out is written
    // only when the answer is true.
    if (n->tag != TAG_INTEGER) return false;
    alg_expr_node* a = alg_approximate(alg_copy(n));
    const bool ok = a->tag == TAG_REAL;
    if (ok) *out = alg_real_of(a);
    alg_delete(a);
    return ok;
}

// Accepts integer nodes only; callers first pass their operands through alg_make_integer_value or
// alg_make_integer_values.
bool fc_int(const alg_expr_node* n, int32_t* out) {
    obcd v;
    return n->tag == TAG_INTEGER && fc_real(n, &v) && Cal_tolong_OBC(&v, out) == 0;
}

std::string fc_lower(const alg_expr_node* s) {
    std::string t = alg_string_of(s);
    str_change_small_char(t.data());
    return t;
}

// words and values run in parallel, so both need the same length: the value at the position of the
// matching word is returned. A null node, another kind of node or an unknown word gives -1, which
// is no setting.
int fc_word(const alg_expr_node* s, std::initializer_list<const char*> words, std::initializer_list<int> values,
            bool lower = true) {
    if (!s || s->tag != TAG_STRING) return -1;
    const std::string t = lower ? fc_lower(s) : std::string(alg_string_of(s));
    auto v = values.begin();
    for (const char* w : words) {
        if (t == w) return *v;
        ++v;
    }
    return -1;
}

// The options of operand 4: which setting each entry chooses.
enum class FcOption { DayBasis, Timing, OddPeriod, Compounding, Interval, Profit, BreakEven };

// The slot is stored beside the option because the position in operand 4 can differ from it: code
// 9 with sub 3 takes a single entry, and that entry belongs in slot 1.
struct FcOptionSlot {
    FcOption option;
    int slot; // index into FinancialRequest::options
};

int fc_option_limit(FcOption o) {
    switch (o) {
    case FcOption::OddPeriod:
    case FcOption::Interval: return 2;
    default: return 1;
    }
}

int fc_option_word(FcOption o, const alg_expr_node* s) {
    switch (o) {
    case FcOption::DayBasis: return alg_string_check_360_365(s);
    case FcOption::Timing: return alg_string_check_begin_end(s);
    case FcOption::OddPeriod: return alg_string_check_ci_si(s);
    case FcOption::Compounding: return alg_string_check_annual_semi(s);
    case FcOption::Interval: return alg_string_check_term_date(s);
    case FcOption::Profit: return alg_string_check_ratio_profit(s);
    case FcOption::BreakEven: return alg_string_check_sales_quantity(s);
    }
    return -1;
}

// The order of the rows is the order in which operand 4 must list its entries. An empty table
// means the group takes no options; fc_read_fourth then accepts the list without reading it.
std::vector<FcOptionSlot> fc_option_table(int code, int sub) {
    switch (code) {
    case 0:
    case 6: return {{FcOption::DayBasis, 0}};
    case 1: return {{FcOption::Timing, 0}, {FcOption::OddPeriod, 1}};
    case 3: return {{FcOption::Timing, 0}};
    case 8: return {{FcOption::DayBasis, 0}, {FcOption::Compounding, 1}, {FcOption::Interval, 2}};
    case 9:
        if (sub <= 2) return {{FcOption::Profit, 0}, {FcOption::BreakEven, 1}};
        if (sub == 4 || sub == 5) return {{FcOption::Profit, 0}};
        return {{FcOption::BreakEven, 1}};
    default: return {};
    }
}

// Runs before code and sub are range checked, so an unknown code has to fall through without
// touching options. The flag numbers are the indices alg_getfinval_main takes.
void fc_default_options(int code, int sub, int* options) {
    const FinancialHooks& h = financialHooks();
    switch (code) {
    case 0:
    case 6:
    case 15: options[0] = h.GetFlag(1); break;
    case 1:
        options[0] = h.GetFlag(0);
        options[1] = h.GetFlag(2);
        break;
    case 3: options[0] = h.GetFlag(0); break;
    case 8:
        options[0] = h.GetFlag(1);
        options[1] = h.GetFlag(3);
        options[2] = h.GetFlag(4);
        break;
    case 16:
        options[0] = h.GetFlag(1);
        options[1] = h.GetFlag(3);
        options[2] = (sub == 2 || sub == 3) ? 1 : 0;
        break;
    default:
        if (code >= 9 && code <= 13) {
            options[0] = h.GetFlag(5);
            options[1] = h.GetFlag(6);
        }
        break;
    }
}

// Reads operand 4 into the options or the cash flows; 0 or an error number.
int fc_read_fourth(const alg_expr_node* op4, int code, int sub, int* options, std::vector<obcd>& cash) {
    // For these two codes the fourth operand is ignored, whatever it is.
    if (code == 15 || code == 16) return 0;
    if (op4->tag != TAG_LIST) return kFcWrongType;
    if (code == 2) {
        // More flows than the engine holds are refused rather than cut.
        if (op4->count > kFcMaxCashFlows) return kFcDomain;
        alg_expr_node* a = alg_approximate(alg_copy(op4));
        int e = 0;
        for (int i = 1; i <= a->count && !e; ++i) {
            obcd v;
            if (fc_real(alg_operand(a, i), &v))
                cash.push_back(v);
            else
                e = kFcWrongType;
        }
        alg_delete(a);
        return e;
    }
    const std::vector<FcOptionSlot> table = fc_option_table(code, sub);
    if (table.empty()) return 0;
    // Options cannot be given in part: code 1 needs exactly two entries, code 8 three.
    if (op4->count != static_cast<int>(table.size())) return kFcArgumentCount;
    for (int i = 1; i <= op4->count; ++i) {
        alg_expr_node* entry = alg_copy(alg_operand(op4, i));
        entry = alg_make_integer_values(entry);
        const FcOptionSlot& o = table[static_cast<size_t>(i - 1)];
        int value = -1;
        int32_t raw = 0;
        if (entry->tag == TAG_STRING) {
            value = fc_option_word(o.option, entry);
        } else if (fc_int(entry, &raw)) {
            // An integer out of range becomes -1, the same mark as an unknown word, so both end in
            // the domain error below.
            value = raw >= 0 && raw <= fc_option_limit(o.option) ? raw : -1;
        } else {
            alg_delete(entry);
            return kFcWrongType;
        }
        alg_delete(entry);
        if (value < 0) return kFcDomain;
        options[o.slot] = value;
    }
    return 0;
}

// month indexes the table, so it must already be 1 to 12; the callers test that earlier in the
// same condition. Treating every fourth year as a leap year is exact from 1901 to 2099, as 2000
// was one.
int fc_days_in_month(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0) return 29;
    return days[month - 1];
}

int fc_calendar(int year, int month, int day, int firstYear, int lastYear) {
    if (year < firstYear || year > lastYear) return kFcDomain;
    if (month < 1 || month > 12 || day < 1 || day > fc_days_in_month(year, month)) return kFcDomain;
    return 0;
}

// The six date parts of codes 15 and 16 (month, day, year twice): each a
// non-negative integer, then the calendar.
int fc_date_parts(const obcd* v, int code, int (*dates)[3]) {
    int part[6];
    for (int i = 0; i < 6; ++i) {
        if (int e = Cal_ch_posint_fin(v[i])) return e;
        obcd t = v[i];
        int32_t n = 0;
        // Parts above 32767 count as overflow before the calendar sees them, so a year of 40000
        // gives 15 and not 16.
        if (Cal_tolong_OBC(&t, &n) || n > 32767) return kFcOverflow;
        part[i] = n;
    }
    for (int d = 0; d < 2; ++d) {
        // Values come as month, day, year but are stored as year, month, day: 2, 29, 2004 becomes
        // {2004, 2, 29}. Code 15 allows the years 1901 to 2099, code 16 only 1902 to 2097.
        const int month = part[3 * d], day = part[3 * d + 1], year = part[3 * d + 2];
        if (int e = code == 15 ? check_days(year, month, day) : check_days_2(year, month, day)) return e;
        dates[d][0] = year;
        dates[d][1] = month;
        dates[d][2] = day;
    }
    return 0;
}

alg_expr_node* fc_error(alg_expr_node* node, int code) { return alg_make_error_expression(node, code); }

// An error result in graph mode becomes Undefined.
alg_expr_node* fc_graph_error(alg_expr_node* r) {
    // An error anywhere inside the result replaces the whole of it. Code 251 is one that
    // alg_force_errors2 turns into Undefined.
    if (fc_graph_mode() && r && (r->tag == TAG_ERROR || alg_type_is_present(r, TAG_ERROR))) {
        alg_delete(r);
        return alg_create_error_node(kFcUndefined);
    }
    return r;
}

bool fc_is_int_or_string(const alg_expr_node* n) { return n->tag == TAG_INTEGER || n->tag == TAG_STRING; }

} // namespace

void str_change_small_char(char* text) {
    for (; text && *text; ++text)
        if (*text >= 'A' && *text <= 'Z') *text = static_cast<char>(*text - 'A' + 'a');
}

// Fills in only what is still -1, so a number set by the caller wins over a name. The group is
// settled first because the key is looked up within it: code 3 with the key "int" gives sub 1. An
// unknown name or key leaves -1 behind. Both texts are changed to small letters in place.
void get_arg_number(char* name, char* key, int* code, int* sub) {
    if (name) str_change_small_char(name);
    if (key) str_change_small_char(key);
    if (name && *code == -1) {
        const size_t len = std::strlen(name);
        for (int g = 0; g < 14; ++g)
            if (len == (g <= 8 ? 2u : 3u) && std::strcmp(name, kFcGroups[g]) == 0) *code = g;
    }
    if (key && *sub == -1 && *code >= 0 && *code < 14) {
        if (*code == 1 && std::strcmp(key, "i%") == 0) {
            *sub = 1;
            return;
        }
        for (int k = 0; k < 8 && kFcKeys[*code][k]; ++k)
            if (std::strcmp(key, kFcKeys[*code][k]) == 0) {
                *sub = k;
                return;
            }
    }
}

// Splits a whole number made of year, month and day digits: 20240229 gives 2024, 2 and 29. The
// outputs are already set when a bad month or day is refused, so they count only when the result
// is 0.
int get_date_value_from_real(obcd value, int* year, int* month, int* day) {
    if (const uint16_t cls = Cal_jdata_OBC(&value); cls != CNUM) return cls == CERR ? Cal_werror_OBC(&value) : kFcWrongType;
    // After the next call whole holds the fractional part, which must be zero.
    obcd whole = value;
    Cal_frac_OBC(&whole);
    if (Cal_relat0(&whole) != REQ || Cal_relat0(&value) == RLT) return kFcDomain;
    int32_t n = 0;
    obcd t = value;
    if (Cal_tolong_OBC(&t, &n)) return kFcOverflow;
    if (n / 10000 > 32767) return kFcOverflow;
    *year = n / 10000;
    *month = n % 10000 / 100;
    *day = n % 100;
    // A month or day no calendar has (0 among them) is refused here rather
    // than left to the engine.
    if (*month < 1 || *month > 12 || *day < 1 || *day > fc_days_in_month(*year, *month)) return kFcDomain;
    return 0;
}

// Packs the parts the other way, so 2024, 2, 29 becomes 20240229; the parts are not checked here.
int get_date_value_from_int(obcd* result, int year, int month, int day) {
    return Cal_longto_OBC(static_cast<int32_t>(year) * 10000 + month * 100 + day, result);
}

int Cal_ch_posint_fin(obcd value) {
    const uint16_t cls = Cal_jdata_OBC(&value);
    if (cls == CERR) return Cal_werror_OBC(&value);
    if (cls != CNUM) return kFcWrongType;
    if (Cal_relat0(&value) == RLT) return kFcDomain;
    obcd fraction = value;
    Cal_frac_OBC(&fraction);
    return Cal_relat0(&fraction) == REQ ? 0 : kFcWrongType;
}

int check_days(int year, int month, int day) { return fc_calendar(year, month, day, 1901, 2099); }

int check_days_2(int year, int month, int day) { return fc_calendar(year, month, day, 1902, 2097); }

// The words choose the setting they name, as the integers and the set-up
// flags do.
int alg_string_check_360_365(const alg_expr_node* s) { return fc_word(s, {"360", "365"}, {1, 0}, false); }
int alg_string_check_begin_end(const alg_expr_node* s) { return fc_word(s, {"begin", "end"}, {1, 0}); }
int alg_string_check_ci_si(const alg_expr_node* s) { return fc_word(s, {"ci", "si", "off"}, {0, 1, 2}); }
int alg_string_check_annual_semi(const alg_expr_node* s) { return fc_word(s, {"annual", "semi"}, {0, 1}); }
int alg_string_check_term_date(const alg_expr_node* s) { return fc_word(s, {"term", "date"}, {1, 0}); }
int alg_string_check_ratio_profit(const alg_expr_node* s) { return fc_word(s, {"ratio", "profit"}, {1, 0}); }
int alg_string_check_sales_quantity(const alg_expr_node* s) { return fc_word(s, {"sales", "quantity"}, {1, 0}); }

// Runs one calculation on plain values. The caller gives up node on every path, whether it ends in
// an error node or is deleted.
alg_expr_node* alg_fincalc_top(alg_expr_node* node, int code, int sub) {
    alg_expr_node* values = alg_approximate(alg_copy(alg_operand(node, 3)));
    obcd v[kFcMaxValues];
    int count = 0;
    int tail = -1;
    // If approximation yields something other than a list, count stays 0, which no group of codes
    // 0 to 16 accepts.
    const int total = values->tag == TAG_LIST ? values->count : 0;
    for (int i = 1; i <= total; ++i) {
        const alg_expr_node* e = alg_operand(values, i);
        // Only this calculation may have a tail selector before its numbers. A string is looked
        // up; a number is a selector when three values follow it, an ordinary value when two
        // follow, and is refused otherwise. So {1, a, b, c} sets tail to 1 and reads three values,
        // while {a, b, c} keeps tail at -1.
        if (code == 99 && sub == 6 && i == 1) {
            if (e->tag == TAG_STRING) {
                tail = alg_check_inv_norm_tail(alg_string_of(e));
                if (tail == 100) {
                    alg_delete(values);
                    return fc_error(node, kFcWrongType);
                }
                continue;
            }
            obcd t;
            if (!fc_real(e, &t)) {
                alg_delete(values);
                return fc_error(node, kFcWrongType);
            }
            if (total - 1 == 3) {
                obcd fraction = t;
                Cal_frac_OBC(&fraction);
                int16_t k = 0;
                const bool whole = Cal_relat0(&fraction) == REQ;
                const bool known = whole && Cal_toshort_OBC(&t, &k) == 0 && k >= -1 && k <= 1;
                if (!known) {
                    alg_delete(values);
                    // A fractional selector is a type error, or Undefined in graph mode; a whole
                    // one outside -1 to 1 is a domain error.
                    if (!whole) return fc_error(node, fc_graph_mode() ? kFcUndefined : kFcWrongType);
                    return fc_error(node, kFcDomain);
                }
                tail = k;
                continue;
            }
            if (total - 1 != 2) {
                alg_delete(values);
                return fc_error(node, kFcArgumentCount);
            }
        }
        obcd x;
        // The branch body is empty because special_convert_OBCD has already filled x; only code 98
        // takes infinities this way.
        if ((code == 98) && (e->tag == TAG_INFINITY || alg_type_is_present(e, TAG_INFINITY)) &&
            special_convert_OBCD(e, &x) == 1) {
        } else if (e->tag == TAG_UNDEFINED) {
            alg_delete(values);
            alg_delete(node);
            return alg_create_tagged(TAG_UNDEFINED, 0);
        } else if (!fc_real(e, &x)) {
            alg_delete(values);
            return fc_error(node, kFcWrongType);
        }
        // An eighth value is refused as a wrong type except for code 16, which may go on to ten.
        // Both tests come before the store, so v cannot overrun.
        if (count == 7 && code != 16) {
            alg_delete(values);
            return fc_error(node, kFcWrongType);
        }
        if (count == kFcMaxValues) {
            alg_delete(values);
            return fc_error(node, kFcArgumentCount);
        }
        v[count++] = x;
    }
    alg_delete(values);
    // Distributions get the raw count and bypass the options, the count table and the dates below.
    if (code == 98 || code == 99) {
        alg_expr_node* r = alg_fincalc_distribution(code, sub, tail, v, count);
        alg_delete(node);
        return r;
    }

    FinancialRequest request;
    request.code = code;
    request.sub = sub;
    request.values = v;
    request.count = count;
    // Defaults come first, because the fourth operand overwrites single slots of them.
    fc_default_options(code, sub, request.options);
    std::vector<obcd> cash;
    // Has to come before code indexes kFcValueCount. Code 14 fails here for any sub, as its
    // sub-code count is 0.
    if (code < 0 || code > 16 || sub < 0 || sub >= kFcSubCount[code]) return fc_error(node, kFcDomain);
    if (node->count == 4) {
        if (int e = fc_read_fourth(alg_operand(node, 4), code, sub, request.options, cash)) return fc_error(node, e);
    } else if (code == 2) {
        return fc_error(node, kFcArgumentCount);
    }
    if (count != kFcValueCount[code]) return fc_error(node, kFcArgumentCount);
    // Taken only after the vector is filled, since growth may move its storage; cash and v must
    // live until Calculate returns.
    request.cashFlows = cash.data();
    request.cashCount = static_cast<int>(cash.size());
    // The first two values are dates in digit form. Both are decoded, but for code 6 one may be
    // the unknown: sub 1 needs only the first and sub 2 only the second. A 0 in the unneeded place
    // does not matter, though an overflow there is still refused.
    if (code == 6 || code == 8) {
        int* d1 = request.dates[0];
        int* d2 = request.dates[1];
        const int e1 = get_date_value_from_real(v[0], &d1[0], &d1[1], &d1[2]);
        const int e2 = get_date_value_from_real(v[1], &d2[0], &d2[1], &d2[2]);
        if (e1 == kFcOverflow || e2 == kFcOverflow) return fc_error(node, kFcOverflow);
        const bool needs1 = code == 8 || sub != 2;
        const bool needs2 = code == 8 || sub != 1;
        // Code 8 reports the number found while decoding, code 6 reports a bad date as 16. The
        // first date is judged before the second.
        if ((needs1 && e1) || (needs2 && e2)) return fc_error(node, needs1 && e1 ? (code == 8 ? e1 : kFcDomain)
                                                                                 : (code == 8 ? e2 : kFcDomain));
    }
    if (code == 15 || code == 16)
        if (int e = fc_date_parts(v, code, request.dates)) return fc_error(node, e);
    obcd results[3];
    // Starting from zero, an entry that Calculate does not write reads as 0.
    for (obcd& r : results) Cal_setn_OBC(0, &r);
    if (int e = financialHooks().Calculate(request, results)) return fc_error(node, e);
    alg_delete(node);
    // These calculations return all three results as a list; the others return only the first.
    if (code == 7 || (code == 16 && (sub == 0 || sub == 2))) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (const obcd& r : results) alg_append(list, exCreateReal(r));
        return alg_compute_numeric_flag(list);
    }
    return exCreateReal(results[0]);
}

// A value that is itself a list makes the calculation run once per position: {2, {3, 4}, 5} is
// computed as {2, 3, 5} and {2, 4, 5}, with plain values repeated.
alg_expr_node* alg_apply_fincalc_list(alg_expr_node* node, int code, int sub) {
    const alg_expr_node* values = alg_operand(node, 3);
    int n = -1;
    for (int i = 1; i <= values->count; ++i) {
        const alg_expr_node* e = alg_operand(values, i);
        if (e->tag != TAG_LIST) continue;
        // The lists must share one length and not be empty, so that operand k exists in each of
        // them below.
        if (e->count == 0 || (n != -1 && e->count != n)) return fc_error(node, kFcInvalidDimension);
        n = e->count;
    }
    if (n == -1) {
        if (fc_graph_mode() && fc_has_variable(node)) return node;
        return fc_graph_error(alg_fincalc_top(node, code, sub));
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(out);
    for (int k = 1; k <= n; ++k) {
        CASBreakCheck0();
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (int i = 1; i <= values->count; ++i) {
            const alg_expr_node* e = alg_operand(values, i);
            alg_append(list, alg_copy(e->tag == TAG_LIST ? alg_operand(e, k) : e));
        }
        // Each round builds a fresh node, because alg_fincalc_top uses up the one it is given.
        alg_expr_node* one = alg_create_tagged(TAG_FINCALC, 0);
        alg_append(one, alg_copy(node->first));
        alg_append(one, alg_copy(alg_operand(node, 2)));
        alg_append(one, alg_compute_numeric_flag(list));
        // A position with a variable keeps its node unevaluated in graph mode. A position that
        // fails holds its own error node, and the other positions are still computed.
        if (fc_graph_mode() && fc_has_variable(one))
            add.add(one);
        else
            add.add(alg_fincalc_top(one, code, sub));
    }
    // values points into node, so node has to last until the loop is done.
    alg_delete(node);
    return alg_compute_numeric_flag(out);
}

alg_expr_node* alg_fincalc_main(alg_expr_node* node) {
    if (node->count != 3 && node->count != 4) return fc_error(node, kFcArgumentCount);
    alg_make_integer_value(node, 0);
    alg_make_integer_value(node, 1);
    const alg_expr_node* op1 = node->first;
    const alg_expr_node* op2 = alg_operand(node, 2);
    if (!fc_is_int_or_string(op1) || !fc_is_int_or_string(op2)) return fc_error(node, kFcWrongType);
    int code = -1;
    int sub = -1;
    int32_t raw = 0;
    // -1 marks a code still to be found by name, so a typed -1 is stored as -2 and refused, like
    // numbers outside 16 bits, rather than looked up.
    if (op1->tag == TAG_INTEGER) code = fc_int(op1, &raw) && raw >= -32768 && raw <= 32767 ? (raw == -1 ? -2 : raw) : -2;
    if (op2->tag == TAG_INTEGER) sub = fc_int(op2, &raw) && raw >= -32768 && raw <= 32767 ? (raw == -1 ? -2 : raw) : -2;
    // The lookup also runs for a numeric group with a text key. It works on local copies, and a
    // null pointer tells it that an operand was not text.
    if (code == -1 || op2->tag == TAG_STRING) {
        std::string name = op1->tag == TAG_STRING ? alg_string_of(op1) : "";
        std::string key = op2->tag == TAG_STRING ? alg_string_of(op2) : "";
        get_arg_number(op1->tag == TAG_STRING ? name.data() : nullptr, op2->tag == TAG_STRING ? key.data() : nullptr,
                       &code, &sub);
    }
    if ((code < 0 || code > 16) && code != 98 && code != 99) return fc_error(node, kFcDomain);
    if (alg_operand(node, 3)->tag != TAG_LIST) return fc_error(node, kFcWrongType);
    // Code 2 has its cash flows in operand 4 and bypasses the list handling, so it does its own
    // graph mode checks here.
    if (code != 2) return alg_apply_fincalc_list(node, code, sub);
    if (fc_graph_mode()) {
        if (fc_has_variable(node)) return node;
        int fatal = 0;
        node = alg_force_errors2(node, &fatal);
    }
    // Forcing can replace the whole node by Undefined, as a fincalc node is not one of the
    // containers that stop the spread. This test therefore has to come before alg_fincalc_top
    // reads the operands.
    if (alg_type_is_present(node, TAG_UNDEFINED)) return fc_error(node, kFcUndefined);
    return fc_graph_error(alg_fincalc_top(node, code, sub));
}

// Returns the value the flag had before the call and, with a second operand, stores a new one.
// With flag 2 at 0, the operands 2 and 1 answer 0 and leave the flag at 1.
alg_expr_node* alg_getfinval_main(alg_expr_node* node) {
    // The largest value each flag holds: the odd period has three settings,
    // flag 7 four.
    static constexpr int kFlagLimit[9] = {1, 1, 2, 1, 1, 1, 1, 3, 1};
    if (node->count != 1 && node->count != 2) return fc_error(node, kFcArgumentCount);
    alg_make_integer_value(node, 0);
    alg_make_integer_value(node, 1);
    int32_t index = 0;
    int32_t value = 0;
    if (!fc_int(node->first, &index) || (node->count == 2 && !fc_int(alg_operand(node, 2), &value)))
        return fc_error(node, kFcWrongType);
    // Tested before index is used on kFlagLimit, which has nine entries.
    if (index < 0 || index > 8) return fc_error(node, kFcDomain);
    if (node->count == 2 && (value < 0 || value > kFlagLimit[index])) return fc_error(node, kFcDomain);
    FinancialHooks& h = financialHooks();
    // Read before SetFlag, otherwise the answer would be the new value.
    const int old = h.GetFlag(index);
    if (node->count == 2) h.SetFlag(index, value);
    alg_delete(node);
    return alg_from_long(old);
}
