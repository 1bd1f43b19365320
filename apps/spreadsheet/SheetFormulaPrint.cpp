/*
 * Prints formula and value trees as text and turns error codes into messages. FormulaString wraps
 * StdExpressionString, which wraps ExpressionString; each layer sets some state for the print (the
 * formula flag on the root, two set-up flags, the as-is mode) and puts it back afterwards. On
 * failure the code is returned and the text holds the error message, so callers must check the
 * code before taking the text as a formula.
 */
#include "apps/spreadsheet/SheetFormulaPrint.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetFormulaText.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/commands/OutputForm.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kBreakCode = 1;
constexpr int kMsgBreak = 376;
constexpr int kMsgError = 341;
constexpr int kMsgNone = 415;

int FirstErrorCode(const alg_expr_node* t) { return t->count ? alg_error_code_of(t->first) : 0; }

// Restores a set-up flag when the printing ends.
struct SetupFlagScope {
    int n, saved;
    SetupFlagScope(int flag, int value) : n(flag), saved(GetGSETUP_FLAG(flag)) { SetGSETUP_FLAG(flag, value); }
    ~SetupFlagScope() { SetGSETUP_FLAG(n, saved); }
};

} // namespace

// Codes 8, 75 and 33 have messages fixed here, and a code above 500 is itself the message number.
// The rest go through GetLanNoFromErrorNo, and only where that finds none does recall_error_msg
// supply the text.
QDString SheetErrorText(int code) {
    int message = 0;
    if (code == 8)
        message = 348;
    else if (code == 75)
        message = 401;
    else if (code == 33)
        message = 1456;
    else if (code > 500)
        message = code;
    else if (const int m = GetLanNoFromErrorNo(code); m != kMsgNone)
        message = m;
    if (message) return QDString(GetLangText(message));
    char buffer[256] = {};
    recall_error_msg(buffer, code);
    const char* text = buffer;
    const char* prefix = GetLangText(kMsgError);
    if (std::strncmp(text, prefix, 5) == 0) {
        // The smaller length keeps the skip inside a text that is shorter than the prefix.
        text += std::min(std::strlen(prefix), std::strlen(text));
        while (*text == ' ') ++text;
    }
    return QDString(text);
}

int ExpressionString(const alg_expr_node* tree, QDString& text, bool asIs) {
    text.Init("");
    if (!tree) return 0;
    if (tree->tag == TAG_ERROR) {
        const int code = FirstErrorCode(tree);
        // These errors answer 0 with an empty text, so a caller that wants to show them has to
        // look at the tree itself.
        if (SheetErrorIsDisplayResult(code)) return 0;
        text = code == kBreakCode ? QDString(GetLangText(kMsgBreak)) : SheetErrorText(code);
        return code;
    }
    const int savedAsIs = get_output_as_is_flag();
    set_output_as_is_flag(asIs ? 1 : 0);
    const alg_expr_node* shown = tree;
    // A matrix with a single operand prints as that operand, without the outer level.
    if (tree->tag == TAG_MATRIX && tree->count == 1) shown = tree->first;
    alg_expr_node* cleaned = nullptr;
    if (asIs) {
        cleaned = extern_apply_for_output_no_break(extern_copy(shown, std::malloc), &alg_clean_for_output_light);
        if (cleaned) shown = cleaned;
    }
    int code = 0;
    char* printed = extern_as_string(shown, std::malloc, 0, &code);
    // shown may point to cleaned, so the copy can go only after the printing.
    extern_delete(cleaned, std::free);
    set_output_as_is_flag(savedAsIs);
    if (code) {
        std::free(printed);
        text = SheetErrorText(code);
        return code;
    }
    // The multiplication sign prints as the sheet's own times character.
    std::string s = printed ? printed : "";
    std::free(printed);
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) == 0xEE && static_cast<unsigned char>(s[i + 1]) == 0x10) s[i + 1] = '\x92';
        // Bytes 0xEC to 0xEE start a two-byte character, so the second byte is skipped and can't
        // pass for a start: in EE EE 10 the first two belong together and the 10 stays.
        if (static_cast<unsigned char>(s[i]) >= 0xEC && static_cast<unsigned char>(s[i]) <= 0xEE) ++i;
    }
    text.Init(s.c_str());
    return 0;
}

int StdExpressionString(const alg_expr_node* tree, QDString& text, bool asIs) {
    int code;
    {
        // The flags hold for this block only and are back to their old values before the text is
        // worked on below.
        SetupFlagScope fix(0, 0), norm(1, 1);
        code = ExpressionString(tree, text, asIs);
    }
    if (!code) RemoveTempAbsRef(text);
    return code;
}

int FormulaString(alg_expr_node* tree, QDString& text, bool asIs) {
    if (!tree) return StdExpressionString(tree, text, asIs);
    const unsigned char saved = tree->flags;
    // The flag is cleared in the caller's own tree, on the root node alone; the whole saved byte
    // is put back even when the print reports an error.
    tree->flags &= static_cast<unsigned char>(~kSheetFormula);
    const int code = StdExpressionString(tree, text, asIs);
    tree->flags = saved;
    return code;
}
