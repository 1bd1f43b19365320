// The interactive-document application end to end: the whole program
// offscreen, eZettel opened from the launcher with the caret blinking in
// its first row, a word typed at the desktop's keyboard into that row and
// read off the LCD, and the worksheet back after the program was quit and
// started again; a calculation row inserted from the Insert menu, evaluated
// by EXE, its result drawn below it and taken back by Edit > Undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "OffscreenProgram.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "WidgetProbe.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace ezettel_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the calculator shows of the worksheet, read while it is parked.
struct View {
    bool worksheet = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
};

bool ReadOnce(View& v) {
    v = View();
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    if (!KitThing::Presentation()) return true;
    auto* w = FindThing<EZettelModuleWindow>();
    if (!w || !w->IsVisible()) return true;
    v.worksheet = true;
    for (KitThing* row = w->GetFirst(); row; row = w->GetNext(row)) {
        MathWindowQD* m = EZettelModuleWindow::GetMathWindow(row);
        v.texts.push_back(m ? m->GetRawText(false).Text() : "");
        v.rects.push_back(row->fullRect);
    }
    return true;
}

View Read() {
    View v;
    WaitWithEvents([&] { return ReadOnce(v); });
    return v;
}

// The word stands on the LCD inside the row, in the text font or the math
// font.
bool RowShows(const QImage& lcd, const KitRect& row, const char* word) {
    return LcdShowsText(lcd, row, word, MathFontOfRole(RegularTextFontRole)) ||
           LcdShowsText(lcd, row, word, MathFontOfRole(MathFontRole));
}

// The longest run of dark pixels on one line of the LCD inside r.
int LongestInkRun(const QImage& lcd, const KitRect& r) {
    int best = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y) {
        int run = 0;
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x) {
            run = qGray(lcd.pixel(x, y)) < 96 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// The longest run of dark pixels down one column of the LCD inside r: the
// caret's bar in an empty row.
int LongestInkColumn(const QImage& lcd, const KitRect& r) {
    int best = 0;
    for (int x = std::max<int>(r.left + 1, 0); x <= std::min<int>(r.right - 1, lcd.width() - 1); ++x) {
        int run = 0;
        for (int y = std::max<int>(r.top + 1, 0); y <= std::min<int>(r.bottom - 1, lcd.height() - 1); ++y) {
            run = qGray(lcd.pixel(x, y)) < 96 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

std::string Describe(const View& v) {
    std::string out = v.worksheet ? "rows:" : "no worksheet";
    for (const std::string& t : v.texts) out += " [" + t + "]";
    return out;
}

class EZettelApplication : public host_test::OffscreenProgram {
protected:
    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        tap(p);
    }
    // Waits until the worksheet holds exactly these rows.
    View waitForRows(const std::vector<std::string>& texts) {
        View v;
        EXPECT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.texts == texts;
        })) << Describe(v);
        return v;
    }
};

TEST_F(EZettelApplication, TypedWordIsShownAndComesBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    EXPECT_EQ(Read().texts, std::vector<std::string>({""})) << "one empty row";
    // The caret blinks in the first row before any tap.
    EXPECT_TRUE(WaitWithEvents([&] {
        const View shown = Read();
        return host_test::OffscreenProgram::settled() && !shown.rects.empty() && LongestInkColumn(lcd(), shown.rects[0]) >= 6;
    })) << "no caret in the first row";

    for (char ch : std::string("hello"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.texts == std::vector<std::string>({"hello"});
    })) << (v.texts.empty() ? std::string("no rows") : v.texts[0]);
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && RowShows(lcd(), Read().rects[0], "hello"); }));

    // Quit and start again: the program comes back in the worksheet, which
    // the automatic save restored.
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.worksheet && v.texts == std::vector<std::string>({"hello"});
    })) << (v.worksheet ? "the worksheet holds " + std::to_string(v.texts.size()) + " rows" : "no worksheet");
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && RowShows(lcd(), Read().rects[0], "hello"); }));
}

// Guards the calculation road: Insert > Calculation Row gives an input row,
// 1/3+1/6 typed at the desktop's keys and EXE show the fraction 1/2 in a
// result row below it, drawn on the LCD, with an empty input row after it;
// Edit > Undo takes the evaluation back.
TEST_F(EZettelApplication, ACalculationRowShowsItsResultAndUndoTakesItBack) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));

    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calculation Row"));
    waitForRows({"", ""});
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_3, "3"}, {Qt::Key_Plus, "+"},
                {Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_6, "6"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    const std::string input = "1/3+1/6";
    waitForRows({"", input});

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    const View v = waitForRows({"", input, "((1)/(2))", ""});
    ASSERT_EQ(v.rects.size(), 4u);
    // The fraction is drawn in the result row: its bar is a run of ink.
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && LongestInkRun(lcd(), v.rects[2]) >= 5; }));

    ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Undo/Redo"));
    waitForRows({"", input});
}

bool KeypadRect(KitRect* r) {
    bool found = false;
    Parked([&] {
        QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
        if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn()) return;
        *r = keypad->fullRect;
        found = true;
    });
    return found;
}

bool DialogOpen() {
    bool open = false;
    Parked([&] { open = FindThing<StorageManager>() != nullptr; });
    return open;
}

// The row that has the focus, or -1.
int FocusedRow() {
    int focused = -1;
    Parked([&] {
        auto* w = FindThing<EZettelModuleWindow>();
        if (!w || !KitThing::Presentation()) return;
        int i = 0;
        for (KitThing* row = w->GetFirst(); row; row = w->GetNext(row), ++i)
            if (EZettelModuleWindow::GetMathWindow(row) == KitThing::Presentation()->inputThing) focused = i;
    });
    return focused;
}

// Guards the row being typed in across the file dialog: after File > Save
// ended by Cancel, or by Save under a new name, the focus is back in the
// row with the caret where the typing stopped (inside the word, not at its
// start), the keypad is shown again, and the next keys land there.
TEST_F(EZettelApplication, TypingGoesOnWhereItStoppedAfterTheFileDialog) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    KitRect keypad;
    if (!KeypadRect(&keypad)) {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onKeyDown(Qt::Key_K, Qt::ControlModifier, "");
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && KeypadRect(&keypad); }))
        << "no keypad";
    for (char ch : std::string("hello"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
    // The caret two letters back: "hel|lo".
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
    waitForRows({"hello"});
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    const QImage keysBefore = lcd().copy(keypad.left, keypad.top, keypad.Width(), keypad.Height());

    const struct {
        const char* how;
        const char* name;  // typed into the dialog, then Save; none: Cancel
        char typed;
        const char* row;
    } cases[] = {{"cancelled", nullptr, 'x', "helxlo"}, {"saved", "doc", 'y', "helxylo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Save"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DialogOpen(); }));
        if (c.name) {
            // Worksheets are saved in a folder.
            KitPoint folder;
            ASSERT_TRUE(WaitWithEvents(
                [&] { return host_test::OffscreenProgram::settled() && TextCentre<QDLineItem>("main", &folder); }));
            tap(folder);
            KitPoint field;
            ASSERT_TRUE(WaitWithEvents(
                [&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdNameRow, &field); }));
            tap(field);
            for (const char* ch = c.name; *ch; ++ch)
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (*ch - 'a'), std::string(1, *ch).c_str()));
        }
        KitPoint button;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   CentreOf(c.name ? StorageManager::IdSave : StorageManager::IdCancel, &button);
        }));
        tap(button);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !DialogOpen(); }))
            << "the dialog stays";
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && FocusedRow() == 0; }))
            << "the row lost the focus: row " << FocusedRow() << " has it";
        EXPECT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && KeypadRect(&keypad) &&
                   lcd().copy(keypad.left, keypad.top, keypad.Width(), keypad.Height()) == keysBefore;
        })) << "the keypad is not shown again";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (c.typed - 'a'), std::string(1, c.typed).c_str()));
        waitForRows({c.row});
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && RowShows(lcd(), Read().rects[0], c.row); }));
    }
}

// The message box in front, as its widgets hold it: its title, and its
// question's text, box and font.
struct Box {
    bool open = false;
    std::string title, text;
    KitRect textRect;
    KitFont* font = nullptr;
};

Box ReadBox() {
    Box b;
    Parked([&] {
        auto* box = FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible()) return;
        b.open = true;
        b.title = box->title && box->title->GetText() ? box->title->GetText() : "";
        if (KitTextBox* t = box->text2Box) {
            b.text = t->GetText() ? t->GetText() : "";
            b.textRect = t->fullRect;
            b.font = t->font;
        }
    });
    return b;
}

// The landscape window is left out: eZettel does not turn, and the desktop
// refuses to open it there.
enum WindowMode { FixedWindow, ResizableWindow };

// Guards the worksheet's start in every window: opened from the launcher it
// holds one row with the focus and the caret, so the first keys typed land
// in it without a tap, and Edit > Clear All then has something to ask about.
// (A progress popup at the start took the focus and dropped it, and the
// worksheet, which makes its row as it gains the focus, stayed empty.)
class EZettelStart : public EZettelApplication, public ::testing::WithParamInterface<WindowMode> {
protected:
    void startIn(WindowMode mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == ResizableWindow) {
            // Larger than the calculator: the virtual screen grows with it.
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
        }
    }
};

TEST_P(EZettelStart, TheFirstRowTakesTheKeysWithoutATap) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    View v;
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.texts == std::vector<std::string>({""}) && FocusedRow() == 0 &&
               LongestInkColumn(lcd(), v.rects[0]) >= 6;
    })) << Describe(v) << ", row " << FocusedRow() << " has the focus";

    for (char ch : std::string("hello"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
    v = waitForRows({"hello"});
    ASSERT_EQ(v.rects.size(), 1u);
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && RowShows(lcd(), v.rects[0], "hello"); }));

    ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Clear All"));
    Box box;
    ASSERT_TRUE(WaitWithEvents([&] {
        box = ReadBox();
        return host_test::OffscreenProgram::settled() && box.open && box.font &&
               LcdShowsText(lcd(), box.textRect, box.text.c_str(), box.font);
    })) << "no question on the screen: " << (box.open ? "\"" + box.text + "\" not drawn" : "no box");
    EXPECT_EQ(box.title, "Clear All");
    // Cancel keeps the row.
    KitPoint cancel;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1003, &cancel); }));
    tap(cancel);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadBox().open; }));
    waitForRows({"hello"});
}

// An evaluation and its Undo keep a row's input and result together: 5*5+1
// evaluated (26), the row typed over with 5*5+2 and evaluated (27); Edit >
// Undo/Redo brings back 5*5+1 with 26, and again 5*5+2 with 27, each as
// the LCD shows it, and so on when taken twice more. A row typed over after
// an Undo goes back by the next Undo to the input Undo had brought back.
TEST_P(EZettelStart, UndoOfAnEvaluationBringsBackTheInputWithItsResult) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calculation Row"));
    waitForRows({"", ""});
    const auto typeRow = [&](const char* text) {
        for (const char* c = text; *c; ++c) {
            const int key = *c == '*' ? Qt::Key_Asterisk : *c == '+' ? Qt::Key_Plus : Qt::Key_0 + (*c - '0');
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, *c).c_str()));
        }
    };
    // The rows hold the input and result, and the LCD shows them in them.
    const auto shows = [&](const char* input, const char* result) {
        View v = waitForRows({"", input, result, ""});
        ASSERT_EQ(v.rects.size(), 4u);
        const std::string sum = std::string(input).substr(3);  // "+1": the product may be drawn with a dot
        EXPECT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && RowShows(lcd(), v.rects[1], sum.c_str()) &&
                   RowShows(lcd(), v.rects[2], result);
        })) << input << " and " << result << " are not on the LCD";
    };
    // Down to the empty row below the result (the focus is there after EXE,
    // in the row after Undo), up to the result, up to the row, whose
    // content is then typed over and evaluated.
    const auto typeOver = [&](const char* input, const char* result, const char* before) {
        for (int downs = 0; downs < 2; ++downs) {
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
            if (FocusedRow() == 3) break;
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
        }
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FocusedRow() == 3; }))
            << "row " << FocusedRow() << " has the focus";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FocusedRow() == 1; }))
            << "row " << FocusedRow() << " has the focus";
        ASSERT_NO_FATAL_FAILURE(typeRow(input));
        waitForRows({"", input, before, ""});
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_NO_FATAL_FAILURE(shows(input, result));
    };
    const auto undoRedo = [&](const char* input, const char* result) {
        ASSERT_NO_FATAL_FAILURE(pickMenu("Edit"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Undo/Redo"));
        ASSERT_NO_FATAL_FAILURE(shows(input, result));
    };
    ASSERT_NO_FATAL_FAILURE(typeRow("5*5+1"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_NO_FATAL_FAILURE(shows("5*5+1", "26"));
    ASSERT_NO_FATAL_FAILURE(typeOver("5*5+2", "27", "26"));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "undo and redo" : "undo and redo again");
        ASSERT_NO_FATAL_FAILURE(undoRedo("5*5+1", "26"));
        ASSERT_NO_FATAL_FAILURE(undoRedo("5*5+2", "27"));
    }
    {
        SCOPED_TRACE("typed over after an undo");
        ASSERT_NO_FATAL_FAILURE(undoRedo("5*5+1", "26"));
        ASSERT_NO_FATAL_FAILURE(typeOver("5*5+3", "28", "26"));
        ASSERT_NO_FATAL_FAILURE(undoRedo("5*5+1", "26"));
        ASSERT_NO_FATAL_FAILURE(undoRedo("5*5+3", "28"));
    }
}

std::string WindowName(const ::testing::TestParamInfo<WindowMode>& info) {
    static const char* const names[] = {"Fixed", "Resizable"};
    return names[info.param];
}


// The worksheet's own scroll bar: its arrows and track, or found false.
struct Bar {
    bool found = false;
    KitRect up, down, track, client;
};

Bar ReadBar() {
    Bar b;
    Parked([&] {
        auto* w = FindThing<EZettelModuleWindow>();
        KitVScroll* bar = w && w->IsVisible() ? w->vScroll : nullptr;
        if (!bar || !bar->IsVisible() || !bar->firstArrow || !bar->secondArrow) return;
        b.found = true;
        b.up = bar->firstArrow->fullRect;
        b.down = bar->secondArrow->fullRect;
        b.track = bar->clientRect;
        b.client = w->clientRect;
    });
    return b;
}

// Guards against rows that the worksheet's arrow scrolls with stale
// edges: rows wider than the window show a scroll arrow at each end, and
// each tap of the worksheet's down arrow cleared those arrows where they
// stood before moving the picture, so the rows' ends kept old pixels until
// the next EXE. After six taps from the top the LCD shows what a fresh
// drawing of the worksheet shows.
TEST_P(EZettelStart, RowsScrolledByTheArrowKeepTheirEnds) {
    ASSERT_NO_FATAL_FAILURE(startIn(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calculation Row"));
    const std::string wide = "123456789*987654321+123456789*987654321+123456789*987654321";
    for (int i = 0; i < 16; ++i) {
        for (char c : wide) {
            const int key = c == '*' ? Qt::Key_Asterisk : c == '+' ? Qt::Key_Plus : Qt::Key_0 + (c - '0');
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    Bar b;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (b = ReadBar()).found; }));
    // Up to the top, where the first row shows.
    View v;
    for (int i = 0; i < 60 && !(v.rects.size() > 1 && v.rects[1].top >= b.client.top); ++i) {
        tap(Centre(b.up));
        WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
        v = Read();
    }
    ASSERT_GE(v.rects.size(), 2u);
    ASSERT_GE(v.rects[1].top, b.client.top) << "not scrolled to the top";
    for (int i = 0; i < 6; ++i) {
        tap(Centre(b.down));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    v = Read();
    ASSERT_LT(v.rects[1].top, b.client.top) << "the down arrow did not scroll";
    const QImage scrolled = lcd();
    // The same worksheet drawn afresh.
    Parked([&] {
        auto* w = FindThing<EZettelModuleWindow>();
        KitThing::Screen()->Invalidate(w->fullRect);
        w->Draw();
    });
    QImage fresh;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(fresh = lcd()).isNull(); }));
    int stale = 0, left = 9999, right = -1;
    for (int y = b.client.top; y <= b.client.bottom; ++y)
        for (int x = b.client.left; x <= b.client.right; ++x)
            if (scrolled.pixel(x, y) != fresh.pixel(x, y)) {
                ++stale;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_EQ(stale, 0) << "stale pixels from x " << left << " to " << right << " in a client from " << b.client.left
                        << " to " << b.client.right;
}

INSTANTIATE_TEST_SUITE_P(Windows, EZettelStart, ::testing::Values(FixedWindow, ResizableWindow),
                         WindowName);

// Guards the warning of a solve the numeric solver answered: typed in a
// calculation row, EXE shows "WARNING!" with "More solutions may exist"
// over the result (the note was lost while the result was printed, so the
// box never came); a solve answered exactly, and a plain calculation after
// the warned row, show no box.
TEST_F(EZettelApplication, ANumericSolveWarnsThatMoreSolutionsMayExist) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().worksheet; }));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Insert"));
    ASSERT_NO_FATAL_FAILURE(pickMenu("Calculation Row"));
    waitForRows({"", ""});
    const struct {
        const char* typed;
        const char* result;
        bool warns;
    } rows[] = {
        {"solve(cos(x)=x,x)", "{x=0.73908513321516}", true},
        {"2+3", "5", false},
        {"solve(x^2=4,x)", "{x=-2,x=2}", false},
    };
    std::vector<std::string> texts = {""};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        for (char c : std::string(r.typed))
            ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(c)), std::string(1, c).c_str()));
        texts.push_back(r.typed);
        waitForRows(texts);
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        if (r.warns) {
            // The one-line message the box draws under its title.
            struct {
                std::string title, text;
                KitRect client, button;
                KitFont* font = nullptr;
            } box;
            const auto readBox = [&] {
                box = {};
                Parked([&] {
                    auto* w = FindThing<KitMessageWindow>();
                    if (!w || !w->IsVisible()) return;
                    box.title = w->title && w->title->GetText() ? w->title->GetText() : "";
                    box.text = w->GetText() ? w->GetText() : "";
                    box.client = w->clientRect;
                    box.font = w->GetFont();
                    Walk(w->first, [&](KitThing* t) {
                        if (dynamic_cast<KitTextButton*>(t) && t->IsVisible()) box.button = t->fullRect;
                        return false;
                    });
                });
                return !box.text.empty();
            };
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && readBox() &&
                       LcdShowsText(lcd(), box.client, box.text.c_str(), box.font);
            })) << "no box shows its text: \"" << box.text << "\"";
            EXPECT_EQ(box.text, "More solutions may exist");
            EXPECT_EQ(box.title, "WARNING!");
            ASSERT_FALSE(box.button.IsEmpty());
            tap(Centre(box.button));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !readBox(); }))
                << "the box stays after its button";
        }
        texts.push_back(r.result);
        texts.push_back("");
        waitForRows(texts);
        EXPECT_EQ(OpenMessageTexts(), "") << "a box shows";
        texts.pop_back();
    }
}

} // namespace ezettel_application_test
