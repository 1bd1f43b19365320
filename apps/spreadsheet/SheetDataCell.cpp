/*
 * Keeps a cell as a source tree (formula), its result (value) and a text (display). SetFromEdit
 * parses typed text and stores it as a formula, an expression, an encoded string or plain text;
 * ValueSet later evaluates a tree into the result and refreshes the text. GetEditString goes the
 * other way, from the source back to what the user can edit. Flags on the root of the source tree
 * tell formulas from values, so trees get their flags computed before they are stored. Setters
 * mark the cell StateChanged to have it evaluated again, and the stream holds the source or the
 * text but not the result.
 */
#include "apps/spreadsheet/SheetDataCell.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/SheetDisplayObject.h"
#include "apps/spreadsheet/SheetEncodedString.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetFormulaPrint.h"
#include "apps/spreadsheet/SheetFunctions.h"
#include "apps/shared/SheetNumberFormat.h"
#include "apps/spreadsheet/SheetReferenceMoves.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "apps/spreadsheet/QDCellAdjustment.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "core/QDString.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/StringMathObject.h"
#include "numbers/format/ObcdOperators.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTextThing.h"

namespace sheetcell {

// Parser results.
constexpr int kErrOverflow = 15;
// A formula parsed with this result counts as correct: ParseString turns it into 0.
constexpr int kParsedWithWarning = 134;
constexpr int kOverflowEncoding = kErrOverflow;
// Entry kinds of ParseString.
constexpr int kTextEntry = 0;
constexpr int kValueEntry = 1;
constexpr int kFormulaEntry = 2;
constexpr int kObcdFinite = 4;
constexpr int kFitBufferSize = 64;

// The sheet's flag bits of a tree's root, 0x08 as asked.
void ComputeSheetFlags(alg_expr_node* t, bool asFormula) {
    if (!t) return;
    sheet_compute_numeric_flag(t);
    // Both bits are cleared first, because a copied tree may bring them along from its former use.
    t->flags = static_cast<unsigned char>(t->flags & ~(kSheetHasReference | kSheetFormula));
    if (sheet_contains_cell_reference(t)) t->flags |= kSheetHasReference;
    if (asFormula) t->flags |= kSheetFormula;
}

bool IsNumberLeaf(const alg_expr_node* t) { return t && (t->tag == TAG_INTEGER || t->tag == TAG_REAL); }

// Restores a set-up flag when the printing ends.
struct CellFormatScope {
    int n, saved;
    // The old setting is read in the initialiser list, before the body overwrites it. Nested
    // scopes unwind in reverse order, so each puts back what it found.
    CellFormatScope(int flag, int v) : n(flag), saved(GetGSETUP_FLAG(flag)) { SetGSETUP_FLAG(flag, v); }
    ~CellFormatScope() { SetGSETUP_FLAG(n, saved); }
};

} // namespace sheetcell

using namespace sheetcell;

SheetDataCell& SheetDataCell::operator=(const SheetDataCell& other) {
    if (this == &other) return *this;
    SheetCell::operator=(other);
    SetState(StateChanged);
    formula = other.formula;
    value = other.value;
    display = other.display;
    return *this;
}

SheetCell* SheetDataCell::Clone() const { return new SheetDataCell(*this); }

// Takes over contents, modes and the two colours, but not the base class as a whole, which
// operator= does copy. A null other leaves the contents empty.
void SheetDataCell::CopyData(const SheetDataCell* other) {
    SetState(StateChanged);
    EmptyContents();
    if (!other || other == this) return;
    formula = other->formula;
    value = other->value;
    display = other->display;
    SetEvalMode(other->GetEvalMode());
    // Must travel with the formula: without this flag the getters would take an encoded string for
    // an ordinary tree.
    SetEncodedString(other->GetEncodedString());
    areaColor = other->areaColor;
    charColor = other->charColor;
}

void SheetDataCell::EmptyContents() {
    formula.Clear();
    value.Clear();
    display.Clear();
}

void SheetDataCell::Destroy() {
    SetState(StateChanged);
    EmptyContents();
}

// Goes further than Destroy, which leaves the encoded-string flag as it was.
void SheetDataCell::Clear() {
    Destroy();
    SetEncodedString(false);
}

// Returns the kind of entry and reports the parser's code and position separately, so the caller
// decides whether a fault is refused or stored. Text behind an equals sign stays a formula entry
// even when it does not parse.
int SheetDataCell::ParseString(const char* text, int* errPos, int* code, QDExpression& parsed) const {
    int position = 0;
    if (text[0] == '=') {
        int result = ParseSheetExpression(text + 1, &position, parsed);
        if (result == kParsedWithWarning) result = 0;
        // The parser saw the text without its equals sign, so a fault position moves up by one to
        // fit the whole entry: 3 becomes 4.
        if (result) ++position;
        *errPos = position;
        *code = result;
        return kFormulaEntry;
    }
    const int result = ParseSheetExpression(text, &position, parsed);
    *errPos = position;
    *code = result;
    const alg_expr_node* t = parsed.GetInternalExpression();
    // A string typed in quotes is a text entry.
    if (result == 0 && t && t->tag == TAG_STRING) return kTextEntry;
    // An overflow with a tree is still a value. Other text that does not parse falls through as a
    // text entry with its code kept, which is how ordinary words get into a cell.
    if ((result == 0 || result == kErrOverflow) && t) return kValueEntry;
    return kTextEntry;
}

// Returns 0 when the entry is taken, else the error code. The old contents are gone before the
// parse, so a caller that wants them back after a refusal must work on a copy, as StoreEntryInCell
// does. With keepErrors a faulty entry is kept as an encoded string instead of being dropped.
int SheetDataCell::SetFromEdit(const char* text, int* errPos, bool showErrors, bool keepErrors) {
    SetState(StateChanged);
    EmptyContents();
    SetEncodedString(false);
    if (errPos) *errPos = 0;
    if (!text || !*text) return 0;

    QDExpression parsed;
    int position = 0, err = 0;
    const int kind = ParseString(text, &position, &err, parsed);
    if (errPos) *errPos = position;
    const alg_expr_node* tree = parsed.GetInternalExpression();
    // With evaluation mode on, a reference without the equals sign is an error. With it off, the
    // same entry passes here, is turned down by AcceptAsExpression and ends as plain text.
    if (kind == kValueEntry && !err && GetEvalMode() && sheet_contains_cell_reference(tree))
        err = kMsgReferenceOnlyInFormula;
    // Text entries and overflows are not refused here: the switch below stores them and returns 0.
    if (kind != kTextEntry && err && err != kErrOverflow && !keepErrors) {
        if (showErrors) SSErrWin(err);
        return err;
    }

    switch (kind) {
    case kTextEntry:
        // In evaluation mode the text is stored with its parse error, so the cell shows the error
        // message while editing brings back the typed text. Otherwise it is plain text.
        if (err && GetEvalMode()) {
            EncodedStringSet(text, static_cast<short>(err));
        } else if (tree && tree->tag == TAG_STRING) {
            QDSimpleString body;
            GetStringBody(tree, body);
            // The display shows the body without its quotes, while the encoded form with code 0
            // lets GetEditString print a string expression again. EncodedStringSet leaves the
            // display alone for code 0.
            display = body;
            EncodedStringSet(body.Text(), 0);
        } else {
            display = text;
        }
        return 0;
    case kValueEntry:
        if (err == kErrOverflow) {
            EncodedStringSet(text, kOverflowEncoding);
            return 0;
        }
        // Reached with keepErrors alone, since other callers were sent back above.
        if (err) {
            if (GetEvalMode()) EncodedStringSet(text, static_cast<short>(err));
            return err;
        }
        if (AcceptAsExpression(tree))
            ExpressionSet(extern_copy(tree, std::malloc));
        else
            display = text;
        return 0;
    default:
        if (err == kErrOverflow) {
            EncodedStringSet(text, kOverflowEncoding);
            return 0;
        }
        if (err) {
            EncodedStringSet(text, static_cast<short>(err));
            return err;
        }
        // The parsed expression keeps its own tree, so the cell takes a malloc copy, which matches
        // the std::free used for such trees in this class.
        FormulaSet(extern_copy(tree, std::malloc));
        return 0;
    }
}

// Passes keepErrors and shows no message, so a faulty text is stored with its error and the caller
// is not told.
void SheetDataCell::SetData(const char* text) {
    SetFromEdit(text, nullptr, false, true);
    SetState(StateChanged);
}

// The tree stays the caller's, as the cell stores a copy. Null empties the cell and a string
// becomes plain display text.
void SheetDataCell::SetData(const alg_expr_node* tree) {
    if (!tree) {
        Destroy();
        return;
    }
    if (tree->tag == TAG_STRING) {
        SetDisplay(alg_string_of(tree));
        return;
    }
    alg_expr_node* copy = extern_copy(tree, std::malloc);
    ComputeSheetFlags(copy, false);
    // The flags must be computed before this choice: a numeric tree becomes a value, and one that
    // is not becomes a formula even though nobody typed an equals sign.
    if (copy && (copy->flags & kSheetNumeric))
        SetExpression(copy);
    else
        SetFormula(copy);
}

// Takes ownership of the tree, and drops the old result and text with the old source.
void SheetDataCell::SetExpression(alg_expr_node* tree) {
    SetState(StateChanged);
    EmptyContents();
    ComputeSheetFlags(tree, false);
    formula.TakeExpression(tree);
}

void SheetDataCell::SetFormula(alg_expr_node* tree) {
    SetState(StateChanged);
    EmptyContents();
    ComputeSheetFlags(tree, true);
    formula.TakeExpression(tree);
}

// Unlike SetFormula it leaves the display untouched, so an earlier text stays until ValueSet
// refreshes it. Takes ownership of the tree.
void SheetDataCell::FormulaSet(alg_expr_node* tree) {
    SetState(StateChanged);
    value.Clear();
    ComputeSheetFlags(tree, true);
    formula.TakeExpression(tree);
}

void SheetDataCell::ExpressionSet(alg_expr_node* tree) {
    SetState(StateChanged);
    value.Clear();
    ComputeSheetFlags(tree, false);
    formula.TakeExpression(tree);
}

void SheetDataCell::ExpressionSet(alg_expr_node* tree, short code) {
    if (tree && tree->tag == TAG_STRING) {
        EncodedStringSet(alg_string_of(tree), code);
        // The text passed above points into this tree, so the tree may go only after it has been
        // encoded.
        extern_delete(tree, std::free);
        return;
    }
    ExpressionSet(tree);
}

void SheetDataCell::EncodedStringSet(const char* text, short code) {
    SetState(StateChanged);
    alg_expr_node* node = encoded_string(text, static_cast<uint16_t>(code));
    // Without the formula flag, GetDataType reports KindValue for an encoded string, even when the
    // typed text began with an equals sign.
    if (node) node->flags = static_cast<unsigned char>(node->flags & ~kSheetFormula);
    formula.TakeExpression(node);
    value.Clear();
    SetEncodedString(true);
    // Code 0 marks a good string: the value stays empty and the caller's display stands. Another
    // code becomes an error value with its message as the display.
    if (code) {
        value.TakeExpression(extern_error(code));
        display = GetLangText(kMsgSheetRef);
    }
}

void SheetDataCell::SetDisplay(const char* text) {
    SetState(StateChanged);
    EmptyContents();
    display = text;
}

// Null and error trees are stored as they come; other trees are evaluated first. The cell takes
// the tree over, so the caller must not use it afterwards.
void SheetDataCell::ValueSet(alg_expr_node* tree) {
    if (!tree || tree->tag == TAG_ERROR) {
        value.TakeExpression(tree);
    } else {
        sheet_compute_numeric_flag(tree);
        tree->flags = static_cast<unsigned char>(tree->flags & ~kSheetFormula);
        // The sheet's functions are answered by its hook during this
        // evaluation only.
        const alg_eval_callback previous = alg_get_eval_callback();
        alg_set_eval_callback(&spreadsheet_cas_evaluate_hook);
        value.TakeExpression(extern_evaluate_process(tree, GetDecimalMode() ? 1 : 0));
        // The callback is shared by the whole evaluator, so the former one goes back before
        // anything else is evaluated.
        alg_set_eval_callback(previous);
    }
    UpdateValueDisplay();
    // An interrupted evaluation is done again on the next pass.
    if (HasBreak()) SetState(StateChanged);
}

void SheetDataCell::UpdateValueDisplay() {
    const alg_expr_node* v = value.Get();
    // A real gets no stored text, because its digits depend on the cell's width: GetCellString
    // formats it when it is drawn, and GetDisplayString falls back to the value.
    if (!v || v->tag == TAG_REAL)
        display.Clear();
    else
        GetValueString(display);
}

void SheetDataCell::UpdateDecimalMode() {
    if (!formula.IsEmpty()) SetState(StateChanged);
}

// Formulas and empty cells do not depend on the mode. Other contents are entered again, because
// the mode decides what they are: a sum typed without an equals sign is text with the mode off and
// a value with it on.
void SheetDataCell::UpdateEvalMode() {
    const alg_expr_node* f = formula.Get();
    if ((f && (f->flags & kSheetFormula)) || GetDataType() == KindEmpty) return;
    QDString text;
    // The text has to be read out first, since SetFromEdit empties the cell. On a break the entry
    // is skipped and the old contents stay.
    GetEditString(text);
    if (!BreakCheck() && !HasBreak()) SetFromEdit(text.Text(), nullptr, false, true);
    SetState(StateChanged);
}

namespace sheetcell {

// Runs move on the formula when it has references; the moved copy when
// the adjustment reports a move, else null. adj.changed accumulates.
template <class Move>
alg_expr_node* MovedFormula(const alg_expr_node* f, QDCellAdjustment& adj, Move move) {
    if (!f || !(f->flags & kSheetHasReference)) return nullptr;
    // The flag is cleared so that it tells about this formula alone, then joined with its former
    // state. If an earlier cell moved and this one does not, changed is false here, null is
    // returned and adj.changed is still true.
    const bool before = adj.changed;
    adj.changed = false;
    alg_expr_node* moved = move(f, &adj);
    const bool changed = adj.changed;
    adj.changed = before || changed;
    if (changed) return moved;
    extern_delete(moved, std::free);
    return nullptr;
}

} // namespace sheetcell

// Leaves the cell as it is; a result that is not null belongs to the caller.
alg_expr_node* SheetDataCell::AdjustedFormula(QDCellAdjustment& adj) const {
    return MovedFormula(formula.Get(), adj, &adjust_references);
}

bool SheetDataCell::Shift(QDCellAdjustment& adj) {
    alg_expr_node* moved = MovedFormula(formula.Get(), adj, &shift_references);
    if (!moved) return false;
    // SetFormula also drops the old value and display, so the cell has to be evaluated again after
    // the move.
    SetFormula(moved);
    return true;
}

bool SheetDataCell::Adjust(QDCellAdjustment& adj) {
    alg_expr_node* moved = AdjustedFormula(adj);
    if (!moved) return false;
    SetFormula(moved);
    return true;
}

void SheetDataCell::GetEditString(QDString& out) const {
    out.Init("");
    alg_expr_node* f = formula.Get();
    int code = 0;
    QDSimpleString typed;
    if (GetEncodedString() && dencoded_string(f, &code, typed)) {
        // A faulty entry comes back exactly as typed, so the user can correct it; a good string is
        // printed as a string expression.
        if (code) {
            out.Init(typed.Text());
        } else {
            alg_expr_node* s = extern_create_string(typed.Text());
            FormulaString(s, out, true);
            extern_delete(s, std::free);
        }
        return;
    }
    if (!f) {
        // A cell without a source tree can still hold a result. Strings and errors are left to the
        // display text.
        const alg_expr_node* v = value.Get();
        if (v && v->tag != TAG_STRING && !IsErrorExpression(v))
            StdExpressionString(v, out, false);
        else
            out.Init(display.Text());
        return;
    }
    if (f->flags & kSheetFormula) {
        // The references are prepared in a separate tree, freed after printing, so the stored
        // formula is unchanged. The equals sign is put back because ParseString recognises a
        // formula by it.
        alg_expr_node* names = CleanupSheetReferences(f);
        QDString printed;
        FormulaString(names, printed, true);
        extern_delete(names, std::free);
        out.Init((std::string("=") + printed.Text()).c_str());
        return;
    }
    // The block is this cell's own; the printer restores the flag it lends.
    FormulaString(f, out, true);
}

void SheetDataCell::GetValueString(QDSimpleString& out) const {
    const alg_expr_node* v = value.Get();
    if (!v) {
        out.Clear();
        return;
    }
    // Error values become one of three messages: one for a break, one shared by circular and
    // invalid references, and one for the rest.
    if (const int code = IsErrorExpression(v)) {
        if (code == kSheetBreakCode)
            out = GetLangText(376);
        else if (code == kSheetCircularCode || code == kSheetInvalidReferenceCode)
            out = GetLangText(kMsgSheetRef);
        else
            out = GetLangText(kMsgSheetErr);
        return;
    }
    if (v->tag == TAG_STRING) {
        GetStringBody(v, out);
        return;
    }
    QDString text;
    int failed;
    {
        // The printer reads its number format from global set-up flags, so the cell's own format
        // is lent to them for this one call and restored at the closing brace.
        CellFormatScope type(GSETUP_NUMBER_FORMAT, GetAdjustedDisplayType());
        CellFormatScope number(GSETUP_NUMBER_DIGITS, GetAdjustedDisplayNumber());
        failed = ExpressionString(v, text, false);
    }
    out = failed ? GetLangText(kMsgSheetErr) : text.Text();
}

void SheetDataCell::GetDisplayString(QDSimpleString& out) const {
    if (!display.IsEmpty())
        out = display;
    else
        GetValueString(out);
}

void SheetDataCell::GetCellString(EllipsisPrompt* prompt) const {
    if (!prompt) return;
    const alg_expr_node* v = value.Get();
    if (!v || v->tag != TAG_REAL) {
        // The prompt keeps its own copy: the cell's text may change first.
        prompt->DataSetOwned(display.Text(), std::strlen(display.Text()));
        return;
    }
    KitFont* font = GetFont();
    const int zero = KitTextThing::TextWidth("0", font);
    const int room = prompt->clientRect.Width() - 2;
    // The width of a zero stands for one digit: with 62 pixels of width and a 6-pixel zero, room
    // is 60 and 10 places fit. A zero width or no room gives 0 places, which also avoids a
    // division by zero.
    const int places = zero > 0 && room > 0 ? room / zero : 0;
    obcd x = alg_real_of(v);
    unsigned char text[kFitBufferSize] = {};
    QD_digit_OBC_with_standard_fix(&x, text, static_cast<unsigned>(places),
                                   static_cast<short>(GetModeFromSetupFlags(GetAdjustedDisplayType(),
                                                                            GetAdjustedDisplayNumber())),
                                   static_cast<short>(GetAdjustedDisplayNumber()), kFitBufferSize);
    prompt->DataSetOwned(reinterpret_cast<const char*>(text), std::strlen(reinterpret_cast<const char*>(text)));
}

void SheetDataCell::GetStdCellString(QDString& out) const {
    const alg_expr_node* v = value.Get();
    if (!v || v->tag == TAG_STRING)
        out.Init(display.Text());
    else
        StdExpressionString(v, out, false);
}

CLinearMathObject SheetDataCell::GetMathObject() const {
    const alg_expr_node* v = value.Get();
    if (v && v->tag != TAG_STRING && !IsErrorExpression(v)) return expression_to_std_display_object(v, false);
    return CLinearMathObject(new StringMathObject(display.Text()));
}

// Gives the typed text as a string even when it was stored with an error, whereas CopyExpression
// gives the error itself. The copy belongs to the caller.
alg_expr_node* SheetDataCell::CopyFormula() const {
    int code = 0;
    QDSimpleString typed;
    if (GetEncodedString() && dencoded_string(formula.Get(), &code, typed)) return extern_create_string(typed.Text());
    return formula.CopyExpression();
}

alg_expr_node* SheetDataCell::CopyExpression() const {
    int code = 0;
    QDSimpleString typed;
    if (GetEncodedString() && dencoded_string(formula.Get(), &code, typed))
        return code ? extern_error(code) : extern_create_string(typed.Text());
    return formula.CopyExpression();
}

void SheetDataCell::CopyValue(QDExpression& out) const { out = QDExpression(value.Get()); }

bool SheetDataCell::HasValue() const { return value.Get() && value.Get()->tag != TAG_STRING; }

bool SheetDataCell::HasDisplay(unsigned short color) const {
    // A cell without contents still counts when its area colour differs from the given one, so
    // filled cells are not skipped.
    return !display.IsEmpty() || value.Get() || areaColor != color;
}

bool SheetDataCell::HasBreak() const { return IsBreakExpression(value.Get()); }

bool SheetDataCell::HasRealValue() const {
    const alg_expr_node* v = value.Get();
    if (!v || !(v->flags & kSheetNumeric) || IsErrorExpression(v)) return false;
    // An exact numeric value is approximated to test whether it comes out as a finite real. The
    // approximation is temporary, and the answer is worked out before it is freed because r may
    // point into it.
    alg_expr_node* approx = v->tag == TAG_REAL ? nullptr : extern_approx(v);
    const alg_expr_node* r = v->tag == TAG_REAL ? v : approx;
    const bool real = r && r->tag == TAG_REAL && OBCD_jnum(alg_real_of(r)) == kObcdFinite;
    extern_delete(approx, std::free);
    return real;
}

obcd SheetDataCell::GetRealValue() const {
    const alg_expr_node* v = value.Get();
    // Missing and string values count as 0, so callers that must tell them apart from a true zero
    // have to ask HasRealValue first.
    if (!v || v->tag == TAG_STRING) return cast_to_OBCD(0);
    // A real is its own value: no copy of the tree to approximate.
    if (v->tag == TAG_REAL) return alg_real_of(v);
    return QDExpression(v).AsReal();
}

int SheetDataCell::GetDataType() const {
    const alg_expr_node* f = formula.Get();
    if (!f) return display.IsEmpty() ? KindEmpty : KindText;
    return (f->flags & kSheetFormula) ? KindFormula : KindValue;
}

bool SheetDataCell::AcceptAsExpression(const alg_expr_node* tree) const {
    // A lone integer or real is a value in either mode; a larger tree is one just in evaluation
    // mode and without cell references.
    if (IsNumberLeaf(tree)) return true;
    return tree && GetEvalMode() && !sheet_contains_cell_reference(tree);
}

KitFont* SheetDataCell::GetFont() const { return KitTextThing::GetDefaultFont(static_cast<unsigned char>(GetFontRole())); }

int SheetDataCell::GetOptimumWidth() const {
    // White is taken as the plain background, so an empty white cell asks for no room, while an
    // empty coloured one still gets the 4-pixel margin.
    if (!HasDisplay(kWhite)) return 0;
    QDSimpleString text;
    GetDisplayString(text);
    return KitTextThing::TextWidth(text.Text(), GetFont()) + 4;
}

int SheetDataCell::GetOptimumHeight() const {
    if (!HasDisplay(kWhite)) return 0;
    return KitTextThing::TextHeight("A", GetFont()) + 1;
}

void SheetDataCell::Write(QDWriteFile& file) {
    // A long save keeps the busy display going and answers a pause; a break
    // does not cut the stored sheet short.
    BreakCheck();
    // Read takes the record in this same order: format bits, colours, kind byte, contents. A
    // change to one has to be made in the other.
    QDBitFieldWriteBuffer& b = file.BitFields();
    b.Start(2);
    WriteFormat(file);
    b.Flush();
    WriteColors(file);
    const int kind = GetDataType();
    file.WriteByte(kind);
    if (kind == KindText)
        display.Write(file);
    else if (kind != KindEmpty)
        formula.Write(file);
}

void SheetDataCell::Read(QDReadFile& file) {
    SetState(StateChanged);
    EmptyContents();
    QDBitFieldReadBuffer& b = file.BitFields();
    b.Start(2);
    ReadFormat(file);
    b.Flush();
    ReadColors(file);
    // The sharing bits are dropped whatever the format held, so a cell that was just read starts
    // unshared.
    flags &= ~kShareMask;
    ApplyPicturePlotFormat();
    const int kind = file.ReadByte();
    // Checked before the switch, so a failed read is not mistaken for a kind; the cell is left
    // empty with its format and colours.
    if (file.ErrorFlag()) return;
    switch (kind) {
    case KindEmpty:
        return;
    case KindText:
        display.Read(file);
        return;
    case KindFormula:
    case KindValue: {
        QDExpressionPtr stored;
        stored.Read(file);
        if (file.ErrorFlag() || stored.IsEmpty()) return;
        // Values are stored as read. Formulas go through the conversion of old sheet expressions
        // first, and SetFormula then computes the flags from the converted tree.
        if (kind == KindValue) {
            SetExpression(stored.ReleaseExpression());
            return;
        }
        QDExpression converted(stored.Get());
        ConvertOldSheetExpression(converted);
        SetFormula(converted.ReleaseExpression());
        return;
    }
    default:
        // A kind no writer produces: the stream is damaged.
        file.SetErrorCode(QDFile::ErrDataError);
        return;
    }
}
