/*
 * Turns a cell's value tree into a 2D math object for display. An error tree goes straight to a
 * two-row error array; any other is copied and cleaned inside extern_guarded, then handed to the
 * math window's converter hook or, where none is installed, printed as one line of text. CAS
 * failures and over-long values come back as the same kind of error array, so they too have
 * something to draw. The printing flags and the number format are global settings, changed for the
 * conversion and put back after it.
 */
#include "apps/spreadsheet/SheetDisplayObject.h"

#include <string>

#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/commands/NaturalInput.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternGuard.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/QDBreakCheckDisable.h"
#include "core/QDString.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "numbers/format/ObcdOperators.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kDisplayOutputLimit = 30720;
constexpr int kInsufficientMemory = 4;
constexpr int kMsgErrorHeading = 341;
constexpr int kLargestMadeExact = 4095;

CLinearMathObject TextObject(const char* text) { return CLinearMathObject(new StringMathObject(text)); }

// "ERROR:" over a space and the text, as a two-row, one-column array.
CLinearMathObject ErrorDisplay(const char* text) {
    auto* cells = new CLinearMathObject[2];
    cells[0] = TextObject(GetLangText(kMsgErrorHeading));
    cells[1] = TextObject((std::string(" ") + text).c_str());
    return CLinearMathObject(new SMathInputArray(cells, 2, 1));
}

// CAS heap: whole reals of small magnitude made exact, in place.
alg_expr_node* WholeRealsExact(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag == TAG_REAL) {
        const obcd x = alg_real_of(t);
        const int n = cast_to_int(x);
        // The round trip through int lets only whole values pass: 5.0 can become an exact 5, while
        // 5.5 no longer compares equal and stays real. Both bounds are exclusive, so 4094 may be
        // converted and 4095 is not.
        if (OBCD_jnum(x) == 4 && n > -kLargestMadeExact && n < kLargestMadeExact && cast_to_OBCD(n) == x) {
            alg_delete(t);
            return alg_from_long(n);
        }
        return t;
    }
    if (alg_is_leaf(t)) return t;
    t->first = WholeRealsExact(t->first);
    for (alg_link_node* l = t->rest; l; l = l->next) l->operand = WholeRealsExact(l->operand);
    return t;
}

// Restores the printing switches on every way out.
struct PrintingModes {
    // Member initialisers run before the constructor body, so these hold the caller's flags and
    // not the zeros set there.
    int liteDeparse = get_lite_deparse_flag();
    int asIs = get_output_as_is_flag();
    PrintingModes() {
        set_lite_deparse_flag(0);
        set_output_as_is_flag(0);
    }
    ~PrintingModes() {
        set_lite_deparse_flag(liteDeparse);
        set_output_as_is_flag(asIs);
    }
};

} // namespace

CLinearMathObject expression_to_display_object(const alg_expr_node* tree, bool asFormula) {
    if (!tree) return CLinearMathObject();
    if (tree->tag == TAG_ERROR) {
        QDString text;
        ExpressionString(tree, text, false);
        return ErrorDisplay(text.Text());
    }
    CLinearMathObject (*convert)(alg_expr_node*) = mathWindowHooks().expressionToMath;
    QDBreakCheckDisable noBreak;
    CLinearMathObject out;
    bool tooLong = false;
    const bool valueExpression = !(tree->flags & kSheetFormula);
    const int code = extern_guarded([&] {
        alg_expr_node* t = alg_copy(tree);
        // A length of exactly 30720 already counts as too long. The early return is no CAS error,
        // so a flag has to carry the outcome out of the lambda.
        if (alg_ex_string_length(t) >= kDisplayOutputLimit) {
            tooLong = true;
            return;
        }
        // Read before PrintingModes clears the flag; after that it would be 0 whatever the caller
        // had set.
        const bool wasAsIs = get_output_as_is_flag() != 0;
        PrintingModes modes;
        if (asFormula || alg_get_evaluate_mode()) {
            t = alg_clean_for_output_light(t);
        } else {
            t = WholeRealsExact(t);
            t = alg_clean_for_output(t, valueExpression && !wasAsIs ? 1 : 0);
        }
        t = alg_clean_for_natural_input(t);
        int forced = 0;
        t = alg_force_errors2(t, &forced);
        if (convert) {
            out = convert(t);
        } else {
            // Without the converter the value shows as its one-line text.
            std::string text(static_cast<size_t>(alg_ex_string_length(t)) + 1, '\0');
            // The length was measured again after the cleaning, which may have changed the tree,
            // with one character more for the terminator.
            alg_ex_as_string(t, text.data());
            out = TextObject(text.c_str());
        }
    });
    if (tooLong) return ErrorDisplay(SheetErrorText(kInsufficientMemory).Text());
    if (code) return ErrorDisplay(SheetErrorText(code).Text());
    return out;
}

CLinearMathObject expression_to_std_display_object(const alg_expr_node* tree, bool asFormula) {
    // The number format is a global setting, so the user's type and digits are saved here and set
    // back once the object is built.
    const int type = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT), number = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
    CLinearMathObject out = expression_to_display_object(tree, asFormula);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, type);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, number);
    return out;
}
