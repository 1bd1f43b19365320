/*
 * Turns expression text into the math objects that the editor shows, and into bare expression
 * trees. The public converters all end in tm_convert, which parses the text, builds the object
 * from the tree and frees the tree again; text that is empty or is itself an error message skips
 * the parser. Global settings (the 2D display flag and the decimal calculation mode) are changed
 * only for the length of a call and put back by destructors. The last two functions exchange the
 * graph variables for dummy symbols and back, as a pair around work on a tree.
 */
#include "apps/shared/TextToMath.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "apps/shared/ExpressionToMathObject.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"
#include "core/storage/MCSPrimitives.h"
#include "mathedit/CursorLocation.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kErrorHeadingMessage = 341;
// An error with this code opens no further window: tm_convert then returns an empty object with
// error code 0.
constexpr int kAlreadyReported = 134;
const char kDefinePrefix[] = "Define ";

// DisplayFlagFor2D set for the length of a call that asks for it.
class Display2DScope {
public:
    // The destructor sets the flag to 0, not to its earlier value, so an inner scope would end the
    // effect of an outer one. Copying is deleted for the same reason: the copy's end would clear
    // the flag early.
    explicit Display2DScope(bool on) : on_(on) {
        if (on_) set_DisplayFlagFor2D(1);
    }
    ~Display2DScope() {
        if (on_) set_DisplayFlagFor2D(0);
    }
    Display2DScope(const Display2DScope&) = delete;
    Display2DScope& operator=(const Display2DScope&) = delete;

private:
    bool on_;
};

CLinearMathObject tm_text(const QDString& text) { return CLinearMathObject(new StringMathObject(text)); }

// On return errorCode is 0 for success, 1 for text that was not parsed (empty or an error
// message), else the error's code. With reportErrors off, a failed parse gives the text back as a
// plain text object; with it on, the error window is called and the object is empty except for
// three codes.
CLinearMathObject tm_convert(const QDString& text, bool display2D, bool reportErrors, bool prepareModes,
                             int* errorPosition, int* errorCode) {
    Display2DScope digits(display2D);
    int position = 0;
    int outcome = 0;
    CLinearMathObject result;
    if (text.CharCount() == 0 || IsSystemErrorText(text)) {
        outcome = 1;
        result = tm_text(text);
    } else {
        // The parser gets only what follows "Define ". The cut is remembered because the prefix
        // has to be put back on the finished object.
        const int cut = DefinitionPrefixLength(text);
        alg_expr_node* tree = nullptr;
        int code = extern_parseEx(text.Text() + cut, &tree, std::malloc, EXTERN_PARSE_NATURAL, &position,
                                  prepareModes ? 1 : 0);
        // A parse can return 0 and still hand over an error node, with the error number in
        // position. It is moved into code here so that it takes the same path as an ordinary
        // failure.
        if (code == 0 && position != 0 && tree && tree->tag == TAG_ERROR) {
            extern_delete(tree, std::free);
            tree = nullptr;
            code = position;
        }
        if (code == 0) {
            // An error node without a number counts as a valid entry: the text is kept as typed
            // and the outcome stays 0.
            if (tree && tree->tag == TAG_ERROR) {
                result = tm_text(text);
            } else if (tree) {
                result = expression_to_math_object(tree);
                if (cut && result.IsValidObject()) {
                    // The prefix goes in front of the parsed definition, so
                    // that the object is shown (and read back) as one.
                    CursorLocation start(result, 0);
                    result = result->InsertText(start, kDefinePrefix);
                }
            }
            // The tree was allocated through the malloc passed to the parser, so it must be
            // released with the matching free. The object has to be complete by now.
            if (tree) extern_delete(tree, std::free);
        } else if (!reportErrors) {
            if (tree) extern_delete(tree, std::free);
            outcome = code;
            result = tm_text(text);
        } else {
            if (tree) extern_delete(tree, std::free);
            if (code != kAlreadyReported) {
                // A return of 1000 from the error window clears the outcome, so the caller sees no
                // error.
                outcome = CasErrWin(code) == 1000 ? 0 : code;
                // For these codes the message text becomes the object's content; other codes leave
                // the object empty.
                if (outcome == 4 || outcome == 15 || outcome == 17) {
                    char message[128];
                    recall_error_msg(message, outcome);
                    result = tm_text(QDString(message));
                }
            }
        }
    }
    if (errorPosition) *errorPosition = position;
    if (errorCode) *errorCode = outcome;
    return result;
}

// The graph variables and the dummy symbols (0xEDEB and the name) that
// stand in for them while a tree is converted.
const char X_var_string[] = "x";
const char Y_var_string[] = "y";
const char T_var_string[] = "t";
const char R_var_string[] = "r";
const char Theta_var_string[] = "\xED\x6E";
// A hex escape takes in as many hex digits as follow it. These names work because x, y, t and r
// are not hex digits; a name starting with a to f or a digit would need the literal split in two.
const char DUMMY_X_var_string[] = "\xED\xEBx";
const char DUMMY_Y_var_string[] = "\xED\xEBy";
const char DUMMY_T_var_string[] = "\xED\xEBt";
const char DUMMY_R_var_string[] = "\xED\xEBr";
const char DUMMY_Theta_var_string[] = "\xED\xEBth";

// Column 0 is the real name, column 1 the dummy. No name occurs in two pairs, so the order of the
// rows does not matter.
const char* const kGraphVariables[][2] = {
    {X_var_string, DUMMY_X_var_string}, {Y_var_string, DUMMY_Y_var_string},
    {T_var_string, DUMMY_T_var_string}, {R_var_string, DUMMY_R_var_string},
    {Theta_var_string, DUMMY_Theta_var_string},
};

} // namespace

// Recognises an error message by the first 5 bytes of its heading. The length tests on both
// strings come first because memcmp reads 5 bytes from each.
bool IsSystemErrorText(const QDString& text) {
    if (text.CharCount() <= 4) return false;
    const char* heading = GetLang(kErrorHeadingMessage);
    if (!heading || std::strlen(heading) < 5 || text.ByteLength() < 5) return false;
    return std::memcmp(text.Text(), heading, 5) == 0;
}

// Returns the number of bytes to skip, 7 or 0. Case is ignored, so "DEFINE f" gives 7 too, and
// tm_convert later writes the prefix back as "Define ". The cast matters because the text can hold
// bytes above 0x7F, for which tolower on a negative char is undefined.
int DefinitionPrefixLength(const QDString& text) {
    // Only the word and its blank: "definite*2" is an ordinary expression.
    const char* t = text.Text();
    if (text.ByteLength() < 7) return 0;
    for (int i = 0; i < 6; ++i)
        if (std::tolower(static_cast<unsigned char>(t[i])) != "define"[i]) return 0;
    return t[6] == ' ' ? 7 : 0;
}

CLinearMathObject QDString_to_LinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                               bool prepareModes, int* errorPosition, int* errorCode) {
    return tm_convert(text, display2D, reportErrors, prepareModes, errorPosition, errorCode);
}

CLinearMathObject QDString_to_LinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                               bool prepareModes) {
    return tm_convert(text, display2D, reportErrors, prepareModes, nullptr, nullptr);
}

CLinearMathObject QDString_to_CalcModeLinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                                       bool prepareModes, int* errorPosition, int* errorCode) {
    // Declared before restore and so destroyed after it: the redraw flags are still guarded while
    // the decimal mode is set back.
    PreserveRedrawFlags redraw;
    const bool decimal = alg_get_calc_mode() == 1;
    if (decimal) {
        alg_set_calc_mode(0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    }
    // The mode goes back even when the conversion unwinds.
    struct Restore {
        bool decimal;
        ~Restore() {
            if (decimal) {
                alg_set_calc_mode(1);
                SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
            }
        }
    } restore{decimal};
    return tm_convert(text, display2D, reportErrors, prepareModes, errorPosition, errorCode);
}

CLinearMathObject QDString_to_CalcModeLinearMathObject(const QDString& text, bool display2D, bool reportErrors,
                                                       bool prepareModes) {
    return QDString_to_CalcModeLinearMathObject(text, display2D, reportErrors, prepareModes, nullptr, nullptr);
}

// The caller owns the tree and releases it with extern_delete and std::free. Null means empty
// text, an error message or a failed parse. Unlike tm_convert this passes a "Define " prefix on to
// the parser and does not look for an error node in a parse that returned 0.
alg_expr_node* display_parse(const QDString& text, bool display2D) {
    Display2DScope digits(display2D);
    if (text.CharCount() == 0 || IsSystemErrorText(text)) return nullptr;
    alg_expr_node* tree = nullptr;
    int position = 0;
    if (extern_parse(text.Text(), &tree, std::malloc, EXTERN_PARSE_NATURAL, &position, 1) != 0) {
        if (tree) extern_delete(tree, std::free);
        return nullptr;
    }
    return tree;
}

// The root may change in a swap, so callers must go on with the returned pointer. swap_in_realvars
// undoes this by reading the same pairs in the other direction.
alg_expr_node* swap_in_dummyvars(alg_expr_node* tree) {
    for (const auto& pair : kGraphVariables) tree = alg_swap_symbols_in_place(tree, pair[0], pair[1]);
    return tree;
}

alg_expr_node* swap_in_realvars(alg_expr_node* tree) {
    for (const auto& pair : kGraphVariables) tree = alg_swap_symbols_in_place(tree, pair[1], pair[0]);
    return tree;
}
