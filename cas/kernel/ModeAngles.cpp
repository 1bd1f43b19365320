/*
 * Converts expression trees and stored real variables between radians and the unit of the current
 * angle mode (0 degrees, 1 radians, 2 grads). One tree walk, preprocess_degree, puts trig
 * arguments into radians and arc results into the mode's unit; postprocess_degree applies the
 * opposite conversions. Both rest on alg_deg_to_rad and alg_rad_to_deg, and callers must use the
 * returned tree in place of the one passed in. The mode is read afresh at each conversion, so it
 * has to stay the same between the two walks. Separately, alg_update_system_angles_from_mode
 * rescales a fixed set of system variables when the mode differs from the recorded one.
 */
#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalArith.h"
#include "numbers/obcd.h"
#include "system/SystemReals.h"

namespace {

bool angle_is_arc(const alg_expr_node* n) {
    return n && (n->tag == TAG_ARCSIN || n->tag == TAG_ARCCOS || n->tag == TAG_ARCTAN);
}
// Relies on the sine, cosine and tangent tags being consecutive; a tag inserted between them would
// count as trig too.
bool angle_is_trig(const alg_expr_node* n) { return n && n->tag >= TAG_SIN && n->tag <= TAG_TAN; }
int angle_is_logical(const alg_expr_node* n) { return n->tag >= TAG_AND && n->tag <= TAG_XOR; }

// p/q times pi, or p/q over pi.
alg_expr_node* angle_factor(int p, int q, bool overPi) {
    alg_expr_node* ratio = alg_rational_from_shorts(static_cast<int16_t>(p), static_cast<int16_t>(q));
    alg_expr_node* pi = overPi ? alg_expression_to_power(alg_pi(), alg_minus_one()) : alg_pi();
    return alg_expression_times_expression(ratio, pi);
}

// A product whose first factor is the number 1 loses it.
alg_expr_node* angle_drop_leading_one(alg_expr_node* n) {
    // The popped factor is no longer owned by the product, so it is deleted here; a product left
    // with one operand collapses to that operand, as 1*x gives x.
    if (!n || n->tag != TAG_TIMES || n->count < 2 || !alg_is_numeric_one(n->first)) return n;
    alg_delete(alg_list_pop(n));
    if (n->count == 1) return alg_extract_first(n);
    return n;
}

alg_expr_node* angle_mark(uint8_t mark, alg_expr_node* e) { return alg_create_unary(mark, e); }

} // namespace

alg_expr_node* alg_deg_to_rad(alg_expr_node* e) {
    // A truth value cannot be scaled as an angle, so it gives error 43, but a piecewise anywhere
    // in e lifts this check because its conditions are legitimately logical.
    if ((alg_test_map(e, angle_is_logical) || alg_has_true_or_false(e)) && !alg_type_is_present(e, TAG_PIECEWISE))
        return alg_make_error_expression(e, 43);
    alg_expr_node* factor = angle_factor(1, alg_get_angle_mode() == 2 ? 200 : 180, false);
    // The assistant mode's own evaluator takes the product as it stands.
    if (alg_get_evaluate_mode() == 1) return assist_evaluate(alg_create_binary_nonnumber(TAG_TIMES, factor, e));
    return alg_distribute(factor, e);
}

alg_expr_node* alg_rad_to_deg(alg_expr_node* e) {
    // Expansion is tried only where pi or a decimal may combine with the factor, and not when trig
    // or arc functions are present.
    const bool tryExpand = alg_type_is_present2(e, TAG_PI, TAG_REAL) && !alg_type_is_present3(e, TAG_SIN, TAG_COS, TAG_TAN) &&
                           !alg_type_is_present3(e, TAG_ARCSIN, TAG_ARCCOS, TAG_ARCTAN);
    const bool degreeMark = alg_type_is_present(e, TAG_DEGREE_MARK);
    const bool radianMark = alg_type_is_present(e, TAG_RADIAN_MARK);
    const bool degreeMode = alg_get_angle_mode() == 0;
    int choice = 0;
    // With both marks present neither unit wins, so choice stays 0 and the result gets no mark.
    if (!(degreeMark && radianMark)) {
        if (degreeMark) choice = degreeMode ? 1 : 3;
        else if (radianMark) choice = 2;
    }
    alg_expr_node* result = alg_distribute(angle_factor(degreeMode ? 180 : 200, 1, true), e);
    if (tryExpand) {
        // Expansion works on a copy, so the unexpanded product is still there to return unless the
        // expanded one has strictly fewer nodes. Marks are added only in that smaller case.
        alg_expr_node* expanded = alg_expand(alg_copy(result));
        if (alg_nodecount(expanded) < alg_nodecount(result)) {
            alg_delete(result);
            switch (choice) {
            case 3:
                // Here the mode is not degrees, so the factor was 200/pi; 9/10 brings it to
                // 180/pi, the value the degree mark stands for.
                result = angle_mark(TAG_DEGREE_MARK, alg_expression_times_expression(
                                                         expanded, alg_rational_from_shorts(9, 10)));
                break;
            case 2:
                result = angle_mark(TAG_RADIAN_MARK, alg_deg_to_rad(expanded));
                break;
            case 1:
                result = angle_mark(TAG_DEGREE_MARK, expanded);
                break;
            default:
                result = expanded;
                break;
            }
        } else {
            alg_delete(expanded);
        }
    }
    return angle_drop_leading_one(result);
}

// Looks at direct operands only: an arc function inside a sum that is itself a factor does not
// count.
int alg_times_contains_arc(const alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return 0;
    for (int i = 1; i <= n->count; ++i)
        if (angle_is_arc(alg_operand(n, i))) return 1;
    return 0;
}

namespace {

// sin, cos or tan of a decimal angle in degrees or grads, by the kernel in
// that unit: it takes off whole turns exactly (179.9999 degrees is 180 less
// 0.0001), where the decimal product with pi/180 would keep few digits near
// a zero or a pole. Null when the kernel gives no number (a pole, an
// argument past its bound), for the radian form to handle as before.
alg_expr_node* angle_decimal_trig(const alg_expr_node* t) {
    if (t->count != 1 || !t->first || t->first->tag != TAG_REAL) return nullptr;
    const int unit = alg_get_angle_mode();
    if (unit != 0 && unit != 2) return nullptr;
    obcd x = alg_real_of(t->first);
    // The kernel overwrites x with its result, and the mode number doubles as its unit argument.
    const uint16_t rc = t->tag == TAG_SIN ? casbcd_sin(&x, unit) : t->tag == TAG_COS ? casbcd_cos(&x, unit)
                                                                                      : casbcd_tan(&x, unit);
    if (rc != 0 || Cal_jdata_OBC(&x) != CNUM) return nullptr;
    return exCreateReal(x);
}

} // namespace

// Operands are converted before their parent, so in sin(arcsin(x)) the inner result is already in
// the mode's unit when the outer argument is turned to radians. In degree mode an integer 30 under
// sin becomes 30 times pi/180, while a decimal 30 goes to the kernel and replaces the whole node.
alg_expr_node* preprocess_degree(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_map1(&t, preprocess_degree);
    if (t->tag == TAG_ERROR) return t;
    if (angle_is_arc(t)) return alg_rad_to_deg(t);
    if (angle_is_trig(t)) {
        if (alg_expr_node* v = angle_decimal_trig(t)) {
            alg_delete(t);
            return v;
        }
        t->first = alg_deg_to_rad(t->first);
    }
    return t;
}

alg_expr_node* postprocess_degree(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    // Must be tested before the operands are mapped, since the mapping turns each arc operand into
    // a product with pi and hides it.
    const bool hadArc = t->tag == TAG_TIMES && alg_times_contains_arc(t);
    alg_map1(&t, postprocess_degree);
    if (t->tag == TAG_ERROR) return t;
    if (angle_is_trig(t)) {
        t->first = alg_rad_to_deg(t->first);
        // An error in the argument replaces the whole trig node rather than staying buried under
        // it.
        if (t->first && t->first->tag == TAG_ERROR) return alg_extract_first(t);
        return t;
    }
    if (angle_is_arc(t)) return alg_deg_to_rad(t);
    if (t->tag == TAG_TIMES) {
        // The converted arc operand brings its own factor into this product, so the product is
        // rebuilt to let it combine with the factors already there, such as 180/pi with pi/180.
        if (hadArc) t = alg_times_top(t);
        return angle_drop_leading_one(t);
    }
    return t;
}

namespace {
const char kStoredAngleMode[] = "\xE4\xDB";
// Variables holding angles in the recorded unit; one left out of this list would keep its old unit
// after a mode change.
const char* const kAngleVariables[] = {"\xE4\x21", "\xE4\x22", "\xE4\x23", "\xE4\xD9",
                                       "\xE4\xDA", "\xE4\xD7", "\xE4\xD8"};

obcd angle_bcd(int v) {
    obcd x;
    casbcd_shortto(static_cast<int16_t>(v), &x);
    return x;
}

// The factor from unit `from` to unit `to` (0 degrees, 1 radians, 2 grads).
obcd angle_conversion(int from, int to) {
    obcd pi;
    Cal_setpi_OBC(&pi);
    auto ratio = [](obcd a, obcd b) {
        Cal_div_OBC(&a, &b);
        return a;
    };
    const obcd half = angle_bcd(to == 0 ? 180 : 200);
    if (to == 1) return ratio(pi, angle_bcd(from == 2 ? 200 : 180));
    if (from == 1) return ratio(half, pi);
    return ratio(half, angle_bcd(from == 0 ? 180 : 200));
}
} // namespace

// Returns 1 when a conversion was carried out, 0 when the recorded mode was missing or already
// current. Without a record the old unit is unknown, so the current mode is stored and the values
// are left as they are.
int alg_update_system_angles_from_mode() {
    const int mode = alg_get_angle_mode();
    const obcd current = angle_bcd(mode);
    obcd stored;
    if (ReadSystemRealData(kStoredAngleMode, &stored) != 0) {
        BMCSCreateVariable("system", kStoredAngleMode, 1, sizeof current.b, current.b);
        return 0;
    }
    int16_t old = 0;
    if (casbcd_toshort(&stored, &old) == 0 && old == mode) return 0;
    obcd factor = angle_conversion(old, mode);
    for (const char* name : kAngleVariables) {
        obcd v;
        // A variable that cannot be read is skipped, and the others are still converted.
        if (ReadSystemRealData(name, &v) != 0) continue;
        Cal_mul_OBC(&v, &factor);
        WriteSystemRealData(name, &v);
    }
    // The record has to follow the values into the new unit; otherwise the next call would scale
    // them a second time.
    WriteSystemRealData(kStoredAngleMode, &current);
    return 1;
}
