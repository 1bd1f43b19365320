/*
 * Checks spreadsheet cells from their packed attribute word up to their stored records.
 * SetFromEdit turns typed text into empty, text, value or formula content, ValueSet gives a cell
 * its computed value, and Write and Read carry the content but not that value. PSheetCell handles
 * share cells by a count kept in the attribute word itself. Trees passed to ValueSet are the
 * cell's from then on; trees the tests keep are released with extern_delete and free. Tests that
 * change setup flags or the error presenter put them back, as both are shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDExpressionPtr.h"
#include "apps/spreadsheet/QDSimpleString.h"
#include "apps/spreadsheet/SheetCell.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEncodedString.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/streams/MemoryFileSystem.h"
#include "numbers/format/ObcdOperators.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "tests/toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

using streamtest::Bytes;
using SheetCellEntry = StartedCasTest;
using SheetCellRecord = StartedCasTest;

std::string Edit(const SheetDataCell& c) {
    QDString s;
    c.GetEditString(s);
    return s.Text();
}

// Can differ from Display: a cell holding the real number 42 gives "42" here while its display
// text is empty.
std::string ValueText(const SheetDataCell& c) {
    QDSimpleString s;
    c.GetValueString(s);
    return s.Text();
}

// Takes the base class, so the data cell records below depend on Write being dispatched to the
// derived cell.
Bytes Stored(SheetCell& c) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { c.Write(f); });
}

// The attribute word: the defaults are part of the stored and shared
// format, and each setter must keep to its own bits.
TEST(SheetCellWord, DefaultsAndSettersKeepToTheirBits) {
    SheetCell plain;
    SheetDataCell data;
    // The low byte is the width, 0x50 or 80. The two words differ in one bit, 0x20000000, which
    // marks the data cell.
    EXPECT_EQ(plain.Flags(), 0x43110050u);
    EXPECT_EQ(data.Flags(), 0x63110050u);
    EXPECT_EQ(plain.GetAreaColor(), 0xFFFF);
    EXPECT_EQ(plain.GetCharColor(), 0);
    // The constructor keeps the low eight bits, so 0x1F7 becomes 0xF7 or 247; the cap of SetWidth
    // is not applied here.
    EXPECT_EQ(SheetCell(0x1F7).GetWidth(), 0xF7);

    struct Case {
        const char* what;
        void (*set)(SheetCell&);
        uint32_t word;
    };
    // Each word is the default 0x43110050 with one field changed. Width 200 is cut to 160, 0xA0.
    // Display number 17 keeps its low four bits, 1, which is also the default. The state sits in
    // the four bits above that number, the display type and the justification in two bits each
    // above the state.
    const std::vector<Case> cases = {
        {"width 200 is capped", [](SheetCell& c) { c.SetWidth(200); }, 0x431100A0},
        {"width 22", [](SheetCell& c) { c.SetWidth(22); }, 0x43110016},
        {"encoded", [](SheetCell& c) { c.SetEncodedString(true); }, 0x43118050},
        {"display number 15", [](SheetCell& c) { c.SetDisplayNumber(15); }, 0x431F0050},
        {"display number 17 keeps 4 bits", [](SheetCell& c) { c.SetDisplayNumber(17); }, 0x43110050},
        {"state 6", [](SheetCell& c) { c.SetState(6); }, 0x43610050},
        {"display type 1", [](SheetCell& c) { c.SetDisplayType(1); }, 0x41110050},
        {"justify 3", [](SheetCell& c) { c.SetJustify(3); }, 0x4F110050},
        {"bold", [](SheetCell& c) { c.SetBold(true); }, 0x53110050},
        {"exact", [](SheetCell& c) { c.SetDecimalMode(false); }, 0x03110050},
        {"eval mode", [](SheetCell& c) { c.SetEvalMode(true); }, 0xC3110050},
    };
    for (const Case& c : cases) {
        SheetCell cell;
        c.set(cell);
        EXPECT_EQ(cell.Flags(), c.word) << c.what;
    }
}

// Copies of a format: assignment, the format-only copy, the clone and the
// reset each take a defined part of the word, never the share count.
TEST(SheetCellWord, CopiesTakeTheirPartOfTheFormat) {
    SheetDataCell source;
    source.SetWidth(120);
    source.SetState(4);
    source.SetBold(true);
    source.SetJustify(2);
    source.SetDisplayType(2);
    source.SetDisplayNumber(5);
    source.SetEncodedString(true);
    source.SetAreaColor(0x1234);
    source.SetCharColor(0x00F8);
    // Two handles raise the source's share count to 2, so a copy that wrongly took the count along
    // would differ in the comparisons below.
    PSheetCell a(&source), b(&source);
    ASSERT_EQ(source.GetShareCount(), 2);

    SheetCell assigned(40);
    assigned = source;
    // The target was a plain cell and stays one: neither the share count nor the data cell mark is
    // taken over.
    EXPECT_EQ(assigned.Flags(), source.Flags() & ~(SheetCell::kShareMask | SheetCell::kDataCellBit));
    EXPECT_EQ(assigned.GetAreaColor(), 0x1234);

    SheetCell format(40);
    format.SetState(6);
    // Copies the look only. Width, state and the encoded-text bit stay as the target had them,
    // while justification, number format, bold and colours come from the source.
    format.AttributeCellCopy(&source);
    EXPECT_EQ(format.GetWidth(), 40);
    EXPECT_EQ(format.GetState(), 6);
    EXPECT_FALSE(format.GetEncodedString());
    EXPECT_TRUE(format.IsBold());
    EXPECT_EQ(format.GetJustify(), 2);
    EXPECT_EQ(format.GetDisplayType(), 2);
    EXPECT_EQ(format.GetDisplayNumber(), 5);
    EXPECT_EQ(format.GetCharColor(), 0x00F8);

    // The qualified name calls the base class's Clone without virtual dispatch, so the result is a
    // plain cell made from a data cell.
    SheetCell* clone = static_cast<SheetCell&>(source).SheetCell::Clone();
    EXPECT_EQ(clone->Flags(), source.Flags() & ~(SheetCell::kShareMask | SheetCell::kDataCellBit));
    EXPECT_EQ(clone->GetAreaColor(), 0x1234);
    clone->InitCell();
    // The reset keeps the width, 0x78 or 120, and puts everything else back to the defaults.
    EXPECT_EQ(clone->Flags(), 0x43110078u);
    EXPECT_EQ(clone->GetAreaColor(), 0xFFFF);
    delete clone;
    // The source is a local object. The handles are emptied by hand, because releasing it through
    // them would count its shares down and end in deleting an object that new did not create.
    a.cell = b.cell = nullptr;
}

TEST(SheetCellWord, NumberModesFromTheFormat) {
    struct Case {
        int type, number, mode;
    };
    // Types 1 and 2 fix the mode whatever the number is. For types 0 and 3 the number decides: 1
    // gives mode 2, the others here give mode 3.
    for (const Case& c : std::vector<Case>{{1, 3, 0}, {2, 3, 1}, {0, 1, 2}, {0, 2, 3}, {3, 1, 2}, {3, 0, 3}})
        EXPECT_EQ(GetModeFromSetupFlags(c.type, c.number), c.mode) << c.type << "," << c.number;

    const int savedType = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT), savedNumber = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 4);
    // A fresh cell has display type 3, which defers to the setup flags, here type 1 with 4 digits.
    // Once the cell has a type of its own, its own number counts as well.
    SheetCell cell;
    EXPECT_EQ(cell.GetAdjustedDisplayType(), 1);
    EXPECT_EQ(cell.GetAdjustedDisplayNumber(), 4);
    cell.SetDisplayType(2);
    cell.SetDisplayNumber(7);
    EXPECT_EQ(cell.GetAdjustedDisplayType(), 2);
    EXPECT_EQ(cell.GetAdjustedDisplayNumber(), 7);
    // The flags are global, so they are put back for the tests that follow.
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, savedType);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, savedNumber);
}

// Handles: a write through one holder must never show in another, and the
// 7-bit share count must never carry into the encoded-text bit.
TEST(SheetCellSharing, OwnContentsClonesASharedCellOnly) {
    auto* cell = new SheetDataCell;
    cell->SetDisplay("old");
    PSheetCell first(cell), second(cell);
    EXPECT_EQ(cell->GetShareCount(), 2);

    // Has to come before a write through a handle. With two holders the caller gets a clone with
    // count 1 and the old cell's count falls from 2 to 1; a sole holder gets its own cell back
    // without a copy.
    auto* mine = static_cast<SheetDataCell*>(first.OwnContents());
    ASSERT_NE(mine, cell);
    EXPECT_EQ(mine->GetShareCount(), 1);
    EXPECT_EQ(cell->GetShareCount(), 1);
    mine->SetDisplay("new");
    EXPECT_STREQ(second.AsDataCell()->Display(), "old");
    EXPECT_STREQ(first.AsDataCell()->Display(), "new");
    // The last holder owns it outright now.
    EXPECT_EQ(second.OwnContents(), cell);

    PSheetCell plain(new SheetCell);
    EXPECT_EQ(plain.AsDataCell(), nullptr);
    // Assigning a handle the cell it already holds must neither free the cell nor count it twice.
    plain = plain.Get();
    EXPECT_EQ(plain->GetShareCount(), 1);
}

TEST(SheetCellSharing, TheHundredTwentyEighthHolderGetsACopy) {
    auto* cell = new SheetDataCell;
    cell->SetDisplay("shared");
    std::vector<PSheetCell> holders(SheetCell::kMaxShares);
    for (PSheetCell& h : holders) h = cell;
    // 127 is the most that seven bits hold. One more would carry from 0x7F00 to 0x8000, the bit
    // that marks encoded text.
    ASSERT_EQ(cell->GetShareCount(), 127);
    EXPECT_FALSE(cell->GetEncodedString());

    PSheetCell extra(cell);
    // The handle quietly took a clone, so code must not assume that a handle holds the very cell
    // it was given.
    ASSERT_NE(extra.Get(), cell);
    EXPECT_EQ(extra->GetShareCount(), 1);
    EXPECT_EQ(cell->GetShareCount(), 127);
    EXPECT_FALSE(cell->GetEncodedString());
    EXPECT_STREQ(extra.AsDataCell()->Display(), "shared");

    holders.clear();
    // Copy: the same cell for a cell no handle holds, else a clone.
    auto* loose = new SheetCell;
    PSheetCell holder;
    // Set directly, past the counting assignment, so the cell still has no counted holder when
    // Copy is first called.
    holder.cell = loose;
    EXPECT_EQ(holder.Copy(), loose);
    // The first Copy counted a holder, so this one clones. The clone comes with its share already
    // counted and belongs to the caller, who deletes it.
    SheetCell* copy = holder.Copy();
    EXPECT_NE(copy, loose);
    EXPECT_EQ(copy->GetShareCount(), 1);
    delete copy;
}

// Typed entries: which kind of cell each becomes, what it returns and how
// it reads back in the entry line.
TEST_F(SheetCellEntry, TypedTextBecomesTheRightKind) {
    struct Case {
        const char* typed;
        bool evalMode;
        bool keepErrors;
        int result;
        int kind;
        const char* edit;
        const char* display;
    };
    // Without evaluation mode only numbers and quoted strings become values, a leading "=" makes a
    // formula and the rest stays text. In evaluation mode x+1 is parsed into a value, but a cell
    // reference without "=" is refused with 2157. With keepErrors the refused text is kept as a
    // value that shows #REF.
    const std::vector<Case> cases = {
        {"12", false, false, 0, SheetDataCell::KindValue, "12", ""},
        {"2.5", false, false, 0, SheetDataCell::KindValue, "2.5", ""},
        {"-5", false, false, 0, SheetDataCell::KindValue, "-5", ""},
        {"x+1", false, false, 0, SheetDataCell::KindText, "x+1", "x+1"},
        {"hello world", false, false, 0, SheetDataCell::KindText, "hello world", "hello world"},
        {"x+1", true, false, 0, SheetDataCell::KindValue, "x+1", ""},
        {"A1+1", true, false, 2157, SheetDataCell::KindEmpty, "", ""},
        {"A1+1", true, true, 2157, SheetDataCell::KindValue, "A1+1", "#REF"},
        {"A1+1", false, false, 0, SheetDataCell::KindText, "A1+1", "A1+1"},
        {"=A1+1", false, false, 0, SheetDataCell::KindFormula, "=A1+1", ""},
        {"=sum($A1:B$3)", false, false, 0, SheetDataCell::KindFormula, "=sum($A1:B$3)", ""},
        {"\"hi\"", false, false, 0, SheetDataCell::KindValue, "\"hi\"", "hi"},
        {"", false, false, 0, SheetDataCell::KindEmpty, "", ""},
    };
    for (const Case& c : cases) {
        SheetDataCell cell;
        cell.SetEvalMode(c.evalMode);
        // A leftover display text; each case expects it to be replaced or cleared, refused entries
        // included.
        cell.SetDisplay("before");
        EXPECT_EQ(cell.SetFromEdit(c.typed, nullptr, false, c.keepErrors), c.result) << c.typed;
        EXPECT_EQ(cell.GetDataType(), c.kind) << c.typed;
        EXPECT_EQ(Edit(cell), c.edit) << c.typed;
        EXPECT_STREQ(cell.Display(), c.display) << c.typed;
        // Even a refused entry marks the cell as changed, since its old content is gone.
        EXPECT_EQ(cell.GetState(), SheetCell::StateChanged) << c.typed;
    }
}

// Errors against results: a result code (Undefined) is a value to show,
// any other code an error; the break is told apart to evaluate again.
TEST_F(SheetCellEntry, ErrorsAgainstResults) {
    struct Case {
        alg_expr_node* tree;
        int error;
        bool isBreak;
    };
    // Code 1 is the break, an error of its own kind. Codes 251 and 296 are results to show, so
    // they give 0, as a number does.
    const std::vector<Case> cases = {
        {extern_error(1), 1, true},    {extern_error(75), 75, false}, {extern_error(251), 0, false},
        {extern_error(296), 0, false}, {extern_from_int(5), 0, false}, {nullptr, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsErrorExpression(c.tree), c.error) << c.error;
        EXPECT_EQ(IsBreakExpression(c.tree), c.isBreak) << c.error;
        // The last case passes a null tree to all three calls, which have to accept it.
        extern_delete(c.tree, std::free);
    }
}

// The sheet's error window: codes up to 500 are the CAS's and show as the
// CAS error window shows them; larger ones are the sheet's own message
// numbers under "ERROR!".
TEST_F(SheetCellEntry, ErrorWindowTellsCasCodesFromSheetMessages) {
    // The presenter is a plain function pointer, so the lambda cannot capture; a static needs no
    // capture. It outlives the test, hence the clear before use.
    static std::vector<std::string> shown;
    shown.clear();
    const ErrorWindowPresenter saved = SetErrorWindowPresenter([](const char* title, const char* text, bool) {
        shown.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
        return 1002;
    });
    for (int code : {9, 500}) {
        // Shows the CAS window first, so its title and text serve as the pattern for the sheet's
        // window with the same code.
        CasErrWin(code);
        SSErrWin(code);
        ASSERT_EQ(shown.size(), 2u) << code;
        EXPECT_EQ(shown[1], shown[0]) << code;
        EXPECT_NE(shown[1], std::string(GetLangText(340)) + "|" + GetLangText(code)) << "not the message numbered " << code;
        shown.clear();
    }
    // 501 is the first code past the CAS range and must already be taken as a message number.
    for (int code : {501, 1452, 1504}) {
        SSErrWin(code);
        ASSERT_EQ(shown.size(), 1u) << code;
        EXPECT_EQ(shown[0], std::string(GetLangText(340)) + "|" + GetLangText(code)) << code;
        shown.clear();
    }
    EXPECT_STREQ(GetLangText(1504), "Data outside range");
    SetErrorWindowPresenter(saved);
}

// A failed formula: refused (cell empty, error and position returned) or,
// when kept, stored exactly as typed with its error as the value.
TEST_F(SheetCellEntry, FailedFormulaIsRefusedOrKeptAsTyped) {
    SheetDataCell refused;
    // Starts below zero, so a result above zero proves that the failed parse wrote the position.
    int position = -1;
    const int code = refused.SetFromEdit("=1+", &position, false, false);
    EXPECT_NE(code, 0);
    EXPECT_GT(position, 0);
    EXPECT_EQ(refused.GetDataType(), SheetDataCell::KindEmpty);

    SheetDataCell kept;
    // Keeping the entry does not hide the failure: the same code is returned. The position may be
    // null when it is not wanted.
    EXPECT_EQ(kept.SetFromEdit("=1+", nullptr, false, true), code);
    EXPECT_EQ(kept.GetDataType(), SheetDataCell::KindValue);
    // The slot now holds a string that carries the error code in front of the typed text. The
    // encoded bit tells this from an ordinary string, and string_errcode reads the code back.
    EXPECT_TRUE(kept.GetEncodedString());
    EXPECT_EQ(Edit(kept), "=1+");
    EXPECT_STREQ(kept.Display(), "#REF");
    EXPECT_EQ(string_errcode(kept.Formula()), code);
    // For computing, the kept entry turns into an error node, so formulas that use the cell meet
    // the error and not a string. The copy belongs to the caller.
    alg_expr_node* evaluated = kept.CopyExpression();
    ASSERT_NE(evaluated, nullptr);
    EXPECT_EQ(evaluated->tag, TAG_ERROR);
    extern_delete(evaluated, std::free);
    // The typed text, not the code, is what is copied as the formula.
    alg_expr_node* formula = kept.CopyFormula();
    QDSimpleString body;
    EXPECT_TRUE(GetStringBody(formula, body));
    EXPECT_STREQ(body.Text(), "=1+");
    extern_delete(formula, std::free);

    // Clearing forgets that the slot held an encoded text.
    kept.Clear();
    EXPECT_FALSE(kept.GetEncodedString());
    EXPECT_EQ(kept.GetDataType(), SheetDataCell::KindEmpty);
}

TEST_F(SheetCellEntry, EvalModeChangeReentersTheCell) {
    SheetDataCell cell;
    cell.SetFromEdit("x+1", nullptr, false, false);
    ASSERT_EQ(cell.GetDataType(), SheetDataCell::KindText);
    cell.SetEvalMode(true);
    // SetEvalMode changes only the bit. This call then enters the cell's text again under the new
    // mode, which turns the text x+1 into a value.
    cell.UpdateEvalMode();
    EXPECT_EQ(cell.GetDataType(), SheetDataCell::KindValue);
    EXPECT_EQ(Edit(cell), "x+1");

    SheetDataCell formula;
    formula.SetFromEdit("=A1", nullptr, false, false);
    // Set beforehand to show that a formula is not entered again: its state is still 4 afterwards.
    formula.SetState(4);
    formula.UpdateEvalMode();
    EXPECT_EQ(formula.GetState(), 4);
    EXPECT_EQ(Edit(formula), "=A1");
}

// Paste and fill move the relative parts of references only; a formula
// without references, or a value, is left alone.
TEST_F(SheetCellEntry, ShiftMovesRelativeReferences) {
    struct Case {
        const char* typed;
        int rows, cols;
        const char* after;
        bool moved;
    };
    // The offsets are rows, then columns. Two down and one right take A1 to B3, while $B$2 stays.
    // In A1:$C2 moved by one each way, the second end changes only its row and becomes $C3.
    const std::vector<Case> cases = {
        {"=A1+$B$2", 2, 1, "=B3+$B$2", true},
        {"=sum(A1:$C2)", 1, 1, "=sum(B2:$C3)", true},
        {"=2+3", 1, 1, "=2+3", false},
        {"5", 1, 1, "5", false},
    };
    for (const Case& c : cases) {
        SheetDataCell cell;
        cell.SetFromEdit(c.typed, nullptr, false, false);
        cell.SetState(4);
        // The range is the whole grid, 999 rows by 64 columns; both constructors take the row
        // first.
        QDCellAdjustment adj(QDCellRange(1, 1, 999, 64), QDCellReference(c.rows, c.cols));
        EXPECT_EQ(cell.Shift(adj), c.moved) << c.typed;
        EXPECT_EQ(Edit(cell), c.after) << c.typed;
        // Only a cell whose references moved needs evaluating again, so only then does the state
        // go from 4 to 2.
        EXPECT_EQ(cell.GetState(), c.moved ? 2 : 4) << c.typed;
    }
}

// Values: the texts of results and errors, and the break that sends the
// cell back to be evaluated. Real numbers are left to the grid to fit.
TEST_F(SheetCellEntry, ValuesShowAsTheirTexts) {
    struct Case {
        alg_expr_node* value;
        const char* text;
        const char* display;
        int state;
        bool decimal = false;
    };
    const std::vector<Case> cases = {
        {extern_from_int(42), "42", "42", 4},
        {extern_from_int(42), "42", "", 4, true},
        {extern_error(1), "Break", "Break", 2},
        {extern_error(75), "#REF", "#REF", 4},
        {extern_error(33), "#REF", "#REF", 4},
        {extern_error(16), "#ERR", "#ERR", 4},
    };
    for (const Case& c : cases) {
        SheetDataCell cell;
        // The mode comes first, because ValueSet already computes with it: the same 42 becomes a
        // real number in decimal mode and gets no display text.
        cell.SetDecimalMode(c.decimal);
        cell.SetState(4);
        cell.ValueSet(c.value);
        EXPECT_EQ(ValueText(cell), c.text);
        EXPECT_STREQ(cell.Display(), c.display) << c.text;
        EXPECT_EQ(cell.GetState(), c.state) << c.text;
        // State 2 after ValueSet is the mark of a break; other errors count as finished values and
        // leave state 4.
        EXPECT_EQ(cell.HasBreak(), c.state == 2) << c.text;
    }

    SheetDataCell blank;
    // Without content a cell has something to draw only when its area colour differs from the
    // colour passed in.
    EXPECT_FALSE(blank.HasDisplay(0xFFFF));
    blank.SetAreaColor(0xF800);
    EXPECT_TRUE(blank.HasDisplay(0xFFFF));
}

TEST_F(SheetCellEntry, ValueIsEvaluatedInTheCellsMode) {
    // Cells start in decimal mode, so only the exact one needs switching.
    SheetDataCell exact, decimal;
    exact.SetDecimalMode(false);
    alg_expr_node* third = nullptr;
    QDExpression parsed("1/3", 0);
    // The parsed expression keeps its own tree. Each ValueSet takes a tree over, so the first cell
    // gets a further copy and the second gets this one.
    third = extern_copy(parsed.GetInternalExpression(), std::malloc);
    exact.ValueSet(extern_copy(third, std::malloc));
    decimal.ValueSet(third);
    EXPECT_EQ(ValueText(exact), "1/3");
    // An exact fraction counts as a real value although its node is not tagged as a real number,
    // so HasRealValue must not be taken as a check of the tag.
    EXPECT_FALSE(exact.HasRealValue() && exact.Value()->tag == TAG_REAL);
    EXPECT_TRUE(exact.HasRealValue());
    ASSERT_NE(decimal.Value(), nullptr);
    EXPECT_EQ(decimal.Value()->tag, TAG_REAL);
    EXPECT_TRUE(decimal.HasRealValue());
    EXPECT_STREQ(decimal.Display(), "");

    // The sheet's own functions are answered while the value is computed.
    QDExpression row;
    ASSERT_EQ(ParseSheetExpression("row(B7)+count(A1:B3)", nullptr, row), 0);
    SheetDataCell sheetFunctions;
    sheetFunctions.SetDecimalMode(false);
    sheetFunctions.ValueSet(extern_copy(row.GetInternalExpression(), std::malloc));
    // row(B7) is 7 and count(A1:B3) is 3 rows by 2 columns, 6, which makes 13.
    EXPECT_EQ(ValueText(sheetFunctions), "13");
}

// The grid text of a real value uses the column's width: a wider column
// shows more digits, and the text always fits.
TEST_F(SheetCellEntry, RealValueFitsTheColumn) {
    widgettest::WidgetKit kit;
    SheetDataCell cell;
    QDExpression third("1/3", 0);
    cell.ValueSet(extern_copy(third.GetInternalExpression(), std::malloc));
    ASSERT_EQ(cell.Value()->tag, TAG_REAL);
    // The width of a digit in the cell's own font, used below to work out how many characters a
    // column has room for.
    const int zero = KitTextThing::TextWidth("0", cell.GetFont());
    ASSERT_GT(zero, 0);
    size_t previous = 0;
    for (int width : {40, 60, 100}) {
        auto* prompt = new EllipsisPrompt(KitRect(0, 0, static_cast<short>(width - 1), 21), "", 1, 0);
        kit.frame->Add(prompt, 0);
        cell.GetCellString(prompt);
        const std::string text = prompt->text ? prompt->text : "";
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with 0.3.
        EXPECT_EQ(text.rfind("0.3", 0), 0u) << text;
        // Two pixels of the prompt's width are not available to the text.
        EXPECT_LE(static_cast<int>(text.size()), (prompt->clientRect.Width() - 2) / zero) << width;
        // Strictly more than before: each wider column has to show at least one more character.
        EXPECT_GT(text.size(), previous) << width;
        previous = text.size();
    }
    // Any other value shows its display text.
    cell.SetDisplay("abc");
    auto* prompt = new EllipsisPrompt(KitRect(0, 30, 79, 51), "", 2, 0);
    kit.frame->Add(prompt, 0);
    cell.GetCellString(prompt);
    EXPECT_STREQ(prompt->text, "abc");
}

// Records: the exact bytes of both record kinds, the half width of old
// records and their missing colours.
TEST(SheetCellRecordBytes, PlainCellRecord) {
    SheetCell cell;
    cell.SetWidth(160);
    cell.SetDisplayType(1);
    cell.SetDisplayNumber(3);
    cell.SetJustify(2);
    cell.SetBold(true);
    cell.SetEvalMode(true);
    cell.SetAreaColor(0x1234);
    cell.SetCharColor(0xABCD);
    const Bytes bytes = Stored(cell);
    // The width is stored halved, 160 as 80. 0x36 holds display number 3 in its upper half, then
    // type 1 and justification 2 in two bits each. 0xE0 holds the decimal, bold and evaluation
    // bits. The colours come last, high byte first.
    EXPECT_EQ(bytes, (Bytes{80, 0x36, 0xE0, 0x00, 0x12, 0x34, 0xAB, 0xCD}));

    streamtest::Reader in(bytes);
    in.file.SetObjectVersion(11);
    SheetCell back(1);
    back.SetState(4);
    back.Read(in.file);
    EXPECT_FALSE(in.file.ErrorFlag());
    // The state is not in the record. Reading sets it to 2, so the 4 set before is replaced and
    // the cell will be evaluated again.
    EXPECT_EQ(back.Flags(), (cell.Flags() & ~0x00F00000u) | 0x00200000u);
    EXPECT_EQ(back.GetAreaColor(), 0x1234);
    EXPECT_EQ(back.GetCharColor(), 0xABCD);
}

TEST(SheetCellRecordBytes, OldRecordsWidthAndColours) {
    struct Case {
        short version;
        unsigned char widthByte;
        int width;
    };
    // Versions 9 to 11 hold half the width and the result is at least 20: byte 5 would give 10 and
    // becomes 20, byte 40 gives 80. Version 12 holds the width itself, so 40 stays 40.
    for (const Case& c : std::vector<Case>{{11, 5, 20}, {11, 9, 20}, {11, 10, 20}, {11, 40, 80}, {10, 80, 160},
                                           {9, 40, 80}, {12, 40, 40}}) {
        // All versions get the same eight bytes, so for version 9 the colour bytes are there but
        // must not be taken as colours.
        Bytes bytes{c.widthByte, 0x13, 0x40, 0x00, 0x12, 0x34, 0x56, 0x78};
        streamtest::Reader in(bytes);
        in.file.SetObjectVersion(c.version);
        SheetCell cell;
        cell.Read(in.file);
        EXPECT_EQ(cell.GetWidth(), c.width) << c.version << " " << int(c.widthByte);
        const bool colours = c.version >= 10;
        EXPECT_EQ(cell.GetAreaColor(), colours ? 0x1234 : 0xFFFF) << c.version;
        EXPECT_EQ(cell.GetCharColor(), colours ? 0x5678 : 0) << c.version;
        EXPECT_EQ(cell.GetState(), 2);
    }
}

TEST_F(SheetCellRecord, DataCellRecordsOfEachKind) {
    SheetDataCell empty, text, value, formula;
    text.SetFromEdit("abc", nullptr, false, false);
    value.SetFromEdit("7", nullptr, false, false);
    formula.SetFromEdit("=B2*2", nullptr, false, false);
    formula.SetBold(true);

    // A data cell's record has no width: two attribute bytes, two colours, then the kind. Text
    // follows as a four-byte length and its characters.
    EXPECT_EQ(Stored(empty), (Bytes{0x1C, 0x40, 0xFF, 0xFF, 0x00, 0x00, 0}));
    EXPECT_EQ(Stored(text), (Bytes{0x1C, 0x40, 0xFF, 0xFF, 0x00, 0x00, 1, 0, 0, 0, 3, 'a', 'b', 'c'}));
    const Bytes v = Stored(value);
    ASSERT_GE(v.size(), 10u);
    // Kind 3 is a value. The 1 after it says that a tree is present, and the tree's size follows
    // in two bytes.
    EXPECT_EQ(Bytes(v.begin(), v.begin() + 8), (Bytes{0x1C, 0x40, 0xFF, 0xFF, 0x00, 0x00, 3, 1}));
    // Ten bytes come before the tree: six of attributes and colours, the kind, the presence byte
    // and the size.
    EXPECT_EQ(v.size(), 10u + (v[8] << 8 | v[9]));
    // The tree's own size word opens the serialised tree.
    EXPECT_EQ(v[10] << 8 | v[11], v[8] << 8 | v[9]);

    for (SheetDataCell* c : {&empty, &text, &value, &formula}) {
        const Bytes bytes = Stored(*c);
        streamtest::Reader in(bytes);
        in.file.SetObjectVersion(11);
        SheetDataCell back;
        back.SetDisplay("stale");
        back.Read(in.file);
        EXPECT_FALSE(in.file.ErrorFlag());
        EXPECT_EQ(back.GetDataType(), c->GetDataType());
        EXPECT_EQ(Edit(back), Edit(*c));
        EXPECT_EQ(back.IsBold(), c->IsBold());
        EXPECT_EQ(back.GetState(), 2);
        // The computed value is not stored, so after reading there is none until the cell is
        // evaluated.
        EXPECT_EQ(back.Value(), nullptr);
    }
}

// Damaged records: every one is a file error and an empty slot, never a
// read past the data or a tree built from garbage.
TEST_F(SheetCellRecord, DamagedTreesAreFileErrors) {
    SheetDataCell value;
    value.SetFromEdit("x+1", nullptr, false, false);
    // Outside evaluation mode x+1 is kept as text and its record would hold no tree to damage.
    value.SetEvalMode(true);
    value.UpdateEvalMode();
    const Bytes good = Stored(value);
    const Bytes tree(good.begin() + 7, good.end());  // presence, size, tree

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Changes one byte in a fresh copy, so each case has a single fault. Positions count from the
    // presence byte: 1 and 2 are the outer size, 3 and 4 the tree's own.
    auto patched = [&](size_t at, unsigned char b) {
        Bytes t = tree;
        t.at(at) = b;
        return t;
    };
    const unsigned size = tree[1] << 8 | tree[2];
    const std::vector<Case> cases = {
        {"presence byte 2", patched(0, 2)},
        {"size below a record", Bytes{1, 0, 3, 0, 3, 0}},
        {"size beyond the data", patched(2, static_cast<unsigned char>(size + 8))},
        {"inner size differs", patched(4, static_cast<unsigned char>(size - 4))},
        {"operand count too large", patched(6, 0x7F)},
        {"cut short", Bytes(tree.begin(), tree.end() - 2)},
    };
    for (const Case& c : cases) {
        streamtest::Reader in(c.bytes);
        QDExpressionPtr p;
        p.Read(in.file);
        EXPECT_TRUE(in.file.ErrorFlag()) << c.what;
        EXPECT_TRUE(p.IsEmpty()) << c.what;
    }
    // The undamaged bytes go through the same reader, which shows that the cases above fail
    // because of their damage alone.
    streamtest::Reader in(tree);
    QDExpressionPtr p;
    p.Read(in.file);
    EXPECT_FALSE(in.file.ErrorFlag());
    EXPECT_FALSE(p.IsEmpty());

    // A data-kind byte no writer produces.
    Bytes badKind(good.begin(), good.begin() + 7);
    // Byte 6 is the kind, after the six bytes of attributes and colours.
    badKind[6] = 4;
    streamtest::Reader kindIn(badKind);
    SheetDataCell back;
    back.Read(kindIn.file);
    EXPECT_TRUE(kindIn.file.ErrorFlag());
    EXPECT_EQ(back.GetDataType(), SheetDataCell::KindEmpty);
}

TEST(SheetCellRecordBytes, StoredTextLengths) {
    struct Case {
        Bytes bytes;
        const char* text;
        bool error;
    };
    // The length is four bytes, high byte first. A negative one, here -2, reads as empty text
    // without an error. 0x8000 is refused as too long, and 0x1000 promises 4096 characters where
    // one follows.
    const std::vector<Case> cases = {
        {{0, 0, 0, 2, 'o', 'k'}, "ok", false},
        {{0, 0, 0, 0}, "", false},
        {{0xFF, 0xFF, 0xFF, 0xFE}, "", false},
        {{0, 0, 0x80, 0x00, 'a'}, "", true},
        {{0, 0, 0x10, 0x00, 'a'}, "", true},
    };
    for (const Case& c : cases) {
        streamtest::Reader in(c.bytes);
        // Holds text beforehand, because a failed read has to leave the string empty and not with
        // its old content.
        QDSimpleString s("old");
        s.Read(in.file);
        EXPECT_STREQ(s.Text(), c.text);
        EXPECT_EQ(in.file.ErrorFlag(), c.error) << c.text;
    }
    streamtest::Reader over(Bytes{0, 0, 0x80, 0x00});
    QDSimpleString s;
    s.Read(over.file);
    // No characters follow the length, yet the code names the length: it is refused before the
    // reader looks for the text.
    EXPECT_EQ(over.file.GetErrorCode(), QDFile::ErrBadLength);
}

TEST(SheetEncodedText, CodesRoundTrip) {
    char four[4];
    encode_short(four, 0x1A2F);
    // One character for each hex digit, highest first, with the digit in the low half: 0x1A2F
    // gives F1, FA, F2, FF. No terminator is written, so the length has to be given.
    EXPECT_EQ(std::string(four, 4), "\xF1\xFA\xF2\xFF");
    EXPECT_EQ(decode_short(four), 0x1A2F);
    char two[2];
    encoded_byte(two, 0xC5);
    EXPECT_EQ(decode_byte(two), 0xC5);
    // A string that does not start with four code characters is no encoded
    // text, whatever it holds.
    alg_expr_node* plain = extern_create_string("\xF1x");
    // Only its first character is a code character, so the answer is 0, no error code.
    EXPECT_EQ(string_errcode(plain), 0);
    extern_delete(plain, std::free);
}

} // namespace
