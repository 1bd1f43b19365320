// The sequence application end to end: the whole program offscreen, opened
// from the launcher's second page, a(n+1) = 2·a(n) entered with the term
// from the "n,a" menu and a(0) = 1, both with EXE at the desktop's
// keyboard, the recursion table read back from the calculator and its LCD,
// with and without sums, and a sum evaluated in the calculation window.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "SequenceHostSupport.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph/GraphBcd.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/table/RecursionTableWindow.h"
#include "apps/table/SequenceEditorWindow.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceNoteBook.h"
#include "apps/table/SequenceRUNCASWindow.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace sequence_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;
using namespace sequencehost;

bool FindIndicator(KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    IconPageWindow* pages = FindThing<IconPageWindow>();
    if (!pages || !pages->Indicator()) return false;
    *centre = Centre(pages->Indicator()->fullRect);
    return true;
}

struct TableView {
    bool found = false;
    std::vector<std::string> n, terms, sums;
    std::vector<KitRect> termCells;
};

TableView ReadTable() {
    TableView v;
    Parked([&] {
        auto* table = FindThing<RecursionTableWindow>();
        if (!table || !table->IsVisible() || !table->HasMatrix()) return;
        v.found = true;
        const auto texts = [&](int c, std::vector<std::string>& out, std::vector<KitRect>* rects) {
            for (int r = 1; KitPrompt* p = table->CellPrompt(c, r); ++r) {
                out.push_back(p->GetText() ? p->GetText() : "");
                if (rects) rects->push_back(p->fullRect);
            }
        };
        texts(0, v.n, nullptr);
        texts(1, v.terms, &v.termCells);
        texts(2, v.sums, nullptr);
    });
    return v;
}

// Dark pixels (text) inside a cell of the LCD.
bool InkIn(const QImage& lcd, const KitRect& r) {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && QColor(lcd.pixel(x, y)).lightness() < 100)
                return true;
    return false;
}


// Posts a command to a window of the running calculator, which carries it
// out on its own thread: done on the desktop thread, a command that shows an
// error would run the error window's loop there, which waits for the
// calculator's idle lock that the park holds. False while the calculator is
// busy (it may still be drawing after the LCD shows the last change), so
// callers wait for it, as for every other parked step.
template <class W> bool Post(unsigned short id) {
    bool posted = false;
    Parked([&] {
        if (W* w = FindThing<W>()) {
            KitMessage m(SignalType(id), w, nullptr, id);
            KitThing::MessageQueue()->Push(&m);
            posted = true;
        }
    });
    return posted;
}

class SequenceApplication : public host_test::OffscreenProgram {
protected:
    void TearDown() override {
        host_test::OffscreenProgram::TearDown();
        // The launcher's page outlives the program in this process: the
        // next test starts on the first page as a fresh start would.
        launcherState().icon_page = 0;
    }
};

// The texts of the visible entries of the open menus (call while parked).
std::vector<std::string> OpenMenuTexts() {
    std::vector<std::string> texts;
    if (!KitThing::Presentation()) return texts;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* b = dynamic_cast<KitMenuButton*>(t);
        if (b && t->IsVisible() && b->InMenu() && b->GetText()) texts.push_back(b->GetText());
        return false;
    });
    return texts;
}

// Guards the editor's menus of a Finnish user, each opened by a tap on its
// title: the recursion types, the Edit entries and the sigma display's
// submenu with its On and Off read the language's texts (they were English
// copies in the code, "Type", "Cut", "display", "On" in every language).
TEST_F(SequenceApplication, EditorMenusReadFinnish) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 4;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    if (!IconCentre("SEQUENCE", &icon)) {
        KitPoint indicator;
        ASSERT_TRUE(WaitWithEvents([&] { return FindIndicator(&indicator); }));
        tap(indicator);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("SEQUENCE", &icon); }));
    }
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 13; }));

    // A message's Finnish text; one without any never matches a shown entry.
    const auto finnish = [](int m) {
        return std::string(FinnishMessageData[m] ? FinnishMessageData[m] : "#missing");
    };
    const auto openTitle = [&](const char* title) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre(title, false, &at); }))
            << title;
        tap(at);
    };
    const auto menuShows = [&](std::vector<int> messages) {
        std::vector<std::string> shown;
        const bool all = WaitWithEvents([&] {
            if (!host_test::OffscreenProgram::settled() || !Parked([&] { shown = OpenMenuTexts(); })) return false;
            for (int m : messages)
                if (std::find(shown.begin(), shown.end(), finnish(m)) == shown.end())
                    return false;
            return true;
        });
        std::string list;
        for (const std::string& s : shown) list += "[" + s + "]";
        EXPECT_TRUE(all) << "the open menus show " << list;
        for (const std::string& s : shown)
            for (const char* english : {"Type", "Cut", "Copy", "display", "On", "Off"})
                EXPECT_EQ(s.find(english), std::string::npos) << s;
    };
    // Esc closes the menu: its first entry is gone.
    const auto close = [&](int first) {
        type(Qt::Key_Escape, "");
        ASSERT_TRUE(WaitWithEvents([&] {
            std::vector<std::string> shown;
            return host_test::OffscreenProgram::settled() && Parked([&] { shown = OpenMenuTexts(); }) &&
                   std::find(shown.begin(), shown.end(), finnish(first)) == shown.end();
        }));
    };

    ASSERT_NO_FATAL_FAILURE(openTitle(FinnishMessageData[719]));
    menuShows({803, 804, 805, 806});
    ASSERT_NO_FATAL_FAILURE(close(803));
    ASSERT_NO_FATAL_FAILURE(openTitle(FinnishMessageData[41]));
    menuShows({44, 45, 46, 47, 48});
    ASSERT_NO_FATAL_FAILURE(close(44));
    ASSERT_NO_FATAL_FAILURE(openTitle("\xEE\x83"));
    menuShows({261, 279, 758});
    KitPoint sigma;
    ASSERT_TRUE(MenuCentre(finnish(261).c_str(), true, &sigma));
    tap(sigma);
    menuShows({261, 141, 140});
}

TEST_F(SequenceApplication, TableAndSumOfADoublingSequence) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    if (!IconCentre("SEQUENCE", &icon)) {
        KitPoint indicator;
        ASSERT_TRUE(WaitWithEvents([&] { return FindIndicator(&indicator); }));
        tap(indicator);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("SEQUENCE", &icon); }))
            << "the Sequence icon is on the launcher's second page";
    }
    tap(icon);
    const std::string a1 = "a\xEC\xFE\xEC\xFA\xEC\xF1:";
    ASSERT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 13 && FirstLabel() == a1; }))
        << appTableState().OpenedApp << " " << FirstLabel();
    // The first page is on the LCD at once, not only after switching tabs:
    // the first line's label has ink where the line lies.
    KitRect firstLine;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* editor = FindThing<SequenceEditorWindow>();
            SequenceNoteBook* book = editor ? editor->NoteBook() : nullptr;
            if (book && book->LineCount() > 0 && book->Line(0)->IsVisible()) firstLine = book->Line(0)->clipRect;
        });
    }));
    ASSERT_LT(firstLine.left, firstLine.right) << "the first line is shown";
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DarkPixels(lcd(), firstLine) > 0; }))
        << "the first line is drawn";

    // 2, then a(n) from the "n,a" menu, then EXE; each once the line
    // shows what came before it.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(0) == "2"; })) << LineText(0);
    ASSERT_TRUE(WaitWithEvents([] { return Post<SequenceEditorWindow>(3170); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(0) == "2a\xEC\xFE"; }))
        << LineText(0);
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstChecked(); }))
        << "EXE stores and ticks the formula";
    // The focus is on a(0) now.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_1, "1"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(1) == "1"; })) << LineText(1);
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] {
        obcd v = graphbcd::Num(0);
        bool stored = false;
        Parked([&] { stored = ReadSystemRealData("\xE4\x49", &v) == 0; });
        return host_test::OffscreenProgram::settled() && stored && graphbcd::Equal(v, graphbcd::Num(1));
    })) << "a(0) stored";

    // n 0..3, then the table.
    ASSERT_TRUE(WaitWithEvents([] {
        return Parked([] {
            const char* names[2] = {"\xE4\x45", "\xE4\x46"};
            const int values[2] = {0, 3};
            for (int i = 0; i < 2; ++i) {
                obcd v = graphbcd::Num(values[i]);
                if (WriteSystemRealData(names[i], &v) != 0) CreateSystemReal(names[i], &v);
            }
            SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 0);
            SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 2);
        });
    }));
    // The table button: the editor stores its lines and opens the table,
    // which builds.
    ASSERT_TRUE(WaitWithEvents([] { return Post<SequenceEditorWindow>(3104); }));
    TableView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadTable();
        return host_test::OffscreenProgram::settled() && v.found && v.terms.size() == 4;
    }));
    EXPECT_EQ(v.n, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(v.terms, (std::vector<std::string>{"1", "2", "4", "8"}));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        for (const KitRect& r : v.termCells)
            if (!InkIn(shown, r)) return false;
        return true;
    })) << "the terms are on the LCD";

    // With the sum display.
    ASSERT_TRUE(WaitWithEvents([] { return Parked([] { SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, 1); }); }));
    ASSERT_TRUE(WaitWithEvents([] { return Post<RecursionTableWindow>(3115); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadTable();
        return host_test::OffscreenProgram::settled() && v.found && v.sums.size() == 4;
    }));
    EXPECT_EQ(v.terms, (std::vector<std::string>{"1", "2", "4", "8"}));
    EXPECT_EQ(v.sums, (std::vector<std::string>{"1", "3", "7", "15"}));

    // The calculation window: a sum over a(n), EXE at the keyboard.
    ASSERT_TRUE(WaitWithEvents([] { return Post<SequenceEditorWindow>(216); }));
    bool entered = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        Parked([&] {
            auto* calc = FindThing<SequenceRUNCASWindow>();
            if (!calc || calc->lines.empty()) return;
            MathWindowQD* entry = calc->lines.back()->GetMathWindow();
            entry->SetMathObject(QDString("\xEE\x51(a\xEC\xFE,n,0,3)"), true);
            KitThing::Presentation()->MoveFocusTree(entry);
            entered = true;
        });
        return entered;
    })) << "the calculation window opens";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    std::string result;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* calc = FindThing<SequenceRUNCASWindow>();
            if (calc && calc->lines.size() >= 3)
                result = calc->lines[calc->lines.size() - 2]->GetMathWindow()->GetRawText(false).Text();
        });
        return host_test::OffscreenProgram::settled() && result == "15";
    })) << result;
}

// The caret blinks only where typing goes: a(n+1) = n+1 typed and stored
// with EXE, then the table button; the table window has the keys, and the
// editor's lines, shown anew as the table stores them, show no caret (one
// did, in the last line stored). A tap on the formula brings the caret
// back there, and typing goes to it.
TEST_F(SequenceApplication, NoCaretInTheEditorWhileTheTableHasTheKeys) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
    for (const auto& [key, text] : {std::pair{Qt::Key_N, "n"}, {Qt::Key_Plus, "+"}, {Qt::Key_1, "1"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstChecked(); }));
    KitPoint table;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3104, &table); }));
    tap(table);
    // Where the keys go, and whether a caret is up, and in which window.
    struct Keys {
        bool table = false, caret = false, caretInKeys = false;
        KitPoint formula;
    };
    const auto read = [] {
        Keys k;
        Parked([&] {
            KitThing* input = KitThing::Presentation()->inputThing;
            for (KitThing* t = input; t; t = t->parent) k.table = k.table || dynamic_cast<RecursionTableWindow*>(t);
            const KitTextInputCursor* caret = KitTextInputCursor::mpKitTextInputCursor;
            k.caret = caret && caret->active;
            k.caretInKeys = k.caret && KitInputCursor::GetCursorOwner() == input;
            if (SequenceNoteBook* book = sequencehost::EditorBook(); book && book->LineCount() > 0)
                k.formula = Centre(book->Line(0)->Window());
        });
        return k;
    };
    Keys k;
    ASSERT_TRUE(WaitWithEvents([&] {
        k = read();
        return host_test::OffscreenProgram::settled() && ReadTable().found && k.table;
    })) << "the table does not take the keys";
    EXPECT_FALSE(k.caret) << "a caret blinks in the editor while the table has the keys";

    tap(k.formula);
    EXPECT_TRUE(WaitWithEvents([&] {
        k = read();
        return host_test::OffscreenProgram::settled() && k.caretInKeys;
    })) << "no caret on the tapped formula";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    EXPECT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(0).find('2') != std::string::npos; }))
        << LineText(0);
}

// A tab picked with a tap takes the keys along: after the Explicit tab,
// n·n+1 typed goes to its first line, EXE stores it and the table button
// lists n²+1 for every n; the Recursive tab tapped from the table takes
// the next key to its first line. The old page's lines went with the focus
// they had, and every key typed after the tap was lost. In the fixed and
// the resizable window.
class SequenceTabs : public SequenceApplication, public ::testing::WithParamInterface<int> {};

TEST_P(SequenceTabs, PickedTabTakesTheKeys) {
    {
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
        ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
        // The centre of tab i of the editor's notebook.
        const auto tabCentre = [](int i) {
            KitPoint at{-1, -1};
            Parked([&] {
                SequenceNoteBook* book = EditorBook();
                if (!book || !book->IsVisible() || book->tabWidth <= 0) return;
                at = KitPoint(static_cast<short>(book->fullRect.left + book->tabWidth * i + book->tabWidth / 2),
                              static_cast<short>((book->fullRect.top + book->pageRect.top) / 2));
            });
            return at;
        };
        const auto label = [] {
            std::string text = FirstLabel();
            return text.substr(0, 2);
        };
        KitPoint explicitTab;
        ASSERT_TRUE(WaitWithEvents([&] {
            explicitTab = tabCentre(1);
            return host_test::OffscreenProgram::settled() && explicitTab.x >= 0;
        }));
        tap(explicitTab);
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && LineText(1).empty() && FirstLabel().find("E") != std::string::npos;
        })) << FirstLabel();
        for (const auto& [key, text] : {std::pair{Qt::Key_N, "n"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_N, "n"},
                                        {Qt::Key_Plus, "+"}, {Qt::Key_1, "1"}})
            ASSERT_NO_FATAL_FAILURE(type(key, text));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(0).size() >= 5; }, 3000))
            << "the keys after the tab went nowhere: the first explicit line holds \"" << LineText(0) << "\"";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && FirstChecked(); }));
        KitPoint tableButton;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3104, &tableButton); }));
        tap(tableButton);
        TableView v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = ReadTable();
            return host_test::OffscreenProgram::settled() && v.found && !v.terms.empty();
        }));
        ASSERT_EQ(v.n.size(), v.terms.size());
        for (size_t i = 0; i < v.n.size(); ++i) {
            const long n = std::stol(v.n[i]);
            EXPECT_EQ(v.terms[i], std::to_string(n * n + 1)) << "n=" << n;
        }

        KitPoint recursiveTab;
        ASSERT_TRUE(WaitWithEvents([&] {
            recursiveTab = tabCentre(0);
            return host_test::OffscreenProgram::settled() && recursiveTab.x >= 0;
        }));
        tap(recursiveTab);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && label() == "a\xEC"; }))
            << FirstLabel();
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
        EXPECT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LineText(0) == "2"; }, 3000))
            << "the key after the tab went nowhere: the first recursive line holds \"" << LineText(0) << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SequenceTabs, ::testing::Values(0, 1), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : "Resizable");
});

} // namespace sequence_application_test
