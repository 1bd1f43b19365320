// Every set-up, message and popup dialog of the built applications as a
// user meets it, in the fixed, resizable and landscape windows: opened by
// its menu item, key or button in the running program, each of its labels,
// buttons and fields must lie inside it and inside the screen and leave ink
// on the LCD, and each label must have a text. A dialog whose text number
// is missing or whose layout was made for another screen fails here.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "host/CalculatorController.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace dialog_family_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

enum Mode { Fixed, Resizable, Landscape };
const char* const kModeNames[] = {"fixed", "resizable", "landscape"};

// One entry of a menu path: the entry with that id, or (id 0) that text.
struct Pick {
    unsigned short id = 0;
    const char* text = nullptr;
};

// One user action.
struct Action {
    enum Kind { Menu, Key, Text, Button, Thing, Module, Words, Stroke } kind;
    int bar = 0;                // Menu: the frame's menu bar entry
    std::vector<Pick> path;     // Menu: the entries down to the command
    int key = 0;                // Key; Button: the toolbar button's id; Thing: the id of what is tapped;
                                // Module: the module type picked from the toolbar's module menu
    const char* text = nullptr; // Key: its text; Text: typed one by one; Words: the text shown by what is tapped
    KitPoint from = {}, to = {}; // Stroke: where the pen goes down and up, in per cent of the active window's client area
};

Action MenuPath(int bar, std::vector<Pick> path) { return {Action::Menu, bar, std::move(path)}; }
Action Press(int key, const char* text = "") { return {Action::Key, 0, {}, key, text}; }
Action TypeText(const char* text) { return {Action::Text, 0, {}, 0, text}; }
Action TapButton(unsigned short id) { return {Action::Button, 0, {}, id}; }
Action TapThing(unsigned short id) { return {Action::Thing, 0, {}, id}; }
Action PickModule(unsigned short module) { return {Action::Module, 0, {}, module}; }
Action TapText(const char* text) { return {Action::Words, 0, {}, 0, text}; }
// The pen pressed at from, drawn to to and let go there; a tap when they
// are the same point.
Action Stroke(KitPoint from, KitPoint to) { return {Action::Stroke, 0, {}, 0, nullptr, from, to}; }
Action TapAt(KitPoint at) { return Stroke(at, at); }

// Set-up menu entries.
constexpr unsigned short kViewWindow = 1905, kBasicFormat = 1911, kGraphFormat = 1910, kGeometryFormat = 1953,
                         kAdvancedFormat = 1952, kFinancialFormat = 1950, kDefaultSetup = 1907;

struct Case {
    const char* name;
    int app;
    std::vector<Action> open;
    // Per window mode: the known fault that still spoils the dialog there,
    // or null where it must show whole.
    const char* known[3] = {nullptr, nullptr, nullptr};
    // What a user does once the dialog is closed, to leave the window it
    // came from (a graph or chart window, the wizard) as the next case
    // expects to find the application.
    std::vector<Action> after = {};
    // Whether what opens is a page of a full window rather than a dialog:
    // then the active window's parts are checked.
    bool page = false;

    Case Known(std::initializer_list<Mode> modes, const char* fault) const {
        Case c = *this;
        for (Mode m : modes) c.known[m] = fault;
        return c;
    }
    Case Then(std::vector<Action> leave) const {
        Case c = *this;
        c.after = std::move(leave);
        return c;
    }
    Case Page() const {
        Case c = *this;
        c.page = true;
        return c;
    }
};

// The actions one after the other.
std::vector<Action> Steps(std::initializer_list<std::vector<Action>> parts) {
    std::vector<Action> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Numbers typed into the cells below the cursor, each entered with EXE.
std::vector<Action> Column(std::initializer_list<const char*> values) {
    std::vector<Action> typed;
    for (const char* v : values) {
        typed.push_back(TypeText(v));
        typed.push_back(Press(Qt::Key_Return, "\r"));
    }
    return typed;
}

Case SetupCase(const char* name, int app, unsigned short command) { return {name, app, {MenuPath(0, {{command}})}}; }

// The applications the landscape window shows.
bool Turns(int app) { return app == 1 || app == 5 || app == 10 || app == 18; }

class DialogFamily : public host_test::OffscreenProgram {
protected:
    void startIn(Mode mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == Resizable) {
            // A window larger than the calculator: the virtual screen grows
            // with it, and the dialogs must be laid out for that screen.
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }))
                << "the resizable window keeps its 320-pixel screen";
        }
    }

    ::testing::AssertionResult openApp(int app) {
        if (appTableState().OpenedApp == app && !DialogShown()) return ::testing::AssertionSuccess();
        for (int attempt = 0; attempt < 3; ++attempt) {
            WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
            shell.Application()->onApplication(app);
            if (WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == app; },
                               10000)) {
                // A user's first command comes after the clock's first
                // ticks, on which applications finish their start (Vexo 2
                // loads its worksheet then).
                WaitWithEvents([] { return false; }, 4 * CalculatorController::kClockMs);
                WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "application " << app << " does not open";
    }

    // The topmost window in front of the application's frame: a dialog, a
    // message box or a popup (call while parked).
    static KitWindow* TopWindow() {
        KitPresentationManager* pm = KitThing::Presentation();
        if (!pm) return nullptr;
        for (KitThing* t = pm->first; t; t = t->next) {
            if (!t->IsVisible() || dynamic_cast<QDMainFrame*>(t)) continue;
            if (t->type == KitThing::TypeDialog || t->type == KitThing::TypeMessageWindow) return static_cast<KitWindow*>(t);
        }
        return nullptr;
    }
    // Read while the calculator rests (a tick may keep it busy a moment).
    static bool DialogShown() {
        bool shown = false;
        WaitWithEvents([&] { return Parked([&] { shown = TopWindow() != nullptr; }); }, 5000);
        return shown;
    }

    static KitMenuBar* FrameBar() {
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                if (auto* bar = dynamic_cast<KitMenuBar*>(frame->menuBar)) return bar;
        return nullptr;
    }

    // Whether a menu is open: an entry of a pull-down is shown.
    static bool MenuOpen() {
        KitPoint unused;
        return VisibleCentre(
            [](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && b->InMenu();
            },
            &unused);
    }

    // The centre of a visible entry of an open menu.
    static bool EntryCentre(const Pick& pick, KitPoint* at) {
        return VisibleCentre(
            [&](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                if (!b || !b->InMenu()) return false;
                if (pick.id) return b->id == pick.id;
                return b->GetText() && std::strcmp(b->GetText(), pick.text) == 0;
            },
            at);
    }

    // Main's module menu on the active window's toolbar: with open false
    // the centre of its arrow, with open true that of the module's cell.
    static bool ModuleMenuCentre(int module, bool open, KitPoint* centre) {
        bool found = false;
        Parked([&] {
            QDMainFrame* frame = QDWindow::GetMainFrame();
            QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
            KitThing* toolbar = active ? active->uiWindow : nullptr;
            Walk(toolbar ? toolbar->first : nullptr, [&](KitThing* t) {
                auto* button = dynamic_cast<QDDropDownButton*>(t);
                const int index = button ? button->GetIndex(static_cast<short>(module)) : -1;
                if (!button || !button->IsVisible() || index < 0) return false;
                KitRect cell;
                if (!open) {
                    *centre = Centre(button->arrowButton);
                    found = true;
                } else if (button->grid && button->grid->GetButtonRect(static_cast<short>(index), cell)) {
                    *centre = Centre(cell);
                    found = true;
                }
                return true;
            });
        });
        return found;
    }

    // Performs the action; the reason when it could not.
    std::string act(const Action& a) {
        switch (a.kind) {
        case Action::Key:
            type(a.key, a.text);
            return "";
        case Action::Text:
            for (const char* c = a.text; *c; ++c) {
                const char s[2] = {*c, 0};
                type(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c, s);
            }
            return "";
        case Action::Button: {
            KitPoint at;
            if (!WaitWithEvents(
                    [&] {
                        return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                                 [&](KitThing* t) {
                                                                     return t->id == a.key && dynamic_cast<KitButton*>(t) &&
                                                                            t->fullRect.right < KIT_VIRTUAL_XSIZE;
                                                                 },
                                                                 &at);
                    },
                    5000))
                return "no button " + std::to_string(a.key);
            tap(at);
            return "";
        }
        case Action::Thing: {
            KitPoint at;
            if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(static_cast<unsigned short>(a.key), &at); },
                                5000))
                return "nothing of id " + std::to_string(a.key);
            tap(at);
            WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
            return "";
        }
        case Action::Words: {
            KitPoint at;
            if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(a.text, &at); }))
                return std::string("nothing shows ") + a.text;
            tap(at);
            WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
            return "";
        }
        case Action::Stroke: {
            KitRect area;
            if (!WaitWithEvents([&] {
                    Parked([&] {
                        QDMainFrame* frame = QDWindow::GetMainFrame();
                        QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
                        area = active ? active->clientRect : KitRect();
                    });
                    return host_test::OffscreenProgram::settled() && area.right > area.left;
                }, 5000))
                return "no active window to draw on";
            auto place = [&](KitPoint p) {
                return KitPoint(static_cast<short>(area.left + (area.right - area.left) * p.x / 100),
                                static_cast<short>(area.top + (area.bottom - area.top) * p.y / 100));
            };
            drag(place(a.from), place(a.to));
            WaitWithEvents([] { return host_test::OffscreenProgram::settled(); });
            return "";
        }
        case Action::Module: {
            // A module already in front is used as it is: its own toolbar
            // has no module menu.
            bool inFront = false;
            Parked([&] {
                QDMainFrame* frame = QDWindow::GetMainFrame();
                QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
                inFront = active && active->ModuleType() == a.key;
            });
            if (inFront) return "";
            // The arrow of the toolbar's module menu, then the module's cell
            // of the palette it opens.
            for (bool open : {false, true}) {
                KitPoint at;
                if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ModuleMenuCentre(a.key, open, &at); },
                                    5000))
                    return "no module menu for " + std::to_string(a.key);
                tap(at);
            }
            return "";
        }
        case Action::Menu: {
            KitRect entry;
            if (!WaitWithEvents([&] {
                    Parked([&] {
                        KitMenuBar* bar = FrameBar();
                        int i = 0;
                        for (KitThing* e = bar ? bar->first : nullptr; e; e = e->next, ++i)
                            if (i == a.bar) entry = e->fullRect;
                    });
                    return host_test::OffscreenProgram::settled() && entry.right > entry.left;
                }, 5000))
                return "no menu bar entry " + std::to_string(a.bar);
            // A tap that meets the application still settling after its
            // start opens nothing; a user taps again.
            for (int attempt = 0; attempt < 3 && !MenuOpen(); ++attempt) {
                tap(Centre(entry));
                WaitWithEvents([] { return host_test::OffscreenProgram::settled() && MenuOpen(); }, 2000);
            }
            for (const Pick& p : a.path) {
                KitPoint at;
                if (!WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && EntryCentre(p, &at); }))
                    return "no menu entry " + (p.text ? std::string(p.text) : std::to_string(p.id));
                tap(at);
            }
            return "";
        }
        }
        return "";
    }

    // Opens the case's dialog, checks it and closes it; the faults found.
    std::vector<std::string> check(const Case& c) {
        std::vector<std::string> faults;
        // The screen as it was before the last action: a dialog that is
        // never drawn leaves it as it was.
        QImage before;
        int framesBefore = 0;
        for (const Action& a : c.open) {
            before = lcd();
            framesBefore = frames();
            const std::string failed = act(a);
            if (!failed.empty()) {
                // A menu left open would take the next case's taps.
                type(Qt::Key_Escape, "");
                type(Qt::Key_Escape, "");
                return {"the way to the dialog is gone: " + failed};
            }
        }
        if (c.page) return checkPage(before, framesBefore);
        if (!WaitWithEvents([] { return host_test::OffscreenProgram::settled() && DialogShown(); }))
            return {"the dialog does not open"};
        std::vector<dialogprobe::Part> parts;
        KitRect rect, whole;
        // Read once the calculator has drawn it (a blinking cursor may
        // keep drawing); a dialog that stays faulty is read until the
        // time is up.
        WaitWithEvents([&] {
            if (IsInKitIdleFunction() != 1) return false;
            Parked([&] {
                KitWindow* w = TopWindow();
                parts = w ? dialogprobe::Parts(w) : std::vector<dialogprobe::Part>();
                rect = w ? w->fullRect : KitRect();
                whole = KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
            });
            const QImage shown = lcd();
            faults = dialogprobe::Faults(parts, rect, whole, shown);
            if (dialogprobe::Changed(before, shown, rect) == 0) faults.push_back("the dialog is not drawn");
            return faults.empty() && frames() > framesBefore;
        }, 3000);
        close();
        if (DialogShown()) faults.push_back("the dialog does not close");
        return faults;
    }

    // The page the last action showed in the active window, checked as a
    // dialog is: each part inside the window and the screen, inked, each
    // label with a text; no box may stand in front of it.
    std::vector<std::string> checkPage(const QImage& before, int framesBefore) {
        std::vector<std::string> faults;
        WaitWithEvents([&] {
            if (IsInKitIdleFunction() != 1) return false;
            std::vector<dialogprobe::Part> parts;
            KitRect rect, whole;
            bool boxInFront = false;
            Parked([&] {
                QDMainFrame* frame = QDWindow::GetMainFrame();
                QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
                parts = dialogprobe::Parts(active);
                rect = active ? active->fullRect : KitRect();
                whole = KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
                boxInFront = TopWindow() != nullptr;
            });
            const QImage shown = lcd();
            faults = dialogprobe::Faults(parts, rect, whole, shown);
            if (boxInFront) faults.push_back("a box stands in front of the page");
            if (dialogprobe::Changed(before, shown, rect) == 0) faults.push_back("the page is not drawn");
            return faults.empty() && frames() > framesBefore;
        }, 3000);
        close();
        return faults;
    }

    // The centre of the front window's button with that id.
    static bool ButtonCentre(unsigned short id, KitPoint* at) {
        bool found = false;
        WaitWithEvents([&] {
            return Parked([&] {
                KitWindow* w = TopWindow();
                found = w && Walk(w->first, [&](KitThing* t) {
                            if (t->id != id || !t->IsVisible() || !dynamic_cast<KitButton*>(t)) return false;
                            *at = Centre(t);
                            return true;
                        });
            });
        }, 5000);
        return found;
    }

    // The centre of the front window's title-bar close box.
    static bool CloseBoxCentre(KitPoint* at) {
        bool found = false;
        Parked([&] {
            KitWindow* w = TopWindow();
            found = w && Walk(w->first, [&](KitThing* t) {
                        if (!t->IsVisible() || !dynamic_cast<KitDialogCloseButton*>(t)) return false;
                        *at = Centre(t);
                        return true;
                    });
        });
        return found;
    }

    // Closes whatever is in front as a user backs out: Cancel, else Esc
    // (an edit field may take it), else OK, else the title bar's close box
    // (the list editor's converter has nothing else).
    void close() {
        for (int attempt = 0; attempt < 4 && DialogShown(); ++attempt) {
            KitPoint at;
            if (ButtonCentre(1003, &at)) tap(at);
            else if (attempt < 2) type(Qt::Key_Escape, "");
            else if (ButtonCentre(1002, &at)) tap(at);
            else if (CloseBoxCentre(&at)) tap(at);
            WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !DialogShown(); }, 3000);
            // Esc also asks a calculation to break for a moment: the next
            // case's values are entered once that has passed, as a user's
            // would be (else the list editor answers them with Break).
            WaitWithEvents([] { return !Singleton<QuandrelView>::Instance()->IsBreakRequested(); });
        }
    }

    void runFamily(Mode mode, const std::vector<Case>& cases) {
        ASSERT_NO_FATAL_FAILURE(startIn(mode));
        for (const Case& c : cases) {
            if (mode == Landscape && !Turns(c.app)) continue;
            SCOPED_TRACE(std::string(kModeNames[mode]) + ": " + c.name);
            ASSERT_TRUE(openApp(c.app));
            const std::vector<std::string> faults = check(c);
            for (const Action& a : c.after) {
                const std::string failed = act(a);
                if (!failed.empty() && !c.known[mode]) ADD_FAILURE() << "leaving the window: " << failed;
            }
            if (const char* known = c.known[mode]) {
                EXPECT_FALSE(faults.empty()) << "mended: take the known fault off (" << known << ")";
                continue;
            }
            for (const std::string& f : faults) ADD_FAILURE() << f;
        }
    }
};

// Statistics, its converter, the probability popup and the spreadsheet.
std::vector<Case> StatisticsFamily() {
    std::vector<Case> cases = {
        // The list editor (menu bar: set-up, Edit, Calc, SetGraph).
        SetupCase("Statistics: Basic Format", 3, kBasicFormat),
        {"Statistics: StatGraph Setting", 3, {MenuPath(3, {{1411}})}},
        {"Statistics: One-Variable", 3, {MenuPath(2, {{1313}})}},
        {"Statistics: Two-Variable", 3, {MenuPath(2, {{1312}})}},
        {"Statistics: Display Stat", 3, {MenuPath(2, {{1300}})}},
        {"Statistics: Clear All", 3, {MenuPath(1, {{1105}})}},
        {"Statistics: Sort Ascending", 3, {MenuPath(1, {{0, "Sort"}, {1112}})}},
        {"Statistics: Sort Descending", 3, {MenuPath(1, {{0, "Sort"}, {1111}})}},
        {"Statistics: Open CSV", 3, {MenuPath(1, {{0, "CSV"}, {1412}})}},
        {"Statistics: CSV Format", 3, {MenuPath(1, {{0, "CSV"}, {1414}})}},
        // The converter behind the access code typed on the Cal row.
        {"Statistics: converter", 3, {TapThing(241), TypeText("TOVRE2"), Press(Qt::Key_Return, "\r")}},
        // The probability popup from Main's module menu; the probability
        // window behind it is closed by the menu bar's close box, so that a
        // later case of Main's finds Main's toolbar in front.
        Case{"Probability: popup", 1, {PickModule(231)}}.Then({TapThing(kMenuCloseId)}),
        // Spreadsheet (menu bar: set-up, File, Edit, Graph, Calc).
        SetupCase("Spreadsheet: Basic Format", 4, kBasicFormat),
        {"Spreadsheet: Open", 4, {MenuPath(1, {{1040}})}},
        {"Spreadsheet: Save", 4, {MenuPath(1, {{1041}})}},
        {"Spreadsheet: Import", 4, {MenuPath(1, {{2636}})}},
        {"Spreadsheet: Export", 4, {MenuPath(1, {{2638}})}},
        {"Spreadsheet: Open CSV", 4, {MenuPath(1, {{0, "CSV"}, {2655}})}},
        {"Spreadsheet: Save CSV", 4, {MenuPath(1, {{0, "CSV"}, {2656}})}},
        {"Spreadsheet: CSV Format", 4, {MenuPath(1, {{0, "CSV"}, {2657}})}},
        {"Spreadsheet: Clear All", 4, {MenuPath(2, {{1031}})}},
        {"Spreadsheet: Sort", 4, {MenuPath(2, {{0, "Sort/Search"}, {2635}})}},
        {"Spreadsheet: Search", 4, {MenuPath(2, {{0, "Sort/Search"}, {2621}})}},
        {"Spreadsheet: Fill Range", 4, {MenuPath(2, {{0, "Fill"}, {2606}})}},
        {"Spreadsheet: Fill Sequence", 4, {MenuPath(2, {{0, "Fill"}, {2607}})}},
    };
    // The list editor's regressions, linear to logistic.
    for (unsigned short id = 1311; id >= 1301; --id)
        cases.push_back({"Statistics: regression", 3, {MenuPath(2, {{0, "Regression"}, {id}})}});
    return cases;
}

// The windows Statistics and the spreadsheet open beside their lists:
// the statistics graph window, the chart window and the statistics wizard.
// Each case gets there from the list editor or the sheet as a user does and
// leaves by the window's close box, so that the next starts as it did.
std::vector<Case> StatisticsWindowsFamily() {
    constexpr unsigned short kClose = 55, kList1 = 276, kList2 = 376, kStatDraw = 2002, kStatSetup = 3094,
                             kTypeBox = 187, kNext = 502, kHelp = 546, kSelectRange = 2608, kOk = 1002;
    // list1 and list2 typed from their first lines (again the same values
    // each time), then the list editor's StatDraw: StatGraph1 draws them.
    const std::vector<Action> graph = Steps({{TapThing(kList1)}, Column({"1", "2", "3", "4"}), {TapThing(kList2)},
                                             Column({"2", "4", "1", "3"}), {TapButton(kStatDraw)}});
    // Four numbers at the sheet's cursor (A1:A4 the first time), the block
    // A1:A4 chosen in the Select Range dialog and charted as columns.
    const std::vector<Action> chart =
        Steps({Column({"1", "2", "3", "4"}),
               {MenuPath(2, {{0, "Select"}, {kSelectRange}}), TypeText("A1:A4"), TapButton(kOk),
                MenuPath(3, {{0, "Column"}, {0, "Clustered"}})}});
    const auto inGraph = [&](const char* name, std::vector<Action> then) {
        return Case{name, 3, Steps({graph, then})}.Then({TapThing(kClose)});
    };
    const auto inChart = [&](const char* name, std::vector<Action> then) {
        return Case{name, 4, Steps({chart, then})}.Then({TapThing(kClose)});
    };
    const auto wizard = [&](const char* name, std::vector<Action> open) {
        return Case{name, 3, std::move(open)}.Then({TapThing(kClose)});
    };
    const auto page = [&](const char* name, std::vector<Action> open) {
        return wizard(name, std::move(open)).Page();
    };
    const Pick regression{0, "Regression"};
    std::vector<Case> cases = {
        // The statistics graph window (menu bar: set-up, Zoom, Analysis,
        // Calc, the icon menu).
        inGraph("StatGraph window: View Window", {MenuPath(0, {{kViewWindow}})}),
        inGraph("StatGraph window: View Window button", {TapButton(kViewWindow)}),
        inGraph("StatGraph window: Basic Format", {MenuPath(0, {{kBasicFormat}})}),
        inGraph("StatGraph window: Graph Format", {MenuPath(0, {{kGraphFormat}})}),
        inGraph("StatGraph window: StatGraph settings", {TapButton(kStatSetup)}),
        inGraph("StatGraph window: One-Variable", {MenuPath(3, {{1313}})}),
        inGraph("StatGraph window: Two-Variable", {MenuPath(3, {{1312}})}),
        inGraph("StatGraph window: Linear Reg", {MenuPath(3, {regression, {1311}})}),
        inGraph("StatGraph window: Logistic Reg", {MenuPath(3, {regression, {1301}})}),
        // Nothing calculated yet: an error box.
        inGraph("StatGraph window: DispStat", {MenuPath(3, {{1300}})}),
        inGraph("StatGraph window: Zoom Factor", {MenuPath(1, {{3036}})}),
        inGraph("StatGraph window: Open Picture", {MenuPath(4, {{3088}})}),
        inGraph("StatGraph window: Save Picture", {MenuPath(4, {{3087}})}),
        inGraph("StatGraph window: Clear All", {MenuPath(4, {{1914}})}),
        // StatGraph1 made a histogram in the settings: drawing it asks for
        // the interval. Afterwards it is made a scatter plot again.
        inGraph("StatGraph window: histogram interval",
                {TapButton(kStatSetup), TapThing(kTypeBox), TapText("Histogram"), TapText("Set")})
            .Then({TapButton(kStatSetup), TapThing(kTypeBox), TapText("Scatter"), TapText("Set"), TapThing(kClose)}),
        // The spreadsheet's chart window (menu bar: set-up, Edit, View,
        // Type, Calc).
        inChart("Chart window: View Window", {MenuPath(0, {{kViewWindow}})}),
        inChart("Chart window: Basic Format", {MenuPath(0, {{kBasicFormat}})}),
        inChart("Chart window: histogram bin width", {MenuPath(3, {{2267}}), MenuPath(4, {{2293}})}),
        // The chart window's Calc and Edit commands on its one series. With
        // DispStat on, Linear Reg shows the fit in the statistics result
        // window beside the chart (tapped to bring it in front; DispStat
        // stays on for the chart windows after it). Clear All asks before
        // it takes the fitted line away.
        inChart("Chart window: Clear All", {MenuPath(4, {regression, {2281}}), MenuPath(1, {{1914}})}),
        inChart("Chart window: DispStat and Linear Reg",
                {MenuPath(4, {{2302}}), MenuPath(4, {regression, {2281}}), TapText("Linear Reg")})
            .Page()
            .Then({TapText("Close"), TapThing(kClose)}),
        // The statistics wizard from the list editor's Calc menu: its pages
        // in the window, and the boxes they answer with.
        page("Wizard: Test", {MenuPath(2, {{3200}})}),
        page("Wizard: Interval", {MenuPath(2, {{3201}})}),
        page("Wizard: Distribution", {MenuPath(2, {{3202}})}),
        page("Wizard: Inv. Distribution", {MenuPath(2, {{3211}})}),
        page("Wizard: Test with help", {MenuPath(2, {{3200}}), TapThing(kHelp)}),
        wizard("Wizard: Test arguments", {MenuPath(2, {{3200}}), TapText("Variable"), TapThing(kNext)}).Page(),
        page("Wizard: Distribution arguments", {MenuPath(2, {{3202}}), TapThing(kNext)}),
        page("Wizard: Distribution result", {MenuPath(2, {{3202}}), TapThing(kNext), TypeText("1"), TapThing(kNext)}),
        // Next >> with the normal density's x left empty.
        wizard("Wizard: Distribution without x", {MenuPath(2, {{3202}}), TapThing(kNext), TapThing(kNext)}),
    };
    return cases;
}

// Geometry, eZettel with its strips, Verify and Picture Plot's sheet and
// graph windows.
std::vector<Case> DocumentFamily() {
    const Pick properties{0, "Properties"}, specialPolygon{0, "Special Polygon"}, strip2{0, "Strip(2)"};
    // Verify is a window of Main's, picked from its toolbar's module menu.
    const Action verify = PickModule(230);
    // Picture Plot's graph window comes up by the sheet's toolbar button.
    const Action graph = TapButton(2655);
    // Geometry's drawing: a segment drawn with the pen and picked at its
    // middle with the Select tool.
    const Pick basic{0, "Basic Object"}, construct{0, "Construct"}, slider{0, "Slider"}, animate{0, "Animate"};
    const std::vector<Action> pick = {MenuPath(3, {{2114}}), TapAt({40, 60})};
    // (The view takes the focus with the first tap.)
    const std::vector<Action> segment =
        Steps({{MenuPath(4, {basic, {2049}}), TapAt({20, 50}), Stroke({20, 50}, {60, 70})}, pick});
    // The slider window's menu is the icon over its first colour square.
    const char* const sliderMenu = "\xFF\xFF";
    return {
        // Geometry (menu bar: set-up, File, Edit, View, Draw).
        SetupCase("Geometry: View Window", 7, kViewWindow),
        SetupCase("Geometry: Geometry Format", 7, kGeometryFormat),
        SetupCase("Geometry: Basic Format", 7, kBasicFormat),
        {"Geometry: Open", 7, {MenuPath(1, {{1040}})}},
        {"Geometry: Save", 7, {MenuPath(1, {{1041}})}},
        {"Geometry: Number Format", 7, {MenuPath(2, {properties, {2100}})}},
        {"Geometry: Regular n-gon", 7, {MenuPath(4, {specialPolygon, {2119}})}},
        // A segment drawn and picked with the Select tool: the
        // transformations ask for their numbers once a centre is tapped.
        {"Geometry: Rotation", 7, Steps({segment, {MenuPath(4, {construct, {2128}}), TapAt({80, 25})}})},
        {"Geometry: Dilation", 7, {MenuPath(4, {construct, {2125}}), TapAt({80, 35})}},
        {"Geometry: Transform", 7, {MenuPath(4, {construct, {2126}})}},
        {"Geometry: Translation", 7, {MenuPath(4, {construct, {2129}})}},
        {"Geometry: Text", 7, {MenuPath(4, {{2040}})}},
        {"Geometry: Style", 7, {MenuPath(2, {{2138}})}},
        // The segment's length slider, then Settings from its menu.
        {"Geometry: slider Settings", 7,
         Steps({pick, {MenuPath(4, {slider, {2302}}), TapText(sliderMenu), TapText("Settings")}})},
        // Last of Geometry's: the editor stays beside the drawing.
        Case{"Geometry: Edit Animations", 7, {MenuPath(2, {animate, {2041}})}}.Page(),
        // eZettel (menu bar: set-up, File, Edit, Insert, Action).
        SetupCase("eZettel: Basic Format", 2, kBasicFormat),
        {"eZettel: Open", 2, {MenuPath(1, {{1040}})}},
        {"eZettel: Save", 2, {MenuPath(1, {{1041}})}},
        {"eZettel: Reload", 2, {MenuPath(1, {{2510}})}},
        {"eZettel: Save button", 2, {TapButton(1038)}},
        {"eZettel: Clear All Variables", 2, {MenuPath(2, {{2401}})}},
        // Last of eZettel's: the strip stays open and its window takes the menu bar.
        {"eZettel: Probability strip", 2, {MenuPath(3, {strip2, {1946}})}},
        // Verify (menu bar: set-up, File, Edit, Action).
        {"Verify: New", 1, {verify, MenuPath(1, {{1039}})}},
        {"Verify: Open", 1, {verify, MenuPath(1, {{1040}})}},
        {"Verify: Save", 1, {verify, MenuPath(1, {{1041}})}},
        {"Verify: Save button", 1, {verify, TapButton(1038)}},
        {"Verify: Clear All", 1, {verify, MenuPath(2, {{1914}})}},
        // Picture Plot's sheet (menu bar: set-up, File, Edit, Graph).
        SetupCase("Picture Plot: Basic Format", 8, kBasicFormat),
        {"Picture Plot: Open", 8, {MenuPath(1, {{3000}})}},
        {"Picture Plot: Save", 8, {MenuPath(1, {{3001}})}},
        {"Picture Plot: Open Spreadsheet", 8, {MenuPath(1, {{3023}})}},
        {"Picture Plot: Save Spreadsheet", 8, {MenuPath(1, {{3024}})}},
        {"Picture Plot: Import", 8, {MenuPath(1, {{2636}})}},
        {"Picture Plot: Export", 8, {MenuPath(1, {{2638}})}},
        {"Picture Plot: Style", 8, {MenuPath(2, {{2653}})}},
        {"Picture Plot: Number Format", 8, {MenuPath(2, {{2623}})}},
        {"Picture Plot: Time Setting", 8, {MenuPath(3, {{3018}})}},
        {"Picture Plot: regression", 8, {MenuPath(3, {{0, "Regression"}, {1314}})}},
        // Picture Plot's graph window (menu bar: set-up, File, Edit, View, Graph).
        SetupCase("Picture Plot: View Window", 8, kViewWindow),
        {"Picture Plot graph: View Window", 8, {graph, MenuPath(0, {{kViewWindow}})}},
        {"Picture Plot graph: Open", 8, {graph, MenuPath(1, {{3000}})}},
        {"Picture Plot graph: Save", 8, {graph, MenuPath(1, {{3001}})}},
        {"Picture Plot graph: Style", 8, {graph, MenuPath(2, {{2653}})}},
        {"Picture Plot graph: Graph Editor", 8, {graph, MenuPath(4, {{3015}})}},
        {"Picture Plot graph: Time Setting", 8, {graph, MenuPath(4, {{3018}})}},
        {"Picture Plot graph: regression", 8, {graph, MenuPath(4, {{0, "Regression"}, {2281}})}},
    };
}

// Financial and the physics add-in. Financial (menu bar: set-up, Edit,
// Calc(1), Calc(2)) does not turn, so its cases skip the landscape window;
// the cash-flow page's list dialog comes from its "<empty>" button. The
// physics add-in's store dialog comes from the Store button of the table
// and of the constants, its refusal from OK with no name; each case leaves
// the window it opened by the menu bar's close box.
std::vector<Case> FinancialPhysicsFamily() {
    constexpr unsigned short kClose = 55, kClearAll = 1031, kCashFlow = 2902, kTable = 3000, kConstants = 3002,
                             kDetail = 3001, kSearch = 3005, kStore = 3015, kConstantDetail = 3027;
    const Action table = TapThing(kTable);
    const std::vector<Action> constant = {TapThing(kConstants), TapText("Universal")};
    const auto physics = [&](const char* name, std::vector<Action> open) {
        return Case{name, 18, std::move(open)}.Then({TapThing(kClose)});
    };
    return {
        SetupCase("Financial: Basic Format", 14, kBasicFormat),
        SetupCase("Financial: Financial Format", 14, kFinancialFormat),
        SetupCase("Financial: View Window", 14, kViewWindow),
        {"Financial: Clear All", 14, {MenuPath(1, {{kClearAll}})}},
        {"Financial: Choose a list", 14, {MenuPath(2, {{kCashFlow}}), TapText("<empty>")}},
        SetupCase("Physics: View Window", 18, kViewWindow),
        physics("Physics table: Store", {table, TapButton(kStore)}),
        physics("Physics table: Invalid Name", {table, TapButton(kStore), TapText("OK")}),
        physics("Physics table: Search", {table, TapButton(kSearch)}),
        physics("Physics table: View Window", {table, MenuPath(0, {{kViewWindow}})}),
        // The element's detail window, closed and then the table.
        physics("Physics detail: Store", {table, TapButton(kDetail), TapButton(kStore)}).Then({TapThing(kClose), TapThing(kClose)}),
        physics("Physics constants: Store", Steps({constant, {TapButton(kStore)}})),
        physics("Physics constants: constant detail", Steps({constant, {TapButton(kConstantDetail)}})),
        physics("Physics constants: View Window", Steps({constant, {MenuPath(0, {{kViewWindow}})}})),
    };
}

// DiffEq-Graph and DiffCalc: the View Window dialogs from the set-up menu
// and the toolbars, the boxes of the equation editor and of the graph
// window, and DiffCalc's set-up dialogs. Neither application turns with the
// landscape window.
std::vector<Case> DifferentialFamily() {
    constexpr unsigned short kGraphButton = 3097;
    return {
        // DiffEq-Graph opens with its equation editor in front of the graph
        // (menu bar: set-up, Edit, Type).
        SetupCase("DiffEq-Graph: View Window", 11, kViewWindow),
        SetupCase("DiffEq-Graph: Basic Format", 11, kBasicFormat),
        {"DiffEq-Graph: View Window button", 11, {TapButton(kViewWindow)}},
        {"DiffEq-Graph: Clear All", 11, {MenuPath(1, {{1031}})}},
        // The editor's graph button brings the graph window forward (menu
        // bar: set-up, Edit, Zoom, Analysis); it stays in front for the
        // cases after it.
        {"DiffEq-Graph graph: View Window", 11, {TapThing(kGraphButton), MenuPath(0, {{kViewWindow}})}},
        {"DiffEq-Graph graph: View Window button", 11, {TapButton(kViewWindow)}},
        {"DiffEq-Graph graph: Clear All", 11, {MenuPath(1, {{1031}})}},
        // DiffCalc opens on its Function tab.
        // Its x-log and y-log boxes show greyed, as disabled boxes do.
        SetupCase("DiffCalc: View Window", 9, kViewWindow),
        SetupCase("DiffCalc: Basic Format", 9, kBasicFormat),
    };
}

// Storage dialogs and the variable manager: the Files dialog's own boxes
// (from eZettel's Save and its menu bar), and the variable manager's
// folder and variable screens with their boxes. (The Files dialog's Open,
// Save, Import, Export and CSV forms are opened by their applications'
// cases above.)
std::vector<Case> StorageFamily() {
    const Action files = MenuPath(1, {{1041}});
    const Action manager = MenuPath(0, {{1904}});
    // The first line ("main") chosen, then opened.
    const std::vector<Action> variables = {manager, TapThing(1), TapThing(1)};
    return {
        // The Files dialog from eZettel's Save: its search box, the new
        // folder's name and the box of a delete with nothing chosen.
        {"Files: Search", 2, {files, TapText("Search")}},
        {"Files: Create Folder", 2, {files, TapText("File"), TapText("Create Folder")}},
        {"Files: Delete", 2, {files, TapText("File"), TapText("Delete")}},
        // The variable manager (the frame's first menu) over Main.
        {"Variable Manager", 1, {manager}},
        {"Variable Manager: Search", 1, {manager, TapText("Search")}},
        {"Variable Manager: Create Folder", 1, {manager, TapText("Edit"), TapText("Create Folder")}},
        {"Variable Manager: Rename", 1, {manager, TapThing(1), TapText("Edit"), TapText("Rename")}},
        {"Variable Manager: Delete", 1, {manager, TapThing(1), TapText("Edit"), TapText("Delete")}},
        {"Variable Manager: variable screen", 1, variables},
        {"Variable Manager: Variable Type", 1, Steps({variables, {TapText("View"), TapText("Variable Type")}})},
        {"Variable Manager: Move", 1, Steps({variables, {TapText("Edit"), TapText("Move")}})},
        {"Variable Manager: Copy", 1, Steps({variables, {TapText("Edit"), TapText("Copy")}})},
    };
}

// eZettel and Picture Plot: Clear All asks only when there is something to
// clear, so a word or a number is typed first, without a tap (the keys go
// where the application put the focus as it started); once the question is
// checked and cancelled, Clear All and OK leave the application empty for
// the cases after it.
std::vector<Case> TypedClearAllFamily() {
    const Action clearAll = MenuPath(2, {{1031}});
    const std::vector<Action> clearAgain = {clearAll, TapThing(1002)};
    return {
        Case{"eZettel: Clear All after typing", 2, {TypeText("hello"), clearAll}}.Then(clearAgain),
        Case{"Picture Plot: Clear All after typing", 8, {TypeText("7"), Press(Qt::Key_Return, "\r"), clearAll}}.Then(
            clearAgain),
    };
}

std::vector<Case> Family() {
    const Pick calculation{0, "Calculation"}, distribution{0, "Distribution/Inv. Dist"}, continuous{0, "Continuous"},
        financial{0, "Financial"}, simpleInterest{0, "Simple Interest"};
    std::vector<Case> cases = {
        // The set-up menu's format dialogs, from Main's menu; in the
        // landscape window those that cannot turn say so in a box.
        SetupCase("Basic Format", 1, kBasicFormat),
        SetupCase("Graph Format", 1, kGraphFormat),
        SetupCase("Geometry Format", 1, kGeometryFormat),
        SetupCase("Advanced Format", 1, kAdvancedFormat),
        SetupCase("Financial Format", 1, kFinancialFormat),
        SetupCase("Default Setup", 1, kDefaultSetup),
        // Main's boxes and the popups of its Interactive menu.
        {"Main: Clear All", 1, {MenuPath(1, {{1914}})}},
        {"Main: Clear All Variables", 1, {MenuPath(1, {{2401}})}},
        {"Main: Invalid Syntax", 1, {TypeText("1+"), Press(Qt::Key_Return, "\r")}},
        {"Main: integral", 1, {MenuPath(3, {calculation, {526}})}},
        {"Main: normPDf", 1, {MenuPath(3, {distribution, continuous, {637}})}},
        {"Main: simpInt", 1, {MenuPath(3, {financial, simpleInterest, {678}})}},
        {"Main: dayCount", 1, {MenuPath(3, {financial, {699}})}},
        {"Main: Define", 1, {MenuPath(3, {{574}})}},
        // Graph&Table's editor.
        SetupCase("Graph&Table: View Window", 5, kViewWindow),
        SetupCase("Graph&Table: Basic Format", 5, kBasicFormat),
        {"Graph&Table: Table Range", 5, {TapButton(3005)}},
        {"Graph&Table: Open Graph Memory", 5, {MenuPath(1, {{3141}})}},
        {"Graph&Table: Save Graph Memory", 5, {MenuPath(1, {{3142}})}},
        {"Graph&Table: Clear All", 5, {MenuPath(2, {{1914}})}},
        // Without a function to modify it answers with a box.
        {"Graph&Table: Dynamic Graph", 5, {MenuPath(4, {{3226}})}},
        // 3D Graph.
        SetupCase("3D Graph: View Window", 6, kViewWindow),
        SetupCase("3D Graph: Basic Format", 6, kBasicFormat),
        {"3D Graph: Clear All", 6, {MenuPath(2, {{1914}})}},
        // Conics.
        SetupCase("Conics: View Window", 10, kViewWindow),
        SetupCase("Conics: Basic Format", 10, kBasicFormat),
        {"Conics: Insert Conics Form", 10, {MenuPath(3, {{3099}})}},
        {"Conics: Clear All", 10, {MenuPath(4, {{3158}})}},
        // NumSolve.
        SetupCase("NumSolve: Basic Format", 12, kBasicFormat),
        {"NumSolve: Clear All", 12, {MenuPath(1, {{3005}})}},
        {"NumSolve: Clear a-z", 12, {MenuPath(3, {{3007}})}},
        {"NumSolve: Convergence", 12, {MenuPath(3, {{3011}})}},
        {"NumSolve: Invalid Syntax", 12, {TypeText("x+"), Press(Qt::Key_Return, "\r")}},
        // Sequence.
        SetupCase("Sequence: View Window", 13, kViewWindow),
        SetupCase("Sequence: Basic Format", 13, kBasicFormat),
        {"Sequence: Table Range", 13, {TapButton(3006)}},
        {"Sequence: Clear All", 13, {MenuPath(1, {{1914}})}},
        // Program.
        SetupCase("Program: Basic Format", 15, kBasicFormat),
        {"Program: New File", 15, {MenuPath(1, {{3007}})}},
        {"Program: Open File", 15, {MenuPath(1, {{3008}})}},
        {"Program: Clear All", 15, {MenuPath(1, {{3000}})}},
        // Communication.
        {"Communication: Setup", 16, {MenuPath(2, {{3212}})}},
        {"Communication: Enter Exam Mode", 16, {MenuPath(1, {{4010}})}},
        {"Communication: Transmit", 16, {MenuPath(3, {{3300}})}},
        // System.
        {"System: Ending Screen", 17, {MenuPath(0, {{1012}})}},
        {"System: Memory Management", 17, {MenuPath(0, {{1013}})}},
        {"System: Shift Keys", 17, {MenuPath(0, {{1022}})}},
        {"System: Keyboard", 17, {MenuPath(0, {{1014}})}},
        {"System: Imaginary Unit", 17, {MenuPath(0, {{1024}})}},
        {"System: Language", 17, {MenuPath(0, {{1015}})}},
        {"System: Reset", 17, {MenuPath(0, {{1019}})}},
        {"System: Version", 17, {MenuPath(0, {{0, "About"}, {1020}})}},
        // The add-ins.
        SetupCase("Quarkel: Basic Format", 18, kBasicFormat),
        SetupCase("Vexo 2: Basic Format", 19, kBasicFormat),
        {"Vexo 2: New", 19, {MenuPath(1, {{2010}})}},
        {"Vexo 2: Clear All", 19, {MenuPath(2, {{2036}})}},
        {"Vexo 2: How To Use", 19, {MenuPath(4, {{2040}})}},
    };
    for (const Case& c : StatisticsFamily()) cases.push_back(c);
    for (const Case& c : StatisticsWindowsFamily()) cases.push_back(c);
    for (const Case& c : TypedClearAllFamily()) cases.push_back(c);
    for (const Case& c : DocumentFamily()) cases.push_back(c);
    for (const Case& c : FinancialPhysicsFamily()) cases.push_back(c);
    for (const Case& c : DifferentialFamily()) cases.push_back(c);
    for (const Case& c : StorageFamily()) cases.push_back(c);
    return cases;
}

// The family runs in a few parts, each in a program of its own, so that no
// share of the host tests waits on one long test. A part holds whole runs
// of one application's cases, as they follow each other in the family.
constexpr int kParts = 4;

std::vector<Case> FamilyPart(int part) {
    const std::vector<Case> all = Family();
    std::vector<Case> mine;
    size_t start = 0;
    for (size_t i = 1; i <= all.size(); ++i) {
        if (i < all.size() && all[i].app == all[start].app) continue;
        // The run [start, i) goes to the part its middle falls in.
        if (static_cast<int>((start + i) * kParts / (2 * all.size())) == part)
            mine.insert(mine.end(), all.begin() + start, all.begin() + i);
        start = i;
    }
    return mine;
}

class DialogFamilyPart : public DialogFamily, public ::testing::WithParamInterface<std::tuple<Mode, int>> {};

TEST_P(DialogFamilyPart, ShowsWhole) {
    const auto [mode, part] = GetParam();
    runFamily(mode, FamilyPart(part));
}

// Every case falls in exactly one part, in the family's order.
TEST(DialogFamilyParts, HoldEveryCaseOnce) {
    std::vector<std::string> joined;
    for (int part = 0; part < kParts; ++part)
        for (const Case& c : FamilyPart(part)) joined.push_back(c.name);
    std::vector<std::string> all;
    for (const Case& c : Family()) all.push_back(c.name);
    EXPECT_EQ(joined, all);
}

std::string PartName(const ::testing::TestParamInfo<std::tuple<Mode, int>>& info) {
    static const char* const names[] = {"Fixed", "Resizable", "Landscape"};
    return std::string(names[std::get<0>(info.param)]) + "_" + std::to_string(std::get<1>(info.param) + 1) + "of" +
           std::to_string(kParts);
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogFamilyPart,
                         ::testing::Combine(::testing::Values(Fixed, Resizable, Landscape), ::testing::Range(0, kParts)),
                         PartName);

} // namespace dialog_family_test
