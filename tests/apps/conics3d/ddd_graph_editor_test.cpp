// The 3D graph editor: twenty lines per sheet stored on EXE and selected one
// at a time, kinds of new lines, sheets cleared and renamed, stored texts
// kept when a new text does not convert, and the draw command switching to
// the 3D graph window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../launcher/MessageWindowUser.h"
#include "DDDGraphFixture.h"
#include "apps/conics3d/DDDGraphNoteBook.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/DDDLineControl.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ShellHooks.h"

namespace {

using dddtest::Shown;

class DDDEditorTest : public dddtest::DDDGraphTest {
protected:
    void SetUp() override {
        DDDGraphTest::SetUp();
        book = editor->NoteBook();
        ASSERT_NE(book, nullptr);
    }
    DDDLineControl* Line(int i) { return book->Line(i - 1); }
    void Focus(TabArrowMathWindowQD* w) {
        kit->pm->MoveFocusTree(w->GetMathWindow());
        Deliver();
    }
    void Type(const char* text) {
        kitedit::Type(*kit, text);
        Deliver();
    }
    void Exe() {
        kitedit::Key(*kit, 13);
        Deliver();
    }
    bool Focused(TabArrowMathWindowQD* w) { return kit->pm->inputThing == w->GetMathWindow(); }
    void EditorCommand(unsigned short code) {
        KitMessage m(SignalType(code), editor, nullptr, code);
        editor->Message(m);
        Deliver();
    }
    _GRAPHTYPE Record(int n) {
        unsigned char *a, *b, *c;
        _GRAPHTYPE g;
        DDDGetMCSGraph(n, a, b, c, g);
        return g;
    }
    std::string StoredText(int n) {
        unsigned char *a, *b, *c;
        _GRAPHTYPE g;
        if (!DDDGetMCSGraph(n, a, b, c, g) || !a)
            return "(none)";
        return ConvertToAscii(a).Text();
    }

    // Replaces a part's text as typing does, with its change message.
    void SetText(DDDLineControl* line, int part, const char* text) {
        line->Window(part)->SetMathOrText(text, true, false);
        KitMessage changed(MathMsgContentsChanged, line, line->Window(part)->GetMathWindow());
        line->Message(changed);
        Deliver();
    }

    DDDGraphNoteBook* book = nullptr;
};

TEST_F(DDDEditorTest, ExeStoresSelectsAndMovesOn) {
    ASSERT_EQ(book->LineCount(), 20);
    EXPECT_STREQ(Line(1)->Label(), "z1:");
    EXPECT_STREQ(Line(20)->Label(), "z20:");
    EXPECT_EQ(Line(2)->Fill(), 0xF986);
    EXPECT_EQ(Line(5)->Fill(), 0x0000);

    Focus(Line(1)->Window(0));
    Type("x^2+y^2");
    EXPECT_STREQ(Line(1)->Label(), "z1=");
    Exe();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Line(1)->IsSelected());
    EXPECT_EQ(StoredText(1), "x^2+y^2");
    EXPECT_EQ(Record(1).checked, 1);
    EXPECT_EQ(Record(1).type, 3123);
    EXPECT_TRUE(Focused(Line(2)->Window(0)));

    // EXE on an empty line stores nothing and only moves on.
    Exe();
    EXPECT_FALSE(Exists("z2"));
    EXPECT_TRUE(Focused(Line(3)->Window(0)));

    // Selecting another line of the page unselects the first, in the
    // records too.
    Type("x*y");
    Exe();
    EXPECT_TRUE(Line(3)->IsSelected());
    EXPECT_FALSE(Line(1)->IsSelected());
    EXPECT_EQ(Record(1).checked, 0);
    EXPECT_EQ(Record(3).checked, 1);

    // A text that does not parse shows its error and stays unstored.
    Type("x+");
    Exe();
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_FALSE(Exists("z4"));
    EXPECT_TRUE(Focused(Line(4)->Window(0)));
}

TEST_F(DDDEditorTest, ATextThatDoesNotConvertKeepsTheStoredFunction) {
    ASSERT_EQ(Store("z1", "x+y", 3123, 1), 0);
    EditorCommand(3188);
    book = editor->NoteBook();
    ASSERT_STREQ(Line(1)->Label(), "z1=");
    SetText(Line(1), 0, "x+");
    // The silent store of leaving the editor fails, and so does the
    // checked one of the draw command; z1 stays as it was.
    EXPECT_EQ(Line(1)->Save(0), 1);
    EXPECT_EQ(StoredText(1), "x+y");
    EditorCommand(3101);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(StoredText(1), "x+y");
}

TEST_F(DDDEditorTest, NewKindChangesOnlyEmptyLines) {
    Focus(Line(1)->Window(0));
    Type("x*y");
    Exe();
    EditorCommand(3124);
    EXPECT_EQ(Line(1)->Kind(), 3123);
    EXPECT_STREQ(Line(1)->Label(), "z1=");
    EXPECT_EQ(Line(2)->Kind(), 3124);
    EXPECT_STREQ(Line(2)->Label(), "Xst2:");
    EXPECT_EQ(Line(2)->PartLabel(1), "Yst2:");
    EXPECT_GT(Line(2)->fullRect.Height(), Line(1)->fullRect.Height());

    // The three parts are stored with one record kind; EXE walks them.
    Focus(Line(2)->Window(0));
    Type("s");
    Exe();
    EXPECT_TRUE(Focused(Line(2)->Window(1)));
    Type("t");
    Exe();
    Type("s*t");
    Exe();
    EXPECT_TRUE(Focused(Line(3)->Window(0)));
    EXPECT_TRUE(Exists("Xst2"));
    EXPECT_TRUE(Exists("Yst2"));
    EXPECT_TRUE(Exists("Zst2"));
    EXPECT_EQ(Record(2).type, 3124);
    EXPECT_TRUE(Line(2)->IsSelected());

    // Emptying Yst deletes the function's records.
    SetText(Line(2), 1, "");
    EXPECT_EQ(Line(2)->PartLabel(1), "Yst2:");
    EXPECT_FALSE(Exists("Xst2"));
    EXPECT_FALSE(Exists("Zst2"));

    EditorCommand(3123);
    EXPECT_EQ(Line(4)->Kind(), 3123);
}

TEST_F(DDDEditorTest, SheetsAreClearedRenamedAndKeptApart) {
    ASSERT_EQ(Store("z1", "x", 3123, 1), 0);
    ASSERT_EQ(Store("z21", "y", 3123, 1), 0);
    // Storing a function shows its sheet; the test starts on sheet 1.
    Sheet3(0);
    EditorCommand(3188);
    book = editor->NoteBook();
    book->Rename("Bowl");
    char name[kSheetNameSize];
    GetSheetNameElement("Sheet3D", 0, name);
    EXPECT_STREQ(name, "Bowl");

    // Clear Sheet deletes the sheet's own functions and its name.
    KitMessage clear(SignalType(3157), book, nullptr, 3157);
    book->Message(clear);
    EXPECT_FALSE(Exists("z1"));
    EXPECT_TRUE(Exists("z21"));
    GetSheetNameElement("Sheet3D", 0, name);
    EXPECT_EQ(std::string(name), std::string(GetLang(774)) + "1");

    // A long name of two-byte characters is cut between characters.
    std::string wide;
    for (int i = 0; i < 8; ++i)
        wide += "\xEE\x92";
    book->Rename(wide.c_str());
    GetSheetNameElement("Sheet3D", 0, name);
    EXPECT_EQ(std::strlen(name), 14u);
    book->Rename("");
    GetSheetNameElement("Sheet3D", 0, name);
    EXPECT_EQ(std::string(name), std::string(GetLang(774)) + "1");

    // The left and right keys never turn the page.
    KitMessage right(31, book, nullptr, 609);
    book->Message(right);
    EXPECT_EQ(book->currentPage, 0);

    // Clear All deletes every function and shows sheet 1.
    launchertest::MessageWindowUser::button = 1002;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    EditorCommand(1914);
    SetKitIdleHandler(nullptr);
    EXPECT_FALSE(Exists("z21"));
    EXPECT_EQ(Sheet3(), 0);
}

TEST_F(DDDEditorTest, LongStoredTextsAreShownCut) {
    std::string text = "x";
    while (text.size() < 600)
        text += "+x";
    ASSERT_EQ(Store("z1", text.c_str(), 3123, 0), 0);
    EditorCommand(3188);
    book = editor->NoteBook();
    MathWindowQD* inner = Line(1)->Window(0)->GetMathWindow();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(std::string(inner->GetRawText(false).Text()).size(), 500u);
}

TEST_F(DDDEditorTest, DrawStoresTheSheetAndDrawsTheSelectedSurface) {
    Focus(Line(1)->Window(0));
    Type("x*y/3");
    Exe();
    EditorCommand(3101);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(graph->faceCount, 576);
    EXPECT_EQ(graph->functions[0].label.substr(0, 3), "z1=");
}

ColorType nextLine, nextArea;

TEST_F(DDDEditorTest, ColourDialogChangesTheSurfaceColoursButNeverBothToNone) {
    Focus(Line(1)->Window(0));
    Type("x*y");
    Exe();
    ASSERT_EQ(Line(1)->Fill(), 0x633F);
    gDDDStyleDialog = [](StyleSetting& s) {
        EXPECT_EQ(s.area.value, 0x633F);
        EXPECT_EQ(s.line.kind, ColorFixed);
        s.line = nextLine;
        s.area = nextArea;
        return 1002;
    };
    nextLine.Set(ColorFixed, 0xF986);
    nextArea.Set(ColorClear, 0);
    Line(1)->ColourDialog();
    EXPECT_EQ(Line(1)->Fill(), 0xFFFF);
    EXPECT_EQ(Line(1)->LineColour(), 0xF986);
    EXPECT_EQ(Record(1).color, 0xFFFF);
    EXPECT_EQ(Record(1).reserved, 0xF986);

    // Both colours none: "Invalid Setting", nothing changes.
    gDDDStyleDialog = [](StyleSetting& s) {
        s.line.Set(ColorClear, 0);
        s.area.Set(ColorClear, 0);
        return 1002;
    };
    launchertest::MessageWindowUser::button = 1002;
    launchertest::MessageWindowUser::answered = 0;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    Line(1)->ColourDialog();
    SetKitIdleHandler(nullptr);
    gDDDStyleDialog = nullptr;
    EXPECT_EQ(launchertest::MessageWindowUser::answered, 1);
    EXPECT_EQ(Line(1)->Fill(), 0xFFFF);
    EXPECT_EQ(Line(1)->LineColour(), 0xF986);

    // The surface is then drawn as outlines in the line colour.
    EditorCommand(3101);
    EXPECT_GT(graph->faceCount, 0);
    int red = 0;
    for (int y = 0; y < graph->PictureHeight(); ++y)
        for (int x = 0; x < graph->PictureWidth(); ++x)
            red += graph->PicturePixel(x, y) == 0xF986;
    EXPECT_GT(red, 100);
}

TEST_F(DDDEditorTest, UpAndDownKeysWalkThePartsAndLines) {
    EditorCommand(3124);
    Focus(Line(1)->Window(0));
    const auto key = [this](unsigned short k) {
        kitedit::Key(*kit, k);
        Deliver();
    };
    key(607);
    EXPECT_TRUE(Focused(Line(1)->Window(1)));
    key(607);
    EXPECT_TRUE(Focused(Line(1)->Window(2)));
    key(607);
    EXPECT_TRUE(Focused(Line(2)->Window(0)));
    key(606);
    EXPECT_TRUE(Focused(Line(1)->Window(2)));
    key(606);
    EXPECT_TRUE(Focused(Line(1)->Window(1)));
    key(606);
    key(606);
    // Nowhere above the first line.
    EXPECT_TRUE(Focused(Line(1)->Window(0)));
}

TEST_F(DDDEditorTest, BreakDuringTheCheckPassStopsTheDraw) {
    Focus(Line(1)->Window(0));
    Type("x*y/3");
    Exe();
    shellHooks().breakRequested = [] { return true; };
    EditorCommand(3101);
    shellHooks().breakRequested = [] { return false; };
    EXPECT_EQ(Errors(), std::vector<int>{1});
    EXPECT_EQ(graph->faceCount, 0);
    // Without the break the same command draws.
    Shown().clear();
    EditorCommand(3101);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(graph->faceCount, 576);
}

} // namespace

