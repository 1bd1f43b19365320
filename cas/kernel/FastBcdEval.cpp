#include "cas/kernel/FastBcdEval.h"

#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Nodes.h"
#include "numbers/Cal.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"

namespace {

// Tags the fast evaluator knows that the shared tag list does not name.
constexpr uint8_t kFastTagSinh = 27;
constexpr uint8_t kFastTagCosh = 28;
constexpr uint8_t kFastTagTanh = 29;
constexpr uint8_t kFastTagArcsinh = 30;
constexpr uint8_t kFastTagReciprocal = 123;
constexpr uint8_t kFastTagInt = 181;

CasBcdVarSlot* fastbcd_slots() { return g_cas.numeric.bcdVars; }

obcd fastbcd_error(uint16_t n) {
    obcd v{};
    Cal_seterr_OBC(n, &v);
    return v;
}

bool fastbcd_is_error(obcd v) { return Cal_jdata_OBC(&v) == CERR; }

// The kernel puts its errors into the value; a failure it only returned is
// made visible the same way.
obcd fastbcd_settle(obcd v, uint16_t rc) {
    if (rc != 0 && !fastbcd_is_error(v)) Cal_seterr_OBC(rc, &v);
    return v;
}

bool fastbcd_break_pending() { return BreakCheck() != 0; }

obcd fastbcd_eval(const alg_expr_node* tree, int depth);

obcd fastbcd_map2(const alg_expr_node* node, obcd_binary_op op, int depth) {
    if (fastbcd_break_pending()) return fastbcd_error(FAST_BCD_BREAK);
    if (node->count == 0 || !node->first) {
        obcd zero{};
        Cal_setn_OBC(0, &zero);
        return zero;
    }
    obcd acc = fastbcd_eval(node->first, depth + 1);
    if (fastbcd_is_error(acc)) return acc;
    for (const alg_link_node* c = node->rest; c; c = c->next) {
        obcd v = fastbcd_eval(c->operand, depth + 1);
        if (fastbcd_is_error(v)) return v;
        // The kernel writes the result into acc: run it before acc is read.
        const uint16_t rc = op(&acc, &v);
        acc = fastbcd_settle(acc, rc);
        if (fastbcd_is_error(acc)) return acc;
    }
    return acc;
}

obcd fastbcd_unary(const alg_expr_node* node, obcd_unary_op op, int depth) {
    if (node->count < 1) return fastbcd_error(FAST_BCD_UNHANDLED);
    obcd v = fastbcd_eval(node->first, depth + 1);
    if (fastbcd_is_error(v)) return v;
    const uint16_t rc = op(&v);
    return fastbcd_settle(v, rc);
}

obcd fastbcd_trig(const alg_expr_node* node, obcd_trig_op op, int depth) {
    if (node->count < 1) return fastbcd_error(FAST_BCD_UNHANDLED);
    obcd v = fastbcd_eval(node->first, depth + 1);
    if (fastbcd_is_error(v)) return v;
    const uint16_t rc = op(&v, GetGSETUP_FLAG(GSETUP_ANGLE));
    return fastbcd_settle(v, rc);
}

obcd fastbcd_binary(const alg_expr_node* node, obcd_binary_op op, int depth) {
    if (node->count < 2 || !node->rest) return fastbcd_error(FAST_BCD_UNHANDLED);
    obcd a = fastbcd_eval(node->first, depth + 1);
    if (fastbcd_is_error(a)) return a;
    obcd b = fastbcd_eval(node->rest->operand, depth + 1);
    if (fastbcd_is_error(b)) return b;
    const uint16_t rc = op(&a, &b);
    return fastbcd_settle(a, rc);
}

obcd fastbcd_symbol(const alg_expr_node* leaf) {
    obcd v;
    if (find_OBCD_var(alg_symbol_name(leaf), &v)) return v;
    return fastbcd_error(FAST_BCD_UNHANDLED);
}

obcd fastbcd_eval(const alg_expr_node* tree, int depth) {
    // Deeper than any tree the parser or the flat reader builds: leave it to
    // the CAS rather than run out of stack.
    if (!tree || depth > CAS_MAX_TREE_DEPTH) return fastbcd_error(FAST_BCD_UNHANDLED);
    switch (tree->tag) {
    case TAG_INTEGER:
        return OBCD_ex_integer(tree);
    case TAG_REAL:
        return alg_real_of(tree);
    case TAG_SYMBOL:
        return fastbcd_symbol(tree);
    case TAG_RATIONAL:
    case TAG_DIVIDE:
        return fastbcd_binary(tree, Cal_div_OBC, depth);
    case TAG_PI:
    case TAG_E:
        if (tree->count < 1) return fastbcd_error(FAST_BCD_UNHANDLED);
        return fastbcd_eval(tree->first, depth + 1);
    case TAG_TIMES:
    case TAG_FIXED_PRODUCT:
        return fastbcd_map2(tree, Cal_mul_OBC, depth);
    case TAG_PLUS:
        return fastbcd_map2(tree, Cal_add_OBC, depth);
    case TAG_POWER:
        return fastbcd_binary(tree, Cal_pow_OBC, depth);
    case TAG_SIGNUM:
        return fastbcd_unary(tree, Cal_sgn_OBC, depth);
    case TAG_ABS:
        return fastbcd_unary(tree, Cal_abs_OBC, depth);
    case TAG_EXP:
        return fastbcd_unary(tree, Cal_exp_OBC, depth);
    case TAG_LN:
        return fastbcd_unary(tree, Cal_log_OBC, depth);
    case TAG_LOG:
        return fastbcd_unary(tree, Cal_log10_OBC, depth);
    case TAG_SIN:
        return fastbcd_trig(tree, Cal_sin_OBC, depth);
    case TAG_COS:
        return fastbcd_trig(tree, Cal_cos_OBC, depth);
    case TAG_TAN:
        return fastbcd_trig(tree, Cal_tan_OBC, depth);
    case TAG_ARCSIN:
        return fastbcd_trig(tree, Cal_asin_OBC, depth);
    case TAG_ARCCOS:
        return fastbcd_trig(tree, Cal_acos_OBC, depth);
    case TAG_ARCTAN:
        return fastbcd_trig(tree, Cal_atan_OBC, depth);
    case kFastTagSinh:
        return fastbcd_unary(tree, Cal_sinh_OBC, depth);
    case kFastTagCosh:
        return fastbcd_unary(tree, Cal_cosh_OBC, depth);
    case kFastTagTanh:
        return fastbcd_unary(tree, Cal_tanh_OBC, depth);
    case kFastTagArcsinh:
        return fastbcd_unary(tree, Cal_asinh_OBC, depth);
    case TAG_ARCCOSH:
        return fastbcd_unary(tree, Cal_acosh_OBC, depth);
    case TAG_ARCTANH:
        return fastbcd_unary(tree, Cal_atanh_OBC, depth);
    case TAG_UNARY_MINUS:
        return fastbcd_unary(tree, Cal_minus_OBC, depth);
    case TAG_MINUS:
        return fastbcd_binary(tree, Cal_sub_OBC, depth);
    case kFastTagReciprocal:
        return fastbcd_unary(tree, Cal_inverse_OBC, depth);
    case TAG_SQRT:
        return fastbcd_unary(tree, Cal_sqrt_OBC, depth);
    case kFastTagInt:
        return fastbcd_unary(tree, Cal_int_OBC, depth);
    case TAG_FRAC:
        return fastbcd_unary(tree, Cal_frac_OBC, depth);
    default:
        return fastbcd_error(FAST_BCD_UNHANDLED);
    }
}

} // namespace

void init_var_table() {
    for (int i = 0; i < CAS_BCD_VAR_SLOTS; ++i) {
        fastbcd_slots()[i] = CasBcdVarSlot{};
        fastbcd_slots()[i].name[0] = '0';
    }
}

void clear_OBCD_var(int n) {
    if (n < 0 || n >= CAS_BCD_VAR_SLOTS) return;
    fastbcd_slots()[n] = CasBcdVarSlot{};
}

void set_OBCD_var(int n, const char* name, const obcd* value) {
    if (n < 0 || n >= CAS_BCD_VAR_SLOTS) return;
    CasBcdVarSlot& slot = fastbcd_slots()[n];
    slot = CasBcdVarSlot{};
    if (!name || !name[0]) return;
    for (int i = 0; i < CAS_BCD_VAR_NAME_SIZE && name[i]; ++i) slot.name[i] = name[i];
    if (value) slot.value = *value;
}

int find_OBCD_var(const char* name, obcd* value) {
    if (!name) return 0;
    for (int n = 0; n < CAS_BCD_VAR_SLOTS; ++n) {
        const CasBcdVarSlot& slot = fastbcd_slots()[n];
        if (slot.name[0] == '0') return 0;
        if (slot.name[0] == 0) continue;
        // Both names end at the same place: "x" is not "xa".
        bool same = true;
        for (int i = 0; i < CAS_BCD_VAR_NAME_SIZE; ++i) {
            if (name[i] != slot.name[i]) {
                same = false;
                break;
            }
            if (name[i] == 0) break;
        }
        if (same) {
            if (value) *value = slot.value;
            return 1;
        }
    }
    return 0;
}

obcd ip_integer_to_OBCD(const ip_integer* bi, int* code) {
    if (fastbcd_break_pending()) return fastbcd_error(FAST_BCD_BREAK);
    int local = 0;
    int& rc = code ? *code : local;
    rc = 0;
    obcd value{};
    obcd weight{};
    obcd base{};
    Cal_setn_OBC(0, &value);
    Cal_setn_OBC(1, &weight);
    Cal_shortto_OBC(256, &base);
    for (int i = 0; i < bi->length; ++i) {
        obcd term{};
        Cal_shortto_OBC(bi->digit[i], &term);
        Cal_mul_OBC(&term, &weight);
        Cal_add_OBC(&value, &term);
        if (Cal_jdata_OBC(&value) != CNUM) {
            rc = 15;
            break;
        }
        if (i + 1 < bi->length) Cal_mul_OBC(&weight, &base);
    }
    if ((bi->flags & IP_SIGN) && rc == 0) Cal_minus_OBC(&value);
    return value;
}

obcd OBCD_ex_integer(const alg_expr_node* leaf) {
    if (!leaf || !leaf->first) return fastbcd_error(FAST_BCD_UNHANDLED);
    int code = 0;
    obcd v = ip_integer_to_OBCD(alg_integer_of(leaf), &code);
    if (code == 15) return fastbcd_error(FAST_BCD_UNHANDLED);
    return v;
}

obcd OBCD_ex_evaluate(const alg_expr_node* tree) { return fastbcd_eval(tree, 0); }

obcd OBCD_ex_map2(const alg_expr_node* node, obcd_binary_op op) {
    if (!node) return fastbcd_error(FAST_BCD_UNHANDLED);
    return fastbcd_map2(node, op, 0);
}

obcd OBCD_ex_apply_unary(const alg_expr_node* node, obcd_unary_op op) {
    if (!node) return fastbcd_error(FAST_BCD_UNHANDLED);
    return fastbcd_unary(node, op, 0);
}

obcd OBCD_ex_apply_trig(const alg_expr_node* node, obcd_trig_op op) {
    if (!node) return fastbcd_error(FAST_BCD_UNHANDLED);
    return fastbcd_trig(node, op, 0);
}

obcd OBCD_ex_apply_binary(const alg_expr_node* node, obcd_binary_op op) {
    if (!node) return fastbcd_error(FAST_BCD_UNHANDLED);
    return fastbcd_binary(node, op, 0);
}
