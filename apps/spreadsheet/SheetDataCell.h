// A cell with contents: the entered formula or value expression (or a
// text kept verbatim, see SheetEncodedString.h), the evaluated value and
// the text the grid shows. Every change of contents sets state 2 (to be
// evaluated). Trees handed to the setters below come from malloc; the
// setters named "takes" consume them.
#pragma once

#include "apps/spreadsheet/QDExpressionPtr.h"
#include "apps/spreadsheet/QDSimpleString.h"
#include "apps/spreadsheet/SheetCell.h"
#include "mathedit/CLinearMathObject.h"
#include "numbers/obcd.h"

class EllipsisPrompt;
class QDCellAdjustment;
struct KitFont;
class QDExpression;
class QDString;

class SheetDataCell : public SheetCell {
public:
    // Data kinds, as GetDataType answers and records store them.
    enum : int { KindEmpty = 0, KindText = 1, KindFormula = 2, KindValue = 3 };

    SheetDataCell() { flags |= kDataCellBit; }
    SheetDataCell(const SheetDataCell& other) : SheetCell() {
        flags |= kDataCellBit;
        *this = other;
    }
    SheetDataCell& operator=(const SheetDataCell& other);

    SheetCell* Clone() const override;
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // Contents only (with eval mode, encoded flag and colours).
    void CopyData(const SheetDataCell* other);
    // Formula, value and display emptied.
    void Destroy();
    // And the encoded flag cleared.
    void Clear();

    // Typed text to contents. 0 or an error number; *errPos (may be null)
    // gets the parser's error position counted in text (a leading "="
    // included). With showErrors a refused entry shows its error; with
    // keepErrors a failed entry is kept as its typed text with its number.
    int SetFromEdit(const char* text, int* errPos, bool showErrors, bool keepErrors);
    void SetData(const char* text);
    // From the caller's tree (kept): a number becomes a value, a string a
    // text cell, anything else a formula.
    void SetData(const alg_expr_node* tree);
    // Takes tree as a value (0x08 cleared) or as a formula (0x08 set), after
    // emptying the cell.
    void SetExpression(alg_expr_node* tree);
    void SetFormula(alg_expr_node* tree);
    // Takes tree as formula or value; clears the value, keeps the display.
    void FormulaSet(alg_expr_node* tree);
    void ExpressionSet(alg_expr_node* tree);
    // Takes tree; a string node becomes an encoded text with code.
    void ExpressionSet(alg_expr_node* tree, short code);
    // The formula becomes the encoded text; with a code other than 0 the
    // value is that CAS error and the display "#REF".
    void EncodedStringSet(const char* text, short code);
    void SetDisplay(const char* text);
    // Takes a result as the value (evaluated once more through the cell's
    // mode unless it is an error) and refreshes the display text.
    void ValueSet(alg_expr_node* tree);
    // Display = the value's text, or empty for no value or a real number
    // (the grid formats real numbers itself).
    void UpdateValueDisplay();
    void UpdateDecimalMode();
    // Re-enters the cell's edit text after its eval mode changed.
    void UpdateEvalMode();

    // The formula's references moved (paste and fill: Shift; insertion and
    // deletion: Adjust); when anything moved the cell is emptied and the
    // moved formula stored as a formula. Answers whether it moved.
    bool Shift(QDCellAdjustment& adj);
    bool Adjust(QDCellAdjustment& adj);
    // The moved formula (malloc) when the adjustment moves a reference of
    // this cell's formula, else null.
    alg_expr_node* AdjustedFormula(QDCellAdjustment& adj) const;

    void GetEditString(QDString& out) const;
    void GetValueString(QDSimpleString& out) const;
    void GetDisplayString(QDSimpleString& out) const;
    // The grid text of the cell into prompt: a real value fitted to the
    // prompt's width, else the display text.
    void GetCellString(EllipsisPrompt* prompt) const;
    void GetStdCellString(QDString& out) const;
    // The value in two dimensions (Normal 1), or the display text for a
    // string or error value and for no value.
    CLinearMathObject GetMathObject() const;
    // Caller-owned copies (malloc): the formula as entered, and what is to
    // be evaluated (for an encoded text the error of its code, or a string).
    alg_expr_node* CopyFormula() const;
    alg_expr_node* CopyExpression() const;
    void CopyValue(QDExpression& out) const;

    bool HasValue() const;
    bool HasDisplay(unsigned short color) const;
    bool HasBreak() const;
    bool HasBreakExpression() const { return HasBreak(); }
    bool HasRealValue() const;
    obcd GetRealValue() const;
    int GetDataType() const;
    bool AcceptAsExpression(const alg_expr_node* tree) const;
    KitFont* GetFont() const;
    int GetOptimumWidth() const;
    int GetOptimumHeight() const;

    const alg_expr_node* Formula() const { return formula.Get(); }
    const alg_expr_node* Value() const { return value.Get(); }
    const char* Display() const { return display.Text(); }

    // Parses text: 0 a text entry, 1 a value entry, 2 a formula entry;
    // *code gets the parser's result (error 15 kept, 134 cleared).
    enum : int { EntryText = 0, EntryValue = 1, EntryFormula = 2 };
    int ParseString(const char* text, int* errPos, int* code, QDExpression& parsed) const;

private:
    void EmptyContents();

    QDExpressionPtr formula;
    QDExpressionPtr value;
    QDSimpleString display;
};
