#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "MainTestSupport.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/diffeq/VFieldEditorWindows.h"
#include "apps/ezettel/VERIFYModuleWindow.h"
#include "apps/financial/FinancialModuleWindow.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASMenus.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statwizard/probability/ProbabilityInputPopup.h"
#include "apps/statwizard/probability/ProbabilityWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace main_window_test {

using maintest::MainTest;
using maintest::shownWindows;
using Column = std::vector<std::string>;

// Writes a history record of our own making, in both passes of the stream.
void WriteHistory(const std::function<void(QDWriteFile&)>& body) {
    QDWriteMCSFile file("History", "@APLWORK", MCS_TYPE_EXPRESSION);
    body(file);
    file.Realize();
    body(file);
    ASSERT_TRUE(file.IsNotError());
}

// A line's kind, style word, read-only byte and mode, before its object.
void LineHeader(QDWriteFile& f, int style, int mode) {
    f.WriteByte('R');
    f.WriteWord(static_cast<unsigned short>(style));
    f.WriteByte(style);
    f.WriteByte(mode);
}

void Line(QDWriteFile& f, int style, int mode, const char* text) {
    LineHeader(f, style, mode);
    StringMathObject object{QDString(text)};
    object.Write(f);
}

bool Dark(uint16_t pixel) { return (pixel >> 11) + ((pixel >> 5) & 0x3F) / 2 + (pixel & 0x1F) < 24; }

// A row of r holding a run of at least five dark pixels with ink above and
// below it inside r (a fraction bar between its parts), or -1.
int BarRow(kittest::Toolkit& kit, const KitRect& r) {
    auto inkIn = [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (Dark(kit.At(x, y))) return true;
        return false;
    };
    for (int y = r.top + 1; y < r.bottom; ++y) {
        int run = 0, best = 0;
        for (int x = r.left; x <= r.right; ++x) {
            run = Dark(kit.At(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= 5 && inkIn(r.top, y - 2) && inkIn(y + 2, r.bottom)) return y;
    }
    return -1;
}

// The main road: a typed line, EXE, and the exact result below it, drawn
// as a built-up fraction.
TEST_F(MainTest, ExeShowsTheResultBelowTheLineAndANewEntryLine) {
    OpenWindow();
    EXPECT_EQ(Texts(), Column({""})) << "a fresh system starts with one empty entry line";
    Exe(0, "1/3+1/6");
    // The result line holds the fraction object; its text is the CAS's
    // fully parenthesised quotient.
    EXPECT_EQ(Texts(), Column({"1/3+1/6", "((1)/(2))", ""}));
    EXPECT_EQ(window->lines[1]->GetMathWindow()->content->Type(), LinearMathObject::KindDivide);
    EXPECT_EQ(Styles(), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(window->lineCount, 3);
    // Lines are stacked without gaps, one below the other.
    for (size_t i = 1; i < window->lines.size(); ++i)
        EXPECT_EQ(window->lines[i]->fullRect.top, window->lines[i - 1]->fullRect.bottom + 1);
    // The new entry line has the focus.
    EXPECT_EQ(toolkit->pm->inputThing, window->lines[2]->GetMathWindow());
    // Drawn: numerator over a bar over denominator, taller than a typed
    // line.
    window->Draw();
    const KitRect entry = window->lines[0]->fullRect, result = window->lines[1]->fullRect;
    EXPECT_GT(result.bottom - result.top, (entry.bottom - entry.top) * 3 / 2);
    EXPECT_GE(BarRow(*toolkit, result), 0) << "the fraction bar is drawn";
    // The answer is the result line's text, which reads back as 1/2.
    EXPECT_EQ(Answer(), "((1)/(2))");
    Exe(2, "ans*2");
    EXPECT_EQ(Texts()[3], "1");
}

// EXE on the last line, on a middle line and on an emptied line.
TEST_F(MainTest, ExeOnEmptyMiddleAndLastLines) {
    OpenWindow();
    Exe(0, "2");
    Exe(2, "ans*3");
    // The sheet stopped at the new empty line: it was not evaluated.
    EXPECT_EQ(Texts(), Column({"2", "2", "ans*3", "6", ""}));
    // EXE on the empty last line repeats the calculation above it.
    Exe(4);
    EXPECT_EQ(Texts(), Column({"2", "2", "ans*3", "6", "ans*3", "18", ""}));
    // A middle line recalculates everything below it with the answer above.
    Exe(0, "5");
    EXPECT_EQ(Texts(), Column({"5", "5", "ans*3", "15", "ans*3", "45", ""}));
    // An emptied middle line takes the previous calculation again.
    Exe(2, "");
    EXPECT_EQ(Texts(), Column({"5", "5", "5", "5", "ans*3", "15", ""}));
}

// Errors leave the column as it was; memory errors show as result text.
TEST_F(MainTest, AnErrorAddsNoLine) {
    OpenWindow();
    Exe(0, "1+");
    EXPECT_EQ(Texts(), Column({"1+"}));
    ASSERT_EQ(shownWindows().size(), 1u);
}

// The column keeps at most 30 calculations and the last entry line.
TEST_F(MainTest, TheThirtyFirstCalculationRemovesTheOldest) {
    OpenWindow();
    for (int i = 1; i <= 31; ++i) Exe(window->lines.size() - 1, std::to_string(i).c_str());
    EXPECT_EQ(window->lines.size(), 61u);
    EXPECT_EQ(window->lineCount, 61);
    EXPECT_EQ(Texts().front(), "2");
    EXPECT_EQ(Texts()[59], "31");
}

// Deleting keeps the invariant and the answer follows the last result.
TEST_F(MainTest, DeletingLines) {
    OpenWindow();
    Exe(0, "2");
    Exe(2, "3");
    // The last entry line: a new empty one, the same count.
    window->MoveFocusTree(window->lines[4]->GetMathWindow());
    window->Message(KitMessage(MsgRunCasDelete, window));
    EXPECT_EQ(Texts(), Column({"2", "2", "3", "3", ""}));
    // A result line takes its entry line with it.
    window->MoveFocusTree(window->lines[3]->GetMathWindow());
    window->Message(KitMessage(MsgRunCasDelete, window));
    EXPECT_EQ(Texts(), Column({"2", "2", ""}));
    EXPECT_EQ(Answer(), "2");
    // Clear All after the confirmation.
    launchertest::MessageWindowUser::button = 1002;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    window->Message(KitMessage(MsgRunCasClearAll, window));
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(Texts(), Column({""}));
    EXPECT_EQ(Answer(), "0");
}

// The history: the exact record, written after every change, read back.
TEST_F(MainTest, HistoryKeepsTheColumnAcrossRestarts) {
    OpenWindow();
    Exe(0, "1/3+1/6");
    std::vector<uint8_t> bytes = HistoryBytes();
    ASSERT_FALSE(bytes.empty()) << "written at once, not only on quit";
    // Reopened: the same lines, styles and modes.
    window->lines[1]->evalMode = EvalDecimal;
    ASSERT_TRUE(window->StoreHistory());
    CloseWindow();
    OpenWindow();
    EXPECT_EQ(Texts(), Column({"1/3+1/6", "((1)/(2))", ""}));
    EXPECT_EQ(window->lines[1]->GetMathWindow()->content->Type(), LinearMathObject::KindDivide);
    EXPECT_EQ(Styles(), std::vector<int>({0, 1, 0}));
    EXPECT_EQ(window->lines[1]->evalMode, EvalDecimal);
}

// The record's bytes: version, kind, style word, read-only, mode, object.
TEST_F(MainTest, HistoryRecordBytes) {
    OpenWindow();
    Exe(0, "2");
    QDReadMCSFile file("History", "@APLWORK", MCS_TYPE_EXPRESSION);
    ASSERT_TRUE(file.IsNotError());
    EXPECT_EQ(file.ReadByte(), 3);
    EXPECT_EQ(file.ReadByte(), 'R');
    EXPECT_EQ(file.ReadWord(), 0);
    EXPECT_EQ(file.ReadByte(), 0);
    EXPECT_EQ(file.ReadByte(), 0);
    LinearMathObject* first = LinearMathObject::Read(file);
    ASSERT_NE(first, nullptr);
    CLinearMathObject keep(first);
    EXPECT_EQ(file.ReadByte(), 'R');
    EXPECT_EQ(file.ReadWord(), 1);
    EXPECT_EQ(file.ReadByte(), 1);
    EXPECT_EQ(file.ReadByte(), 0);
    CLinearMathObject second(LinearMathObject::Read(file));
    EXPECT_EQ(second->ConvertToText(), QDString("2"));
    EXPECT_EQ(file.ReadByte(), 'R');
    file.ReadWord();
    file.ReadByte();
    file.ReadByte();
    CLinearMathObject third(LinearMathObject::Read(file));
    EXPECT_EQ(file.ReadByte(), 0);
    EXPECT_TRUE(file.IsNotError());
}

// The history is outside input: unknown versions and broken lines never
// break the column's entry/result alternation.
TEST_F(MainTest, HistoryReaderRefusesUnknownVersionsAndKeepsTheAlternation) {
    // A version byte of 0x80 read as signed would pass "at most 3".
    for (int version : {4, 0x80, 0xFF}) {
        CloseWindow();
        WriteHistory([&](QDWriteFile& f) {
            f.WriteByte(version);
            Line(f, 0, 0, "7");
            Line(f, 1, 0, "7");
            f.WriteByte(0);
        });
        OpenWindow();
        EXPECT_EQ(Texts(), Column({""})) << version;
    }
    // Version 2 reads like 3.
    CloseWindow();
    WriteHistory([](QDWriteFile& f) {
        f.WriteByte(2);
        Line(f, 0, 0, "7");
        Line(f, 1, 4, "7d");
        f.WriteByte(0);
    });
    OpenWindow();
    EXPECT_EQ(Texts(), Column({"7", "7d", ""}));
    EXPECT_EQ(window->lines[1]->evalMode, EvalBaseDec);
    // Two results in a row, an entry without a result, a record cut short.
    CloseWindow();
    WriteHistory([](QDWriteFile& f) {
        f.WriteByte(3);
        Line(f, 1, 0, "9");
        Line(f, 0, 0, "1");
        Line(f, 0, 0, "2");
        Line(f, 1, 0, "2");
        Line(f, 0, 0, "3");
        f.WriteByte('R');
        f.WriteWord(1);
    });
    OpenWindow();
    // The line cut short reads as an error line with its style.
    EXPECT_EQ(Styles(), std::vector<int>({0, 1, 0, 1, 0}));
    EXPECT_EQ(Texts(), Column({"2", "2", "3", "ERROR: Insufficient Memory", ""}));
}

// A line too deep to read shows its error, and the lines after it are
// still read (they were lost after a restart before).
TEST_F(MainTest, HistoryReaderPassesOverATooDeepLine) {
    WriteHistory([](QDWriteFile& f) {
        f.WriteByte(3);
        Line(f, 0, 0, "1");
        Line(f, 1, 0, "1");
        LineHeader(f, 0, 0);
        for (int i = 0; i < 300; ++i) f.WriteByte(LinearMathObject::KindPower);
        StringMathObject{QDString("2")}.Write(f);
        Line(f, 1, 0, "2");
        Line(f, 0, 0, "3");
        Line(f, 1, 0, "3");
        f.WriteByte(0);
    });
    OpenWindow();
    EXPECT_EQ(Styles(), std::vector<int>({0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Texts(), Column({"1", "1", "ERROR: Stack", "2", "3", "3", ""}));
}

// A damaged line shows its error and the lines after it are still read,
// whatever is wrong with its math object (they were lost after a restart
// before): a tree refused whole is passed over, and after bytes that are
// no tree reading goes on at the next line that reads cleanly.
TEST_F(MainTest, HistoryReaderPassesOverDamagedLines) {
    const auto rawText = [](QDWriteFile& f, const std::string& t) {
        f.WriteByte(LinearMathObject::KindText);
        f.WriteByte(0);
        f.WriteByte(0);
        f.WriteInt(static_cast<int>(t.size()));
        f.WriteBytes(t.data(), static_cast<int>(t.size()));
    };
    struct Case {
        const char* what;
        std::function<void(QDWriteFile&)> object;
    };
    const Case cases[] = {
        {"an unknown object kind",
         [](QDWriteFile& f) {
             f.WriteByte(60);
             f.WriteBytes("junk", 4);
         }},
        {"an array of no rows",
         [&](QDWriteFile& f) {
             f.WriteByte(LinearMathObject::KindArray);
             f.WriteWord(0);
             f.WriteWord(1);
             rawText(f, "x");
         }},
        {"a text of negative length",
         [](QDWriteFile& f) {
             f.WriteByte(LinearMathObject::KindText);
             f.WriteByte(0);
             f.WriteByte(0);
             f.WriteInt(-5);
             f.WriteBytes("abc", 3);
         }},
        {"a row longer than a line may be",
         [&](QDWriteFile& f) {
             f.WriteByte(LinearMathObject::KindRow);
             rawText(f, std::string(0x4000, 'a'));
             rawText(f, std::string(0x4000, 'b'));
         }},
    };
    for (const Case& c : cases) {
        CloseWindow();
        WriteHistory([&](QDWriteFile& f) {
            f.WriteByte(3);
            Line(f, 0, 0, "1");
            Line(f, 1, 0, "1");
            LineHeader(f, 0, 0);
            c.object(f);
            Line(f, 1, 0, "2");
            Line(f, 0, 0, "3");
            Line(f, 1, 0, "3");
            f.WriteByte(0);
        });
        OpenWindow();
        EXPECT_EQ(Styles(), std::vector<int>({0, 1, 0, 1, 0, 1, 0})) << c.what;
        EXPECT_EQ(Texts(), Column({"1", "1", "ERROR: Insufficient Memory", "2", "3", "3", ""})) << c.what;
    }
}

// The power key pressed 300 times on the entry line: the presses past the
// depth a stored line may have are refused with "Stack", and what the line
// holds comes back whole after a restart. The refusal's window is the real
// one, answered once it waits: the depth is checked inside the edit's
// drawing bracket, and a window opened there never reached the screen.
TEST_F(MainTest, DeepPowersInTheEntryLineReadBack) {
    OpenWindow();
    MathWindowQD* inner = window->lines[0]->GetMathWindow();
    window->MoveFocusTree(inner);
    Deliver();
    inner->AddText(QDString("1"));
    SetErrorWindowPresenter(nullptr);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1002;
    auto& seen = launchertest::MessageWindowUser::seen;
    seen.clear();
    for (int i = 0; i < 300; ++i) inner->Message(KitMessage(SignalType(3871), inner));
    SetKitIdleHandler(kittest::failOnIdle);
    inner->AddText(QDString("1"));
    ASSERT_FALSE(seen.empty());
    for (const auto& box : seen) {
        EXPECT_EQ(box.text, "Stack");
        EXPECT_EQ(box.openBrackets, 0);
    }
    const std::string text = Texts()[0];
    ASSERT_TRUE(window->StoreHistory());
    CloseWindow();
    OpenWindow();
    ASSERT_FALSE(window->lines.empty());
    EXPECT_EQ(Texts()[0], text);
}

// The size check refuses with Insufficient Memory and changes nothing.
TEST_F(MainTest, AFullMemoryRefusesTheResult) {
    OpenWindow();
    Exe(0, "2");
    uint32_t total = 0;
    uint32_t used = 0;
    uint32_t freeBytes = 0;
    BMCSGetCapacity(&total, &used, &freeBytes);
    // Leave less than the estimate + 100 bytes.
    ASSERT_EQ(BMCSCreateVariable("@APLWORK", "filler", MCS_TYPE_EXPRESSION, freeBytes - 200, nullptr), 0);
    shownWindows().clear();
    Exe(2, "123456789*987654321");
    EXPECT_EQ(Texts(), Column({"2", "2", "123456789*987654321"}));
    ASSERT_EQ(shownWindows().size(), 1u);
    EXPECT_NE(shownWindows()[0].text.find("Insufficient Memory"), std::string::npos);
    EXPECT_FALSE(HistoryBytes().empty()) << "the history is still there";
}

// Base-N: new results get the radix's mode, the text is the base-N value.
TEST_F(MainTest, BaseNLines) {
    OpenWindow();
    window->Message(KitMessage(MsgRunCasBaseN, window, nullptr, 7));
    EXPECT_EQ(RunCasBaseRadix(), 16);
    Exe(0, "FF+1");
    EXPECT_EQ(Texts(), Column({"FF+1", "100h", ""}));
    EXPECT_EQ(window->lines[1]->evalMode, EvalBaseHex);
    Exe(2, "1/0");
    EXPECT_EQ(Texts()[3], "Undefined");
    Exe(4, "102b");
    EXPECT_EQ(Texts().size(), 5u);
    // Focus on a binary line switches the radix back to binary.
    window->lines[1]->evalMode = EvalBaseBin;
    window->ChangeObject(window->lines[1]->GetMathWindow());
    EXPECT_EQ(RunCasBaseRadix(), 2);
}

// Approx toggles exact/decimal on the line; UnEval shows without the CAS.
TEST_F(MainTest, ApproxAndUnEval) {
    OpenWindow();
    Exe(0, "1/2");
    window->MoveFocusTree(window->lines[1]->GetMathWindow());
    window->Message(KitMessage(MsgRunCasApprox, window));
    EXPECT_EQ(Texts()[1], "0.5");
    EXPECT_EQ(window->lines[1]->evalMode, EvalDecimal);
    EXPECT_EQ(alg_get_calc_mode(), 0) << "the set-up stays standard";
    window->lines[0]->GetMathWindow()->SetMathObject(QDString("1+1"), true);
    window->MoveFocusTree(window->lines[0]->GetMathWindow());
    window->Message(KitMessage(MsgRunCasUnEval, window));
    EXPECT_EQ(Texts()[1], "1+1");
    EXPECT_EQ(window->lines[1]->evalMode, EvalShownUnevaluated);
}

// A set-up change other than 1911 or 1907 changes nothing.
TEST_F(MainTest, OtherSetupChangesAreDropped) {
    OpenWindow();
    Exe(0, "2");
    const Column before = Texts();
    EXPECT_EQ(window->Message(KitMessage(3841, window, nullptr, 1234)), 0);
    EXPECT_EQ(Texts(), before);
}

// Action-menu items type their text at the cursor of the focused line,
// over a selection, and nowhere else.
TEST_F(MainTest, MenuEchoTypesAtTheCursor) {
    OpenWindow();
    MathWindowQD* entry = window->lines[0]->GetMathWindow();
    entry->SetMathObject(QDString("x+1"), true);
    window->MoveFocusTree(entry);
    entry->SetCursorLocationToTextIndex(2, false);
    const unsigned short simplify = SignalType(317), factor = SignalType(315);
    EXPECT_EQ(window->Message(KitMessage(simplify, window)), 0);
    EXPECT_EQ(Texts(), Column({"x+simplify(1"}));
    entry->SelectAll();
    window->Message(KitMessage(factor, window));
    EXPECT_EQ(Texts(), Column({"factor("}));
    // A command message with the focus outside a line is consumed and types
    // nothing.
    window->MoveFocusTree(window);
    window->Message(KitMessage(simplify, window));
    EXPECT_EQ(Texts(), Column({"factor("}));
    EXPECT_EQ(window->lines.size(), 1u);
}

// The Edit menu's items are worded by message number, so they follow the
// language like the menu titles do; screen order is the reverse of the
// table's.
TEST(MainMenus, EditItemsAreWordedInTheCurrentLanguage) {
    const KitMenuDescriptionML* bar = RUNCASModuleMenu();
    const KitMenuDescriptionML* edit = nullptr;
    for (const KitMenuDescriptionML* r = bar; !KitMenuIsEndRecord(r->idStyle); ++r)
        if (r->textNumber == 41) edit = r->subMenu;
    ASSERT_NE(edit, nullptr);
    struct Shown {
        unsigned short id;
        uint32_t message;  // 0: a separator
    };
    const std::vector<Shown> screen = {{3846, 52}, {0, 0},       {1026, 44},  {1027, 45},   {1028, 46},
                                       {1030, 47}, {1029, 123},  {0, 0},      {2401, 1572}, {1914, 48}};
    std::vector<const KitMenuDescriptionML*> table;
    for (const KitMenuDescriptionML* r = edit; !KitMenuIsEndRecord(r->idStyle); ++r) table.push_back(r);
    ASSERT_EQ(table.size(), screen.size());
    for (size_t i = 0; i < screen.size(); ++i) {
        const KitMenuDescriptionML* r = table[table.size() - 1 - i];
        SCOPED_TRACE(i);
        EXPECT_EQ(KitMenuRecordId(r->idStyle), screen[i].id);
        if (screen[i].message) {
            EXPECT_EQ(r->text, nullptr);
            EXPECT_EQ(r->textNumber, screen[i].message);
        }
    }
}

// The module launcher opens the other applications' windows beside Main:
// the real window of each type that exists.
TEST_F(MainTest, TheModuleLauncherOpensTheRealWindows) {
    struct Case {
        unsigned short type;
        std::function<bool(QDModuleWindow*)> is;
    };
    const Case cases[] = {
        // The probability window asks for its first run: cancelled, it
        // opens empty.
        {231, [](QDModuleWindow* w) {
             auto* probability = dynamic_cast<ProbabilityWindow*>(w);
             return probability && probability->Runs() == 0;
         }},
        {208, [](QDModuleWindow* w) { return dynamic_cast<GraphEditorWindow*>(w) != nullptr; }},
        {204, [](QDModuleWindow* w) { return dynamic_cast<GraphWindow*>(w) != nullptr; }},
        {209, [](QDModuleWindow* w) { return dynamic_cast<DDDGraphEditorWindow*>(w) != nullptr; }},
        {211, [](QDModuleWindow* w) { return dynamic_cast<ConicsEditorWindow*>(w) != nullptr; }},
        {210, [](QDModuleWindow* w) { return dynamic_cast<SequenceEditorWindow*>(w) != nullptr; }},
        {228, [](QDModuleWindow* w) {
             auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(w);
             return sheet && sheet->Grid() && sheet->Document();
         }},
        {212, [](QDModuleWindow* w) { return dynamic_cast<ListEditorWindowMW*>(w) != nullptr; }},
        {206, [](QDModuleWindow* w) { return dynamic_cast<GeometryModuleWindow*>(w) != nullptr; }},
        {207, [](QDModuleWindow* w) { return dynamic_cast<DDDGraphWindow*>(w) != nullptr; }},
        {222, [](QDModuleWindow* w) { return dynamic_cast<ConicsGraphWindow*>(w) != nullptr; }},
        {217, [](QDModuleWindow* w) { return dynamic_cast<NumSolveWindow*>(w) != nullptr; }},
        {235, [](QDModuleWindow* w) { return dynamic_cast<VFieldEditorWindow*>(w) != nullptr; }},
        {236, [](QDModuleWindow* w) { return dynamic_cast<FinancialModuleWindow*>(w) != nullptr; }},
        // Verify opens on two empty rows.
        {230, [](QDModuleWindow* w) {
             auto* verify = dynamic_cast<VERIFYModuleWindow*>(w);
             return verify && verify->RowCount() == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        toolkit.reset();
        toolkit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_RUNCAS(toolkit->pm);
        toolkit->queue->Flush();
        QDMainFrame* frame = nullptr;
        for (KitThing* t = toolkit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        auto* main = dynamic_cast<RUNCASModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(main, nullptr);
        SetKitIdleHandler([] {
            for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
                if (dynamic_cast<ProbabilityInputPopup*>(t)) {
                    KitMessage cancel(SignalType(1003), t, nullptr, 1003);
                    KitThing::MessageQueue()->Push(&cancel);
                    return;
                }
            kittest::failOnIdle();
        });
        main->Message(KitMessage(MsgRunCasModule, main, nullptr, c.type));
        toolkit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
        QDModuleWindow* opened = frame->ActiveWindow();
        ASSERT_NE(opened, nullptr);
        EXPECT_NE(opened, main);
        EXPECT_TRUE(c.is(opened)) << "a stand-in opened";
        EXPECT_EQ(frame->OtherWindow(opened), main) << "not beside Main";
        ChooseApplication(0);
    }
}

// Every entry of the upright launcher opens its own type: the position Main
// notes for a type is that entry's place in the list.
TEST_F(MainTest, LauncherPositionsFollowTheLaunchersOrder) {
    OpenWindow();
    auto* toolbar = new QDWindow(KitRect(0, 30, 319, 59), 0);
    window->uiWindow = toolbar;  // the window's own from here on
    window->AddUI();
    const QDMultiButtonDescription* items = window->uprightLauncher->items;
    int n = 0;
    for (; items[n].bitmap; ++n) EXPECT_EQ(RUNCASModuleWindow::check_button_position(items[n].id), n) << items[n].id;
    EXPECT_GT(n, 0) << "an empty launcher";
    for (unsigned short type : {203, 205, 227, 229, 237, 239})
        EXPECT_EQ(RUNCASModuleWindow::check_button_position(type), -1) << type;
}

// The toolbar shows the launcher of the display: the shorter sideways one
// while sideways, showing the module last chosen, and the upright one again
// on the way back.
TEST_F(MainTest, TheLauncherFollowsTheDisplay) {
    struct Upright {
        ~Upright() { QD_SetDisplayOrientation(0, 0); }
    } upright;
    OpenWindow();
    auto* toolbar = new QDWindow(KitRect(0, 30, 319, 59), 0);
    window->uiWindow = toolbar;  // the window's own from here on
    window->AddUI();
    ASSERT_EQ(window->uprightLauncher->parent, toolbar);
    EXPECT_EQ(window->shownLauncher, 0);
    const KitRect place = window->uprightLauncher->fullRect;
    window->moduleButtonIndex = RUNCASModuleWindow::check_button_position(230);
    window->uprightLauncher->SetIndex(window->moduleButtonIndex);
    QD_SetDisplayOrientation(1, 0);
    window->Resize(window->fullRect);
    EXPECT_EQ(window->shownLauncher, -1);
    EXPECT_EQ(window->sidewaysLauncher->parent, toolbar);
    EXPECT_EQ(window->uprightLauncher->parent, nullptr);
    EXPECT_EQ(window->sidewaysLauncher->fullRect.left, place.left);
    EXPECT_EQ(window->sidewaysLauncher->ButtonId(), 230);
    QD_SetDisplayOrientation(0, 0);
    window->Message(KitMessage(68, window));
    EXPECT_EQ(window->shownLauncher, 0);
    EXPECT_EQ(window->uprightLauncher->parent, toolbar);
    EXPECT_EQ(window->sidewaysLauncher->parent, nullptr);
}

// Verify chosen from the launcher's palette is typed into at once: the
// keypad comes up on the verify window's page (not the page the user last
// left it on), the first row takes the input, and the frame is drawn again
// for the keypad, so the border that marks the active one of two windows
// side by side does not stay on the LCD.
TEST_F(MainTest, VerifyFromTheLauncherOpensWithTheKeypadAndTheCursorInTheFirstRow) {
    QDKeyboardInstance::ShowKeypad();
    ASSERT_NE(QDKeyboardInstance::Keypad(), nullptr);
    QDKeyboardInstance::Keypad()->AppSelectTab(1);
    QDKeyboardInstance::HideKeypad();
    KitAppInitialize_RUNCAS(toolkit->pm);
    toolkit->queue->Flush();
    QDMainFrame* frame = nullptr;
    for (KitThing* t = toolkit->pm->first; t; t = t->next)
        if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
    ASSERT_NE(frame, nullptr);
    auto* main = dynamic_cast<RUNCASModuleWindow*>(frame->BaseWindow());
    ASSERT_NE(main, nullptr);
    QDDropDownButton* launcher = main->uprightLauncher;
    ASSERT_NE(launcher, nullptr);
    ASSERT_FALSE(QDKeyboardInstance::IsKeypadOn());
    // Main's last entry line holds the input before.
    ASSERT_NE(dynamic_cast<MathWindowQD*>(toolkit->pm->inputThing), nullptr);

    kittest::QueueTap(launcher->arrowButton);
    toolkit->queue->Flush();
    ASSERT_NE(launcher->grid, nullptr) << "the palette opened";
    KitRect cell;
    ASSERT_TRUE(launcher->grid->GetButtonRect(static_cast<short>(launcher->GetIndex(230)), cell));
    kittest::QueueTap(cell.Center());
    toolkit->queue->Flush();

    auto* verify = dynamic_cast<VERIFYModuleWindow*>(frame->ActiveWindow());
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(frame->OtherWindow(verify), main);
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    ASSERT_NE(QDKeyboardInstance::Keypad(), nullptr);
    EXPECT_EQ(QDKeyboardInstance::Keypad()->currentPage, verify->KeypadPage());
    EXPECT_TRUE(frame->HasFrameKeyboard());
    ASSERT_FALSE(verify->Rows().empty());
    EXPECT_EQ(toolkit->pm->inputThing, VERIFYModuleWindow::MathOf(verify->Rows().front()));
    int border = 0;
    for (int y = 0; y < 528; ++y)
        for (int x = 0; x < 320; ++x) border += toolkit->At(x, y) == 0x45BC;
    EXPECT_EQ(border, 0) << "the two-window border left on the LCD";
    QDKeyboardInstance::HideKeypad();
    ChooseApplication(0);
}

} // namespace main_window_test
