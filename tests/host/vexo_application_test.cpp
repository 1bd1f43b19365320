// The algebra tutor end to end: the whole program offscreen lists VEXO2 in
// the launcher (it writes its own add-in file), opens it, takes 2x+3=7,
// EXE, 2x=4 from the desktop's keyboard, marks the second line after
// Check > Vs Previous (the green mark on the LCD), and shows both lines
// again after the application is left and started anew.
// The menus and the windows their entries open stay in front with the
// keys, even when opened before the tutor's first tick, and leaving then
// keeps the last worksheet.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTimer>

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "host/CalculatorController.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/keyboard/QDKeypad.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace vexo_application_test {

using hosttest::WaitWithEvents;

using namespace widgetprobe;

// What the test reads of the worksheet while the calculator is parked.
struct Sheet {
    bool open = false;
    int focus = -1;
    std::string line0, line1;
    int mark1 = -1;
    KitRect markRect;
};

Sheet Read() {
    Sheet s;
    CalculatorParkScope park;
    Arrays* a = Arrays::pInstance;
    if (!park.Parked() || !a || !a->GetModule() || a->rows.GetNumRows() < 2) return s;
    s.open = true;
    s.focus = a->rows.GetIndexOfCurrentFocusRow();
    // Keys go to the input thing: the focused line's math window.
    KitThing* input = KitThing::Presentation() ? KitThing::Presentation()->inputThing : nullptr;
    VexoTabArrowMathWindow* line = s.focus >= 0 ? a->rows.GetRowObject(s.focus)->GetMathsObject() : nullptr;
    if (!line || input != line->GetMathWindow()) s.focus = -1;
    s.line0 = a->rows.GetRowObject(0)->GetMathsString().Text();
    s.line1 = a->rows.GetRowObject(1)->GetMathsString().Text();
    s.mark1 = a->rows.GetRowObject(1)->GetMark();
    if (KitPrompt* p = a->rows.GetRowObject(1)->GetMarkObject()) s.markRect = p->fullRect;
    return s;
}

bool SheetGone() {
    CalculatorParkScope park;
    return park.Parked() && Arrays::pInstance == nullptr;
}

// Green ink (the "=>" mark's colour) inside the rectangle of the LCD.
bool GreenIn(const QImage& lcd, const KitRect& r) {
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) {
            if (x < 0 || y < 0 || x >= lcd.width() || y >= lcd.height()) continue;
            const QColor c(lcd.pixel(x, y));
            if (c.green() > 150 && c.red() < 60 && c.blue() < 60) return true;
        }
    return false;
}

class VexoApplication : public host_test::OffscreenProgram {
protected:
    // Opens the tutor; its start timer gives the first line the keys (when
    // the worksheet comes back from the last run, the last line).
    void tapIcon(int focusRow) {
        ASSERT_TRUE(OpenFromLauncher("VEXO2", 19, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 19 && Read().focus == focusRow;
        })) << appTableState().OpenedApp << " open " << Read().open << " focus " << Read().focus;
    }

    void keys(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            const int key = c >= '0' && c <= '9' ? Qt::Key_0 + (c - '0')
                            : c == 'x'           ? Qt::Key_X
                            : c == '+'           ? Qt::Key_Plus
                            : c == '='           ? Qt::Key_Equal
                                                 : Qt::Key_unknown;
            const char s[2] = {c, 0};
            ASSERT_NO_FATAL_FAILURE(type(key, s));
        }
    }
};

TEST_F(VexoApplication, ChecksTypedWorkingAndKeepsItAcrossAStart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    {
        // A worksheet left by an earlier run would come back at the start.
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        BMCSDeleteVariable("main", "autosave");
    }
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));

    ASSERT_NO_FATAL_FAILURE(keys("2x+3=7"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().line0 == "2x+3=7"; }))
        << Read().line0 << " focus " << Read().focus;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().focus == 1; })) << Read().line0;
    ASSERT_NO_FATAL_FAILURE(keys("2x=4"));
    Sheet s;
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.line1 == "2x=4";
    })) << s.line1;
    // The line that was left is written with its multiplication dot.
    EXPECT_EQ(s.line0, "2\xEE\x92x+3=7");
    EXPECT_EQ(s.line1, "2x=4");

    // Check > Vs Previous, carried out on the calculator's thread.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        VexoModule* module = Arrays::pInstance ? Arrays::pInstance->GetModule() : nullptr;
        ASSERT_NE(module, nullptr);
        KitMessage check(SignalType(VexoModule::CmdVsPrevious), module, nullptr,
                         VexoModule::CmdVsPrevious);
        KitThing::MessageQueue()->Push(&check);
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.mark1 == 1 && GreenIn(lcd(), s.markRect);
    })) << "mark " << s.mark1;

    // Leave to the launcher and start the tutor again.
    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && SheetGone(); }));
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    ASSERT_TRUE(WaitWithEvents([&] {
        s = Read();
        return host_test::OffscreenProgram::settled() && s.line1.find("x=4") != std::string::npos;
    })) << s.line0 << " / " << s.line1;
    EXPECT_NE(s.line0.find("x+3=7"), std::string::npos);
}

// What the worksheet's rows show: their texts and marks, with the marks'
// texts where the LCD shows them.
struct Marks {
    std::vector<std::string> lines;
    std::vector<int> marks;
    std::vector<std::string> markTexts;
    std::vector<KitRect> markRects;
    std::vector<KitFont*> markFonts;
};

Marks ReadMarks(int rows) {
    Marks m;
    Parked([&] {
        Arrays* a = Arrays::pInstance;
        for (int i = 0; a && i < rows && i < a->rows.GetNumRows(); ++i) {
            Row* r = a->rows.GetRowObject(i);
            m.lines.push_back(r->GetMathsString().Text());
            m.marks.push_back(r->GetMark());
            KitPrompt* p = r->GetMarkObject();
            m.markTexts.push_back(p && p->GetText() ? p->GetText() : "");
            m.markRects.push_back(p ? p->fullRect : KitRect());
            m.markFonts.push_back(p ? p->GetFont() : nullptr);
        }
    });
    return m;
}

// A value stored for x (a numeric solve of cos(x)=x leaves 0.7390851 in
// main memory) changes no verdict: the zone's equations are solved with x
// free. 2x=4 follows from 2x+3=7 ("=>"), x=3 does not ("X"), as with x
// deleted; and the stored x is still there after the check. Check > Vs
// Previous is chosen from the menu bar, on the fixed and the resizable
// window.
class VexoWindowModes : public VexoApplication, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        VexoApplication::SetUp();
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", GetParam(), false);
        stored = GetParam();
    }
    void tapMenu(const char* title, const char* entry) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre(title, false, &at); }))
            << "no menu " << title;
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre(entry, true, &at); }))
            << "no entry " << entry;
        ASSERT_NO_FATAL_FAILURE(tap(at));
    }
};

TEST_P(VexoWindowModes, AStoredXChangesNoVerdict) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    obcd stored{};
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        ASSERT_EQ(ExecuteToOBCD("0.7390851", stored, 1), 0);
        BMCSDeleteVariable("main", "autosave");
        BMCSDeleteVariable("main", "x");
        ASSERT_EQ(BMCSCreateVariable("main", "x", MCS_TYPE_REAL, sizeof stored, &stored), 0);
    }
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));
    const char* lines[] = {"2x+3=7", "2x=4", "x=3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(keys(lines[i]));
        if (i < 2) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().focus == i + 1; }));
        }
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadMarks(3).lines.size() == 3 &&
                                           ReadMarks(3).lines[2] == "x=3"; }));
    ASSERT_NO_FATAL_FAILURE(tapMenu("Check", "Vs Previous"));
    Marks m;
    const char* expected[] = {"=>", "X"};
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMarks(3);
        return host_test::OffscreenProgram::settled() && m.marks.size() == 3 && m.marks[1] != 0 && m.marks[2] != 0;
    })) << "no marks";
    ASSERT_EQ(m.marks.size(), 3u);
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(m.lines[static_cast<size_t>(row)]);
        EXPECT_EQ(m.markTexts[static_cast<size_t>(row)], expected[row - 1]);
        EXPECT_TRUE(LcdShowsText(lcd(), m.markRects[static_cast<size_t>(row)], expected[row - 1],
                                 m.markFonts[static_cast<size_t>(row)]))
            << "the LCD does not show " << expected[row - 1];
    }
    ASSERT_TRUE(Parked([&] {
        unsigned char kind = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        ASSERT_EQ(BMCSSearchVariable("main", "x", &kind, &entry, &data, &size), 0) << "the check took x away";
        ASSERT_EQ(size, sizeof stored);
        EXPECT_EQ(std::memcmp(data, &stored, sizeof stored), 0) << "the check changed x";
        BMCSDeleteVariable("main", "x");
    }));
}

// After a check the keys stay with the line checked, where its caret
// stands (the empty line the check appends took them, the caret still
// blinking after x=3): ⇦ and 2 make it x=2, the verdicts of the zone go
// with the change, and checked again x=2 follows ("=>"); then ⇦ and 3 make
// it x=3 again ("X"). Check ▸ Vs Previous first and All Vs Previous after,
// and the other way round, each on a new worksheet.
TEST_P(VexoWindowModes, AfterACheckTheKeysStayWithTheLineChecked) {
    const char* orders[][3] = {{"Vs Previous", "All Vs Previous", "Vs Previous"},
                               {"All Vs Previous", "Vs Previous", "All Vs Previous"}};
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    for (int n = 0; n < 2; ++n) {
        const auto& order = orders[n];
        SCOPED_TRACE(std::string("first ") + order[0]);
        if (n > 0) {
            // To the launcher; the worksheet it leaves goes below.
            Bevt_Request_LaunchMenu();
            ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && SheetGone(); }));
        }
        {
            const auto park = hosttest::ParkWhenIdle();
            ASSERT_TRUE(park);
            BMCSDeleteVariable("main", "autosave");
            BMCSDeleteVariable("main", "x");
        }
        ASSERT_NO_FATAL_FAILURE(tapIcon(0));
        const char* lines[] = {"2x+3=7", "2x=4", "x=3"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NO_FATAL_FAILURE(keys(lines[i]));
            if (i < 2) {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
                ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().focus == i + 1; }));
            }
        }
        // Each check, the verdict on the line, then the digit typed in
        // place of its last.
        const struct {
            const char* verdict;
            const char* digit;
            const char* after;
        } steps[] = {{"X", "2", "x=2"}, {"=>", "3", "x=3"}, {"X", nullptr, nullptr}};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(order[k]);
            ASSERT_NO_FATAL_FAILURE(tapMenu("Check", order[k]));
            Marks m;
            EXPECT_TRUE(WaitWithEvents([&] {
                m = ReadMarks(3);
                return host_test::OffscreenProgram::settled() && m.marks.size() == 3 && m.markTexts[2] == steps[k].verdict &&
                       LcdShowsText(lcd(), m.markRects[2], steps[k].verdict, m.markFonts[2]);
            })) << m.lines.back() << " reads \"" << (m.markTexts.size() == 3 ? m.markTexts[2] : "?") << "\"";
            if (!steps[k].digit) break;
            EXPECT_EQ(Read().focus, 2) << "the keys went on to another line";
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
            ASSERT_NO_FATAL_FAILURE(keys(steps[k].digit));
            EXPECT_TRUE(WaitWithEvents([&] {
                m = ReadMarks(3);
                return host_test::OffscreenProgram::settled() && m.lines.size() == 3 && m.lines[2] == steps[k].after;
            })) << "the line checked reads " << (m.lines.size() == 3 ? m.lines[2] : "?");
            EXPECT_TRUE(m.marks.size() == 3 && m.marks[1] == 0 && m.marks[2] == 0) << "a verdict stays beside the change";
        }
    }
}

// The desktop's clock held back from its next tick, as on a loaded machine
// whose clock comes only after the user's taps have been taken; the taps
// themselves need no tick.
class HeldClock {
public:
    HeldClock() { TheCalculatorController().StopTimer(); }
    ~HeldClock() { Release(0); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;

    // The clock runs again; true once it has ticked that often and the
    // calculator has taken what each tick brought.
    bool Release(int ticks) {
        if (released) return true;
        released = true;
        TheCalculatorController().StartTimer();
        QTimer* clock = nullptr;
        for (QTimer* t : TheCalculatorController().findChildren<QTimer*>())
            if (t->isActive() && t->interval() == CalculatorController::kClockMs) clock = t;
        if (!clock) return false;
        int ticked = 0;
        const auto count = QObject::connect(clock, &QTimer::timeout, [&] { ++ticked; });
        const bool done = WaitWithEvents([&] { return ticked >= ticks && host_test::OffscreenProgram::settled(); });
        QObject::disconnect(count);
        return done;
    }

private:
    bool released = false;
};

// What stands in front of the calculator's screen: the first top-level
// window other than the keypad, and its title where the LCD shows it.
struct Front {
    const KitThing* window = nullptr;
    bool frame = false;  // the application's own frame
    std::string kind, title;
    KitRect titleRect;
    KitFont* titleFont = nullptr;
};

Front ReadFront() {
    Front f;
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        KitThing* w = pm ? pm->first : nullptr;
        while (w && dynamic_cast<QDKeypad*>(w)) w = w->next;
        if (!w) return;
        f.window = w;
        f.frame = dynamic_cast<QDMainFrame*>(w) != nullptr;
        f.kind = typeid(*w).name();
        Walk(w->first, [&](KitThing* t) {
            auto* title = dynamic_cast<KitTitle*>(t);
            if (title && title->GetText()) {
                f.title = title->GetText();
                f.titleRect = t->fullRect;
                f.titleFont = title->GetFont();
            }
            return title != nullptr;
        });
    });
    return f;
}

// Whether the keys go to the top-level window w.
bool KeysGoTo(const KitThing* w) {
    bool in = false;
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        for (KitThing* t = pm ? pm->inputThing : nullptr; t; t = t->parent) in = in || t == w;
    });
    return in;
}

// The kind of widget the keys go to, for a failure's message.
std::string KeysKind() {
    std::string kind = "nothing";
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        if (pm && pm->inputThing) kind = typeid(*pm->inputThing).name();
    });
    return kind;
}

// The line with the keys: its row, text and place.
struct FocusedLine {
    int row = -1;
    std::string text;
    KitRect rect;
};

FocusedLine ReadFocusedLine() {
    FocusedLine l;
    const Sheet s = Read();
    Parked([&] {
        Arrays* a = Arrays::pInstance;
        if (!a || s.focus < 0) return;
        Row* r = a->rows.GetRowObject(s.focus);
        l.row = s.focus;
        l.text = r->GetMathsString().Text();
        if (VexoTabArrowMathWindow* w = r->GetMathsObject()) l.rect = w->fullRect;
    });
    return l;
}

// The pull-down of a menu title, or the window one of its entries opens:
// shown in front and drawn, with the keys, until Esc closes it; then the
// worksheet of the last run is back and a digit reaches its last line,
// drawn on the LCD. Each is opened twice: with a quick tap (press and
// release reaching the calculator together) just after the tutor opened,
// before its first tick, which comes only once the window is up; and with
// a plain tap once the tutor has started.
struct MenuEntry {
    const char* title;
    const char* entry;  // null: the pull-down alone
};

const MenuEntry kWindowEntries[] = {
    {"\xEE\xA0", "Variable Manager"},
    {"\xEE\xA0", "Basic Format"},
    {"File", "Open"},
    {"Edit", "Clear All"},
    {"Help", "How To Use"},
    {"Check", nullptr},
};

TEST_P(VexoWindowModes, AWindowAMenuOpensStaysInFrontUntilEscAndTheKeysComeBack) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        BMCSDeleteVariable("main", "autosave");
    }
    // A worksheet to come back at each start.
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));
    ASSERT_NO_FATAL_FAILURE(keys("7"));
    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return settled() && SheetGone(); }));
    // The start's load puts the keys on the worksheet's last line.
    auto started = [] { return Read().line0 == "7" && ReadFocusedLine().row > 0; };

    for (const bool beforeTick : {true, false})
        for (const MenuEntry& c : kWindowEntries) {
            SCOPED_TRACE(std::string(c.title) + " > " + (c.entry ? c.entry : "(pull-down)") +
                         (beforeTick ? ", quick tap before the first tick" : ", plain tap once started"));
            HeldClock clock;
            ASSERT_TRUE(OpenFromLauncher("VEXO2", 19, [&](KitPoint p) { tap(p); }));
            if (!beforeTick) {
                ASSERT_TRUE(clock.Release(1)) << "the clock did not tick";
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && started(); })) << "the tutor did not start";
            }
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && MenuCentre(c.title, false, &at); })) << "no menu";
            ASSERT_NO_FATAL_FAILURE(tap(at));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && (!c.entry || MenuCentre(c.entry, true, &at)); }))
                << "no entry";
            if (c.entry && beforeTick) {
                ASSERT_NO_FATAL_FAILURE(quickTap(at));
            } else if (c.entry) {
                ASSERT_NO_FATAL_FAILURE(tap(at));
            }
            Front opened;
            ASSERT_TRUE(WaitWithEvents([&] {
                opened = ReadFront();
                // A window has its title; the closing pull-down has none.
                return settled() && (c.entry ? !opened.frame && !opened.title.empty() : MenuCentre("Vs Top", true, &at));
            })) << "nothing opened over the worksheet";
            ASSERT_TRUE(clock.Release(2)) << "the clock did not tick";

            if (c.entry) {
                EXPECT_EQ(ReadFront().window, opened.window) << "the worksheet came in front of " << opened.kind;
                EXPECT_TRUE(KeysGoTo(opened.window)) << "the keys go behind " << opened.kind;
                EXPECT_TRUE(LcdShowsText(lcd(), opened.titleRect, opened.title.c_str(), opened.titleFont, true))
                    << "the LCD does not show \"" << opened.title << "\"";
            } else {
                EXPECT_TRUE(MenuCentre("Vs Top", true, &at)) << "the pull-down is gone";
            }

            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
            // Esc closes a pull-down and leaves the bar its keys; a second
            // Esc gives them back.
            if (!c.entry) {
                EXPECT_TRUE(WaitWithEvents([&] { return settled() && !MenuCentre("Vs Top", true, &at); }))
                    << "Esc leaves the pull-down open";
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
            }
            EXPECT_TRUE(WaitWithEvents([&] {
                const Front f = ReadFront();
                return settled() && f.frame && f.window != opened.window && !MenuCentre("Vs Top", true, &at) &&
                       started();
            })) << "after Esc " << ReadFront().kind << " is in front, the first line holds " << Read().line0
                << ", the keys are on line " << ReadFocusedLine().row << " (with " << KeysKind() << ")";
            // Read once all is settled: the start's load replaces the lines.
            const FocusedLine line = ReadFocusedLine();
            const QImage before = lcd();
            ASSERT_NO_FATAL_FAILURE(keys("5"));
            FocusedLine typed;
            EXPECT_TRUE(WaitWithEvents([&] {
                typed = ReadFocusedLine();
                return settled() && typed.row == line.row && typed.text == line.text + "5";
            })) << "line " << typed.row << " holds " << typed.text;
            EXPECT_GT(dialogprobe::Changed(before, lcd(), typed.rect), 0) << "the 5 is not drawn";

            Bevt_Request_LaunchMenu();
            ASSERT_TRUE(WaitWithEvents([] { return settled() && SheetGone(); }));
        }
}

// Leaving the tutor while a menu or window it opened before its first tick
// is still up (for the launcher) keeps the worksheet of the last run:
// the blank one on screen, not yet replaced by it, is not saved in its
// place.
TEST_P(VexoWindowModes, LeavingBeforeTheStartKeepsTheLastWorksheet) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(shell.Application()->onCheckExistVexo2());
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        BMCSDeleteVariable("main", "autosave");
    }
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));
    ASSERT_NO_FATAL_FAILURE(keys("7"));
    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return settled() && SheetGone(); }));

    for (const MenuEntry& c : {MenuEntry{"Check", nullptr}, MenuEntry{"\xEE\xA0", "Variable Manager"}}) {
        SCOPED_TRACE(std::string(c.title) + " > " + (c.entry ? c.entry : "(pull-down)"));
        {
            HeldClock clock;
            ASSERT_TRUE(OpenFromLauncher("VEXO2", 19, [&](KitPoint p) { tap(p); }));
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && MenuCentre(c.title, false, &at); })) << "no menu";
            ASSERT_NO_FATAL_FAILURE(tap(at));
            if (c.entry) {
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && MenuCentre(c.entry, true, &at); }));
                ASSERT_NO_FATAL_FAILURE(quickTap(at));
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && !ReadFront().frame; }));
            }
            Bevt_Request_LaunchMenu();
            ASSERT_TRUE(WaitWithEvents([] { return settled() && SheetGone() && appTableState().OpenedApp == 0; }))
                << "the tutor is not left";
        }
        // Opened again, the tutor starts with the worksheet left last time.
        ASSERT_TRUE(OpenFromLauncher("VEXO2", 19, [&](KitPoint p) { tap(p); }));
        EXPECT_TRUE(WaitWithEvents([] { return settled() && Read().line0 == "7"; }))
            << "the first line holds \"" << Read().line0 << "\"";
        Bevt_Request_LaunchMenu();
        ASSERT_TRUE(WaitWithEvents([] { return settled() && SheetGone(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(FixedResizable, VexoWindowModes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) { return p.param ? "Resizable" : "Fixed"; });

} // namespace vexo_application_test
