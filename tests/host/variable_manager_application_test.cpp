// The variable manager end to end: the whole program offscreen, a program
// written in the Program application that makes a folder and stores a
// variable, run from its loader; then the frame menu's Variable Manager,
// tapped through the host's pen input, opens the folder screen, whose
// "main" line is opened by the pen, and the variable screen lists what the
// program stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QImage>
#include <QQuickItem>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/launcher/LauncherState.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLoader.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableManager.h"
#include "apps/storage/VariableViewPopups.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace variable_manager_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The lines a screen of the manager shows: names and where they are.
struct Lines {
    bool folders = false, variables = false;
    std::vector<std::string> names;
    std::vector<KitRect> rects;
};

Lines ReadLines() {
    Lines l;
    Parked([&] {
        ValLineControl* const* lines = nullptr;
        if (auto* v = FindThing<VariableDispMain>(); v && v->IsVisible()) {
            l.variables = true;
            lines = v->lines;
        } else if (auto* f = FindThing<VariableManagerMain>(); f && f->IsVisible()) {
            l.folders = true;
            lines = f->lines;
        }
        for (int k = 0; lines && k < VariableManagerMain::MaxLines; ++k) {
            ValLineControl* line = lines[k];
            if (!line || !line->IsVisible()) continue;
            const char* name = line->folderRecord ? line->folderRecord->name
                               : line->variableRecord ? line->variableRecord->name
                                                      : nullptr;
            if (!name) continue;
            l.names.emplace_back(name);
            l.rects.push_back(line->fullRect);
        }
    });
    return l;
}

KitPoint ButtonCentre(unsigned short id) {
    KitPoint p{-1, -1};
    Parked([&] {
        if (!KitThing::Presentation()) return;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (t->id != id || !dynamic_cast<KitButton*>(t) || !t->IsVisible()) return false;
            const KitPoint c = Centre(t->fullRect);
            if (c.x < 0 || c.x >= 320 || c.y < 0) return false;
            p = c;
            return true;
        });
    });
    return p;
}

// The windows over the presentation and what message windows say, for a
// failure message.
std::string Describe() {
    std::string out;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
            out += " window " + std::to_string(t->type);
            if (auto* box = dynamic_cast<KitMessageWindow*>(t))
                out += std::string(" '") + (box->text1 ? box->text1 : "") + "' '" + (box->text2 ? box->text2 : "") + "'";
        }
    });
    return out;
}

bool InputShown() {
    bool shown = false;
    Parked([&] { shown = FindThing<MsgIN>() != nullptr; });
    return shown;
}

bool EditorShown() {
    bool shown = false;
    Parked([&] {
        auto* editor = FindThing<ProgEditor>();
        shown = editor && editor->IsVisible();
    });
    return shown;
}

bool LoaderShown() {
    bool shown = false;
    Parked([&] {
        auto* loader = FindThing<ProgLoader>();
        shown = loader && loader->IsVisible();
    });
    return shown;
}

bool NewFileDialogShown() {
    bool shown = false;
    Parked([&] { shown = FindThing<ProgInputDialog>() != nullptr; });
    return shown;
}

class VariableManagerApplication : public host_test::OffscreenProgram {
protected:
    void TearDown() override {
        host_test::OffscreenProgram::TearDown();
        launcherState().icon_page = 0;
    }
    void Text(const std::string& s) {
        for (char c : s) {
            int key = 0;
            if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
            else if (c >= 'A' && c <= 'Z') key = Qt::Key_A + (c - 'A');
            else if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
            else if (c == ' ') key = Qt::Key_Space;
            else if (c == '\r') key = Qt::Key_Return;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, c).c_str()));
        }
    }
    // The resizable window with the Keyboard window shown by the toolbar's
    // button, Main, and 5⇒a worked out there.
    void StoreAWithTheKeyboardWindow() {
        {
            QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 1, false);
            mode = 1;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        QQuickItem* keyboard = host_test::findItem(window->contentItem(), "toolKeyboard");
        ASSERT_NE(keyboard, nullptr);
        ASSERT_NO_FATAL_FAILURE(click(window, keyboard->mapToScene(QPointF(keyboard->width() / 2, keyboard->height() / 2))));
        ASSERT_TRUE(WaitWithEvents([&] { return shell.Application()->isKeypadShowing(); }));
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; }));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_5, "5"));
        ASSERT_NO_FATAL_FAILURE(type(0, "\u21D2"));
        ASSERT_NO_FATAL_FAILURE(Text("a\r"));
    }
    void MenuEntry(const char* title, unsigned short id);
    void TapButton(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            p = ButtonCentre(id);
            return host_test::OffscreenProgram::settled() && p.x >= 0;
        })) << "button " << id;
        tap(p);
    }
    void TapLine(const char* name) {
        Lines l;
        size_t at = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            l = ReadLines();
            for (at = 0; at < l.names.size() && l.names[at] != name; ++at) {
            }
            return host_test::OffscreenProgram::settled() && at < l.names.size();
        })) << "no line " << name;
        // The name, right of the check box.
        const KitRect& r = l.rects[at];
        tap(KitPoint(static_cast<short>(r.left + 60), static_cast<short>((r.top + r.bottom) / 2)));
    }
    // The frame's first menu by the pen, then its Variable Manager entry:
    // the folder screen.
    void OpenManager() {
        KitRect first;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && FirstMenuTitle(&first); }));
        auto entryShown = [](KitPoint* at) {
            return VisibleCentre(
                [](KitThing* t) {
                    auto* b = dynamic_cast<KitMenuButton*>(t);
                    return b && b->InMenu() && t->id == 1904;
                },
                at);
        };
        KitPoint entry;
        for (int attempt = 0; attempt < 3 && !entryShown(&entry); ++attempt) {
            tap(Centre(first));
            WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && entryShown(&entry); }, 3000);
        }
        tap(entry);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadLines().folders; }));
    }
};

TEST_F(VariableManagerApplication, TheMenuEntryShowsWhatAProgramStored) {
    // The program, written and saved in the Program application: a new
    // folder, then a value asked for and stored in the current folder.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PROGRAM", 15, [this](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && LoaderShown(); }));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kNewFile));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && NewFileDialogShown(); }));
    ASSERT_NO_FATAL_FAILURE(Text("vm"));
    ASSERT_NO_FATAL_FAILURE(TapButton(PROG_DIALOG_OK_ID));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && EditorShown(); }));
    ASSERT_NO_FATAL_FAILURE(Text("NewFolder stash\rInput v"));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kSave));
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgEditor::kCloseWindow));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !EditorShown() && LoaderShown(); }));

    // Run from the loader: 7 into the Input dialog, then the Done box.
    ASSERT_NO_FATAL_FAILURE(TapButton(ProgLoader::kRun));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && InputShown(); })) << Describe();
    ASSERT_NO_FATAL_FAILURE(Text("7"));
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && !InputShown(); }));
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ButtonCentre(1002).x < 0; }));

    // The variable-manager entry of the frame's first menu, by the pen.
    KitRect first;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && FirstMenuTitle(&first); })) << "the frame's menu bar";
    tap(Centre(first));
    KitPoint entry;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                 [](KitThing* t) {
                                                     auto* b = dynamic_cast<KitMenuButton*>(t);
                                                     return b && b->InMenu() && t->id == 1904;
                                                 },
                                                 &entry);
    })) << "no Variable Manager entry" << Describe();
    tap(entry);
    Lines folders;
    ASSERT_TRUE(WaitWithEvents([&] {
        folders = ReadLines();
        return host_test::OffscreenProgram::settled() && folders.folders;
    })) << "the folder screen";
    EXPECT_EQ(folders.names, (std::vector<std::string>{"main", "stash"}));
    // "main" is drawn: ink in its line.
    ASSERT_EQ(folders.rects.size(), 2u);
    ASSERT_TRUE(WaitWithEvents([&] { return DarkPixels(lcd(), folders.rects[0]) > 10; }));

    // A tap selects the line, a second opens it.
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    Lines variables;
    ASSERT_TRUE(WaitWithEvents([&] {
        variables = ReadLines();
        return host_test::OffscreenProgram::settled() && variables.variables;
    })) << "the variable screen";
    EXPECT_NE(std::find(variables.names.begin(), variables.names.end(), "v"), variables.names.end());
    EXPECT_NE(std::find(variables.names.begin(), variables.names.end(), "vm"), variables.names.end());

    // Close on both screens brings the loader back.
    ASSERT_NO_FATAL_FAILURE(TapButton(VariableDispMain::IdClose));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadLines().folders; }));
    ASSERT_NO_FATAL_FAILURE(TapButton(VariableManagerMain::IdClose));
    ASSERT_TRUE(WaitWithEvents([] {
        const Lines l = ReadLines();
        return host_test::OffscreenProgram::settled() && !l.folders && !l.variables && LoaderShown();
    }));
}

// The variable screen's View > "library" Folder: the title names the
// folder shown, whole (the title kept the width of the folder before).
TEST_F(VariableManagerApplication, LibraryFolderTitleShowsWhole) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    shell.Application()->onApplication(1);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1; }));
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadLines().variables; }));

    KitPoint view, library;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("View", &view); }));
    auto libraryEntry = [&] {
        return VisibleCentre(
            [](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && b->InMenu() && t->id == VariableDispMain::IdLibrary;
            },
            &library);
    };
    slowTap(view, libraryEntry);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && libraryEntry(); }));
    tap(library);
    KitRect title;
    KitFont* font = nullptr;
    std::string text;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* v = FindThing<VariableDispMain>();
            if (!v || !v->titlePrompt) return;
            title = v->titlePrompt->fullRect;
            font = v->titlePrompt->GetFont();
            text = v->titlePrompt->GetText() ? v->titlePrompt->GetText() : "";
        });
        return host_test::OffscreenProgram::settled() && text == "library";
    }));
    // The text whole inside the title's own rectangle, as the LCD shows it.
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), title, "library", font); }, 5000))
        << "the title (" << title.left << "-" << title.right << ") cuts \"library\"";
}

// Whether a tap at the centre of the visible button with the id reaches
// the button: no window in front of it there (the keypad drawn over the
// manager once covered its buttons).
bool ButtonOnTop(unsigned short id) {
    bool onTop = false;
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        if (!pm) return;
        KitThing* button = nullptr;
        Walk(pm->first, [&](KitThing* t) {
            if (t->id != id || !dynamic_cast<KitButton*>(t) || !t->IsVisible()) return false;
            button = t;
            return true;
        });
        if (!button) return;
        const KitPoint c = Centre(button->fullRect);
        if (c.y < 0 || c.y >= KIT_VIRTUAL_YSIZE || c.x < 0 || c.x >= KIT_VIRTUAL_XSIZE) return;
        for (KitThing* t = pm->FindLowestThingContaining(pm, c); t; t = t->parent)
            if (t == button) onTop = true;
    });
    return onTop;
}

// The resizable window, Main and the folder screen of the manager open
// with "main" chosen; then right click > Fixed-size Mode: the manager's
// INPUT and Close stay uncovered on the fixed page, and each does its work
// when tapped there (INPUT hands "main" to Main and closes, Close closes).
class FixedSizeSwitch : public VariableManagerApplication, public ::testing::WithParamInterface<unsigned short> {};

TEST_P(FixedSizeSwitch, FromTheContextMenuKeepsTheManagersButtonsInView) {
    const unsigned short button = GetParam();
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 1, false);
        mode = 1;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    // The shell takes no application while the program is still busy
    // starting, as the launcher's icons do not: asked again until Main opens.
    for (int tries = 0; tries < 3 && appTableState().OpenedApp != 1; ++tries) {
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onApplication(1);
        WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1; }, 5000);
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1; }));
    // The keypad window shown by the toolbar's keyboard button: on the
    // fixed page the keypad is drawn on the LCD.
    if (!shell.Application()->isKeypadShowing()) {
        QQuickItem* keyboard = host_test::findItem(window->contentItem(), "toolKeyboard");
        ASSERT_NE(keyboard, nullptr);
        ASSERT_NO_FATAL_FAILURE(click(window, keyboard->mapToScene(QPointF(keyboard->width() / 2, keyboard->height() / 2))));
        ASSERT_TRUE(WaitWithEvents([&] { return shell.Application()->isKeypadShowing(); }));
    }
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadLines().folders; }))
        << "the manager closed with the mode change";
    EXPECT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && ButtonOnTop(VariableManagerMain::IdInput) &&
               ButtonOnTop(VariableManagerMain::IdClose);
    }, 5000)) << "INPUT " << ButtonOnTop(VariableManagerMain::IdInput) << ", Close "
              << ButtonOnTop(VariableManagerMain::IdClose) << ":" << Describe();

    ASSERT_NO_FATAL_FAILURE(TapButton(button));
    EXPECT_TRUE(WaitWithEvents([] {
        const Lines l = ReadLines();
        return host_test::OffscreenProgram::settled() && !l.folders && !l.variables;
    }, 5000)) << "the manager stays open after the tap";
    EXPECT_TRUE(shell.Application()->isKeypadShowing()) << "the keypad went with the manager";
}

INSTANTIATE_TEST_SUITE_P(VariableManagerApplication, FixedSizeSwitch,
                         ::testing::Values(VariableManagerMain::IdInput, VariableManagerMain::IdClose));

// The message window in front, if any: its second text.
std::string BoxText() {
    std::string text;
    Parked([&] {
        if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible() && box->text2) text = box->text2;
    });
    return text;
}

// The entry with the id of the menu titled title, by the pen.
void VariableManagerApplication::MenuEntry(const char* title, unsigned short id) {
    KitPoint menu, entry;
    const auto entryShown = [&] {
        return VisibleCentre(
            [&](KitThing* t) {
                auto* b = dynamic_cast<KitMenuButton*>(t);
                return b && b->InMenu() && t->id == id;
            },
            &entry);
    };
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre<KitMenuButton>(title, &menu); })) << title;
    slowTap(menu, entryShown);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && entryShown(); })) << "no entry " << id;
    tap(entry);
}

// The resizable window with the Keyboard window, Main, a locked variable's
// Delete in the manager: "Can't Delete" in front of the variable screen.
// Right click > Fixed-size Mode brings the keypad on the LCD while the box
// runs; once the box is closed the keypad lies behind the manager's screens
// again, whose INPUT and Close are uncovered and work when tapped.
TEST_F(VariableManagerApplication, AFixedSizeSwitchUnderAnErrorBoxKeepsTheButtonsInView) {
    ASSERT_NO_FATAL_FAILURE(StoreAWithTheKeyboardWindow());

    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    Lines variables;
    ASSERT_TRUE(WaitWithEvents([&] {
        variables = ReadLines();
        return settled() && variables.variables && !variables.names.empty() && variables.names[0] == "a";
    })) << "no variable a";
    // Its check box, then Edit > Lock and Edit > Delete, OK.
    const KitRect& a = variables.rects[0];
    tap(KitPoint(static_cast<short>(a.left + 12), static_cast<short>((a.top + a.bottom) / 2)));
    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdLock));
    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdDelete));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !BoxText().empty(); })) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().find("Locked or Protected") != std::string::npos; })) << Describe();

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().find("Locked or Protected") != std::string::npos; })) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().empty() && ReadLines().variables; })) << Describe();
    EXPECT_TRUE(WaitWithEvents([] {
        return settled() && ButtonOnTop(VariableDispMain::IdInput) && ButtonOnTop(VariableDispMain::IdClose);
    }, 5000)) << "INPUT " << ButtonOnTop(VariableDispMain::IdInput) << ", Close "
              << ButtonOnTop(VariableDispMain::IdClose) << ":" << Describe();
    EXPECT_TRUE(shell.Application()->isKeypadShowing());

    // Back on the folder screen, its buttons are uncovered too.
    ASSERT_NO_FATAL_FAILURE(TapButton(VariableDispMain::IdClose));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadLines().folders; }, 5000))
        << "the variable screen stays open after the tap";
    EXPECT_TRUE(WaitWithEvents([] {
        return settled() && ButtonOnTop(VariableManagerMain::IdInput) && ButtonOnTop(VariableManagerMain::IdClose);
    }, 5000)) << Describe();
}

// The colour the LCD shows in the middle of a line, right of its name
// (where no text is drawn): lit or plain.
QRgb LineBackground(const QImage& shown, const KitRect& line) {
    return shown.pixel(line.left + 120, (line.top + line.bottom) / 2);
}

class LitRowAfterRefusedDelete : public VariableManagerApplication, public ::testing::WithParamInterface<bool> {};

// The resizable window with the Keyboard window: a locked variable's
// Delete gets "Can't Delete"; once the box is answered (with the window
// switched to the fixed size under it, or not) the variable's line is
// still the lit one. (The delete dropped the list's cursor whether or not
// anything went.)
TEST_P(LitRowAfterRefusedDelete, TheLineStaysLit) {
    const bool switchToFixed = GetParam();
    ASSERT_NO_FATAL_FAILURE(StoreAWithTheKeyboardWindow());
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadLines().variables; }));
    // The line chosen by a tap on its name is lit.
    ASSERT_NO_FATAL_FAILURE(TapLine("a"));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    KitRect line = ReadLines().rects.at(0);
    const QRgb plain = lcd().pixel(line.left + 120, line.bottom + 8);
    const QRgb lit = LineBackground(lcd(), line);
    ASSERT_NE(lit, plain) << "the chosen line is not lit";

    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdLock));
    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdDelete));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !BoxText().empty(); })) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().find("Locked or Protected") != std::string::npos; })) << Describe();
    if (switchToFixed) {
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    }
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    Lines after;
    ASSERT_TRUE(WaitWithEvents([&] {
        after = ReadLines();
        return settled() && BoxText().empty() && after.variables && !after.names.empty();
    })) << Describe();
    EXPECT_EQ(after.names[0], "a");
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && LineBackground(lcd(), after.rects[0]) == lit; }, 5000))
        << "the line of the variable kept is no longer lit";
}

INSTANTIATE_TEST_SUITE_P(VariableManagerApplication, LitRowAfterRefusedDelete, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "SwitchedToFixedUnderTheBox" : "Resizable");
                         });


// The resizable window with the Keyboard window, Main, the manager's
// variable screen with a locked a whose Delete was refused, and a's
// contents box opened by a double tap on its line; then right click >
// Fixed-size Mode. The keypad comes on the LCD behind the box and behind
// the manager's screen under it, as it lay before the switch: the strip
// under the box shows the screen's INPUT and Close as before. (The keypad
// went behind the box alone, in front of the manager's screen: its tabs
// filled the column left of the box and its keys the strip below it.)
TEST_F(VariableManagerApplication, AFixedSizeSwitchUnderAContentsBoxShowsNoKeypadAroundIt) {
    ASSERT_NO_FATAL_FAILURE(StoreAWithTheKeyboardWindow());
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    Lines variables;
    ASSERT_TRUE(WaitWithEvents([&] {
        variables = ReadLines();
        return settled() && variables.variables && !variables.names.empty() && variables.names[0] == "a";
    })) << "no variable a";
    const KitRect a = variables.rects[0];
    tap(KitPoint(static_cast<short>(a.left + 12), static_cast<short>((a.top + a.bottom) / 2)));
    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdLock));
    ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdDelete));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && !BoxText().empty(); })) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().find("Locked or Protected") != std::string::npos; })) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(1002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().empty() && ReadLines().variables; })) << Describe();
    const KitPoint name(static_cast<short>(a.left + 60), static_cast<short>((a.top + a.bottom) / 2));
    tap(name);
    tap(name);
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = false;
        Parked([&] { open = FindThing<ViewValDataPOPUP>() || FindThing<ViewNaturalDisplayPOPUP>(); });
        return settled() && open;
    })) << "no contents box:" << Describe();
    const QImage before = lcd();

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && shell.Application()->isKeypadShowing(); }));
    // Under the box, down to the status bar, the manager's screen shows as
    // it did before (its INPUT and Close, no keypad keys).
    KitRect box;
    Parked([&] {
        KitThing* b = FindThing<ViewValDataPOPUP>();
        if (!b) b = FindThing<ViewNaturalDisplayPOPUP>();
        if (b) box = b->fullRect;
    });
    ASSERT_GT(box.bottom, box.top);
    const auto changedAround = [&](const QImage& shown, std::string* where) {
        int count = 0;
        for (int y = box.bottom + 2; y < 495 && y < shown.height(); ++y)
            for (int x = box.left; x <= box.right && x < shown.width(); ++x) {
                if (shown.pixel(x, y) == before.pixel(x, y)) continue;
                if (!count++) *where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        return count;
    };
    std::string where;
    int changed = 0;
    EXPECT_TRUE(WaitWithEvents([&] {
        changed = changedAround(lcd(), &where);
        return settled() && changed == 0;
    }, 3000)) << changed << " pixels under the box changed by the switch, the first at " << where << ":" << Describe();
    EXPECT_TRUE(shell.Application()->isKeypadShowing());
}

// The resizable window with the Keyboard window, Main, the manager's
// variable screen for main (as it opened, or after a locked variable's
// Delete was refused); then right click > Fixed-size Mode. The keypad the
// user had comes on the fixed page behind the manager, whose buttons stay
// uncovered, and Main shows it once both screens are closed. (The variable
// screen refuses the user's keypad toggle, and refused the one with which
// the switch turns the keypad on again: it was gone.)
class FixedSizeSwitchOnTheVariableScreen : public VariableManagerApplication,
                                           public ::testing::WithParamInterface<bool> {};

TEST_P(FixedSizeSwitchOnTheVariableScreen, KeepsTheKeypad) {
    const bool afterRefusedDelete = GetParam();
    ASSERT_NO_FATAL_FAILURE(StoreAWithTheKeyboardWindow());
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_NO_FATAL_FAILURE(TapLine("main"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadLines().variables; }));
    if (afterRefusedDelete) {
        ASSERT_NO_FATAL_FAILURE(TapLine("a"));
        ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdLock));
        ASSERT_NO_FATAL_FAILURE(MenuEntry("Edit", VariableDispMain::IdDelete));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && !BoxText().empty(); })) << Describe();
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().find("Locked or Protected") != std::string::npos; }))
            << Describe();
        ASSERT_NO_FATAL_FAILURE(TapButton(1002));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && BoxText().empty() && ReadLines().variables; })) << Describe();
    }

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && shell.Application()->isKeypadShowing(); }, 5000))
        << "the keypad went with the switch";
    EXPECT_TRUE(WaitWithEvents([] {
        return settled() && ButtonOnTop(VariableDispMain::IdInput) && ButtonOnTop(VariableDispMain::IdClose);
    }, 5000)) << "INPUT " << ButtonOnTop(VariableDispMain::IdInput) << ", Close "
              << ButtonOnTop(VariableDispMain::IdClose) << ":" << Describe();

    ASSERT_NO_FATAL_FAILURE(TapButton(VariableDispMain::IdClose));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadLines().folders; }, 5000)) << Describe();
    EXPECT_TRUE(WaitWithEvents([] {
        return settled() && ButtonOnTop(VariableManagerMain::IdInput) && ButtonOnTop(VariableManagerMain::IdClose);
    }, 5000)) << Describe();
    ASSERT_NO_FATAL_FAILURE(TapButton(VariableManagerMain::IdClose));
    ASSERT_TRUE(WaitWithEvents([] {
        const Lines l = ReadLines();
        return settled() && !l.folders && !l.variables;
    }, 5000)) << Describe();
    // Main's lower part shows the keypad's keys and tabs, not an empty
    // history.
    KitRect keypad;
    Parked([&] { keypad = QDKeyboardInstance::KeyboardRectangle(); });
    ASSERT_GT(keypad.bottom, keypad.top);
    int dark = 0;
    EXPECT_TRUE(WaitWithEvents([&] {
        dark = DarkPixels(lcd(), keypad);
        return settled() && dark > 1500;
    }, 5000)) << dark << " dark pixels where the keypad stands (" << keypad.left << ", " << keypad.top << ")-("
              << keypad.right << ", " << keypad.bottom << ")";
    EXPECT_TRUE(shell.Application()->isKeypadShowing());
}

INSTANTIATE_TEST_SUITE_P(VariableManagerApplication, FixedSizeSwitchOnTheVariableScreen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AfterARefusedDelete" : "AsOpened");
                         });

} // namespace variable_manager_application_test
