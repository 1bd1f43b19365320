// The walker's hands: starting the program, opening an application in a
// window mode, finding and tapping menu entries and toolbar buttons, the
// preparations an entry needs, closing what a tap opened and reopening.
// The walks themselves and their checks build on it.
#pragma once

#include "host/walker/DataShown.h"
#include "host/walker/WalkerScreens.h"

namespace application_walker_test {

class WalkerBase : public host_test::OffscreenProgram, public ::testing::WithParamInterface<Param> {
protected:
    void TearDown() override {
        languagetexts::StopListening();
        driver.reset();
        host_test::OffscreenProgram::TearDown();
    }

    // A key at the desktop's keyboard, then the calculator's answer to it.
    void press(int key, const char* text) {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        shell.Application()->onKeyDown(key, 0, text);
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QCoreApplication::processEvents();
    }
    void typeText(const std::string& keys) {
        for (char c : keys) {
            const std::string one(1, c);
            if (c == '\r') ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Return, "\r"));
            else if (c == '\n') ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Down, ""));
            else if (c == '\t') ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Right, ""));
            else ASSERT_NO_FATAL_FAILURE(press(std::toupper(static_cast<unsigned char>(c)), one.c_str()));
        }
    }

    // The LCD once the calculator waits and draws nothing more (a command
    // may post the dialog it opens, which then comes a moment later).
    QImage settledScreen() {
        EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        int last = frames();
        WaitWithEvents(
            [&] {
                QThread::msleep(8);
                QCoreApplication::processEvents();
                const bool still = settled() && frames() == last;
                last = frames();
                return still;
            },
            2000);
        return lcd();
    }
    // Whether the screen comes back to want, outside a caret's blink.
    bool screenReturnsTo(const QImage& want, KitRect* diff) {
        bool same = WaitWithEvents(
            [&] {
                if (!settled()) return false;
                *diff = Difference(want, lcd());
                return OnlyACaret(*diff);
            },
            600);
        return same;
    }
    // The same on the whole screen or inside a rectangle of it (an
    // editor), looked at once the calculator has drawn all it will (a
    // caret's blink may still come).
    bool screenOrEditorReturnsTo(const QImage& want, const KitRect& editor, KitRect* diff) {
        settledScreen();
        return WaitWithEvents(
            [&] {
                if (!settled()) return false;
                *diff = Difference(want, lcd());
                return OnlyACaret(*diff) || OnlyACaret(DifferenceInside(want, lcd(), editor));
            },
            600);
    }

    void note(const std::string& entry, const std::string& check, const std::string& detail) {
        if (detail.empty() || Excepted(icon, entry, check)) return;
        // In another language the walk looks at the texts alone.
        if (GetParam().language != 1 && check != "NoTextWiderThanItsPlace" && check != "DialogTextsInsideTheirBoxes" &&
            check != "NoTextTallerOrUndrawable" && check != "NoExceptionShown" && !languagetexts::LooksAtTexts(check))
            return;
        std::string where = ModeName(modeNow);
        if (GetParam().language != 1) where += std::string(", ") + LanguageName(GetParam().language);
        if (pass == Pass::Keypad || GetParam().keypad) where += ", keypad shown";
        if (pass == Pass::Again) where += ", tapped again";
        if (pass == Pass::Switched) where += std::string(", switched from ") + ModeName(GetParam().mode);
        if (pass == Pass::Confirmed) where += ", confirmed";
        if (walked) where += std::string(", ") + walked->name + " window";
        findings.push_back({appName, where, entry, check, detail});
    }

    void start() {
        const Param& p = GetParam();
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = p.mode;
        }
        {
            QuandrelSettingsInt language("Settings2", "App", "Language", 1, false);
            language = p.language;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (!driver) driver = std::make_unique<host_test::DialogDriver>();
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    // The application of the launcher's table entry, or false when the
    // launcher does not offer it here.
    bool resolveApp() {
        const IconTableEntry* table = IconTables();
        icon = table[GetParam().tableIndex].shortName;
        app = table[GetParam().tableIndex].pair[0].id;
        appName = AppTableName(app);
        return true;
    }

    // The icon tapped on its page of the launcher; false when the
    // application does not open (the landscape window refuses those
    // that need the upright screen).
    bool openApp() {
        for (int step = 0; step < 6; ++step) {
            widgetprobe::LauncherIcon found;
            if (!WaitWithEvents([&] { return settled() && widgetprobe::FindLauncherIcon(icon.c_str(), &found); }, 3000))
                return false;
            if (!found.shown) {
                KitPoint at;
                if (!widgetprobe::PagePoint(found.page, &at)) return false;
                tap(at);
                WaitWithEvents([&] { return settled() && widgetprobe::FindLauncherIcon(icon.c_str(), &found) && found.shown; },
                               3000);
                continue;
            }
            // The landscape window refuses an application that needs the
            // upright screen with a box of the desktop's.
            const size_t boxes = driver ? driver->seen.size() : 0;
            tap(found.centre);
            WaitWithEvents(
                [&] {
                    return settled() &&
                           (appTableState().OpenedApp == app || (driver && driver->seen.size() > boxes));
                },
                5000);
            if (appTableState().OpenedApp == app) return startDone();
            if (driver && driver->seen.size() > boxes) return false;
            if (!widgetprobe::OpenMessageTexts().empty()) {
                press(Qt::Key_Escape, "");
                return false;
            }
        }
        return false;
    }

    // An application may finish its start at the clock's next tick (the
    // algebra tutor gives the first line the focus and reads its autosave
    // then): a user sees it open only after that, so the walk waits for it.
    // A timer that runs at every tick would keep the wait going: it ends
    // after a while without failing the open.
    static bool startDone() {
        WaitWithEvents(
            [] {
                if (!settled()) return false;
                KitMessageQueue* q = KitThing::MessageQueue();
                return !q || q->TicksToNextTimer() != 1;
            },
            3000);
        return true;
    }

    // The keypad brought on or off as a user does: the fixed page's
    // Keyboard key, the toolbar's Keyboard button of the other pages.
    void setKeypad(bool on) {
        auto keypadOn = [] { return KeypadOn(); };
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        if (keypadOn() == on) return;
        QQuickItem* key = host_test::findItem(window->contentItem(), modeNow == 0 ? "key_keyboard" : "toolKeyboard");
        ASSERT_NE(key, nullptr) << "no Keyboard key on the " << ModeName(modeNow) << " page";
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && keypadOn() == on; }))
            << "the Keyboard key does not bring the keypad " << (on ? "on" : "off");
    }

    // The menu paths of the bar the active window built from its menu
    // description (a pull-down built only while open is read from its
    // description record), and the toolbar's buttons where the screen
    // shows them. Each title the window's own description lists must
    // stand on the bar.
    std::vector<Target> targets() {
        std::vector<Target> out;
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
            auto* bar = active ? dynamic_cast<KitMenuBar*>(active->menuBar) : nullptr;
            if (!bar) return;
            std::set<std::string> onBar;
            std::function<void(KitThing*, std::vector<std::string>)> built = [&](KitThing* menu,
                                                                                  std::vector<std::string> prefix) {
                for (KitThing* t = menu ? menu->first : nullptr; t; t = t->next) {
                    KitMenuButton* b = KitMenuEntryOf(t);
                    if (!b || b->IsSeparator() || !b->GetText() || !*b->GetText()) continue;
                    if (t->type == KitMenuButton::TypeThinMenuButton && b->id == kMenuCloseId) continue;
                    std::vector<std::string> here = prefix;
                    here.push_back(b->GetText());
                    if (prefix.empty()) onBar.insert(b->GetText());
                    auto* thin = dynamic_cast<KitThinMenuButton*>(b);
                    if (thin && thin->subMenuDescription && !b->subMenu) {
                        DescribedPaths(thin->subMenuDescription, here, out);
                    } else if (b->subMenu) {
                        built(b->subMenu, here);
                    } else {
                        Target leaf;
                        leaf.path = here;
                        out.push_back(leaf);
                    }
                }
            };
            built(bar, {});
            describedNumbers = DescribedNumbers(active->GetMenuDescriptionML());
            for (const KitMenuDescriptionML* r = active->GetMenuDescriptionML(); r && !KitMenuIsEndRecord(r->idStyle); ++r) {
                const char* text = KitMenuRecordText(r);
                if ((KitMenuRecordStyle(r->idStyle) & KitMenuButton::MenuStyleSeparator) || !text || !*text) continue;
                if (!onBar.count(text)) missingTitles.push_back(text);
            }
            const KitRect strip(0, 28, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), 63);
            Walk(frame->first, [&](KitThing* t) {
                if (!t->IsVisible() || !dynamic_cast<KitButton*>(t) || dynamic_cast<KitMenuButton*>(t)) return false;
                if (!strip.Contains(t->fullRect) || t->fullRect.IsEmpty()) return false;
                Target b;
                b.buttonId = t->id;
                b.buttonAt = widgetprobe::Centre(t);
                out.push_back(b);
                return false;
            });
        });
        return out;
    }

    // A menu entry shown with that text: on the bar for the first step,
    // else in the menu the entry tapped before opened.
    struct Entry {
        bool found = false;
        bool enabled = false;
        KitPoint at;
        KitMenuButton* button = nullptr;
    };
    Entry findEntry(const std::string& text, KitMenuButton* opener) {
        Entry e;
        Parked([&] {
            if (!KitThing::Presentation()) return;
            KitThing* all = KitThing::Presentation()->first;
            auto look = [&](KitThing* from, bool first) {
                Walk(from, [&](KitThing* t) {
                    auto* b = dynamic_cast<KitMenuButton*>(t);
                    if (!b || !t->IsVisible() || !b->GetText() || text != b->GetText()) return false;
                    if (opener ? !b->InMenu() : !b->OnBar()) return false;
                    e.found = true;
                    e.enabled = b->IsEnabled();
                    e.at = widgetprobe::Centre(t);
                    e.button = b;
                    return first;
                });
            };
            if (opener) {
                bool alive = false;
                Walk(all, [&](KitThing* t) { return alive = t == opener; });
                if (alive && opener->subMenu) look(opener->subMenu->first, true);
                // Else the menu opened last shows it.
                if (!e.found) look(all, false);
            } else {
                look(all, true);
            }
        });
        return e;
    }
    static bool menuOpen() {
        bool open = false;
        Parked([&] {
            if (KitThing::Presentation())
                Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                    return open = dynamic_cast<KitMenu*>(t) && t->IsVisible();
                });
        });
        return open;
    }
    bool menuOpenOnceDrawn() {
        settledScreen();
        return WaitWithEvents([] { return settled() && menuOpen(); }, 1000);
    }
    // Whether the menu bar holds the keys: Esc closed its pull-down and left
    // its title lit, and a second Esc gives the keys back to the editor.
    static bool barHoldsTheKeys() {
        bool holds = false;
        Parked([&] {
            if (KitPresentationManager* pm = KitThing::Presentation())
                holds = pm->inputThing && dynamic_cast<KitMenuBar*>(pm->inputThing);
        });
        return holds;
    }
    // Esc as a user presses it, until no menu is open and the bar is left.
    void closeMenus() {
        for (int i = 0; i < 4 && (menuOpen() || barHoldsTheKeys()); ++i) ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
    }

    // Taps the target's way on the screen; false when its entry is greyed
    // (nothing to check) or not shown (noted).
    // An entry that runs until the break key (a rotation) is stopped with
    // it once the screen shows it running.
    bool tapTarget(const Target& t, bool untilBroken = false) {
        if (t.path.empty()) {
            // A button shown greyed takes no tap.
            bool greyed = false;
            Parked([&] {
                if (KitThing::Presentation())
                    Walk(KitThing::Presentation()->first, [&](KitThing* w) {
                        auto* b = dynamic_cast<KitButton*>(w);
                        if (!b || !w->IsVisible() || w->id != t.buttonId || !w->fullRect.Contains(t.buttonAt)) return false;
                        greyed = !b->IsEnabled();
                        return true;
                    });
            });
            if (greyed) {
                entryGreyed = true;
                return false;
            }
            tap(t.buttonAt);
            return !::testing::Test::HasFatalFailure();
        }
        KitMenuButton* opener = nullptr;
        for (size_t i = 0; i < t.path.size(); ++i) {
            Entry e;
            WaitWithEvents([&] { return settled() && (e = findEntry(t.path[i], opener)).found; }, 1500);
            if (!e.found) {
                note(t.Name(), "EntryShownWhereDescribed", "\"" + t.path[i] + "\" is not shown");
                closeMenus();
                return false;
            }
            if (!e.enabled) {
                entryGreyed = true;
                closeMenus();
                return false;
            }
            // A tick or a choice among dots is a setting.
            if (i + 1 == t.path.size())
                Parked([&] {
                    tappedASetting = e.button && (e.button->style & (KitMenuButton::MenuStyleCheckable |
                                                                      KitMenuButton::MenuStyleDotable)) != 0;
                });
            const int framesBefore = frames();
            tap(e.at);
            opener = e.button;
            // The menu's closing and the busy mark take a few frames, the
            // run one a step: the break comes once some steps showed.
            if (untilBroken && i + 1 == t.path.size()) {
                WaitWithEvents([&] { return frames() > framesBefore + 8; }, 5000);
                // A slow build may still be closing the menu then: the break
                // waits until the screen moves on by itself.
                const QImage running = lcd();
                WaitWithEvents([&] { return lcd() != running; }, 5000);
                shell.Application()->onKeyDown(Qt::Key_Pause, 0, "");
                // The break key's hold would stop the next run at once.
                EXPECT_TRUE(WaitWithEvents([] { return settled() && !shellHooks().breakRequested(); }));
            }
            if (i + 1 < t.path.size() && menusLookedAt.insert(t.Name().substr(0, t.Name().rfind(" > "))).second &&
                WaitWithEvents([] { return settled() && menuOpen(); }, 1000))
            {
                note(t.Name().substr(0, t.Name().rfind(" > ")), "NoTextWiderThanItsPlace", MenuTextsWiderThanTheirPlace());
                lookAtTheLanguage(t.Name().substr(0, t.Name().rfind(" > ")), {});
            }
            // A title opens its pull-down at the first tap. A slow machine
            // may take long over the tap: the menu is looked for once the
            // calculator has taken it and drawn what it does.
            if (i == 0 && t.path.size() > 1 && !menuOpenOnceDrawn()) {
                note(t.Name(), "TitleOpensAtTheFirstTap", "the tap on \"" + t.path[0] + "\" opens no menu");
                // What a user tries next: Esc, then the title again.
                press(Qt::Key_Escape, "");
                tap(e.at);
                if (!menuOpenOnceDrawn()) {
                    note(t.Name(), "TitleOpensItsMenu", "the title opens no menu at a second tap either");
                    return false;
                }
            }
            if (::testing::Test::HasFatalFailure()) return false;
            EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        }
        return true;
    }

    // Esc as a user presses it: the desktop's Escape key, or with the
    // keypad shown on the fixed page the page's own Esc key.
    void pressEsc() {
        if (pass == Pass::Keypad && modeNow == 0) {
            QQuickItem* key = host_test::findItem(window->contentItem(), "key_esc");
            ASSERT_NE(key, nullptr) << "no Esc key on the fixed page";
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
    }

    // Closes what the tap opened. Esc alone must close it: a second Esc is
    // allowed, as the first may give back or unmark what a field holds. What
    // stays is a finding even where its Cancel closes it then.
    void closeOpened(const std::vector<Shown>& opened, const std::string& name) {
        // A keypad that came with the window and stays is the keypad's
        // finding, looked at after the close.
        auto closable = [](const Shown& s) { return s.kind.find("Keypad") == std::string::npos; };
        auto anyStays = [&] {
            return std::any_of(opened.begin(), opened.end(), [&](const Shown& s) { return closable(s) && StillShown(s); });
        };
        ASSERT_NO_FATAL_FAILURE(pressEsc());
        if (anyStays()) {
            ASSERT_NO_FATAL_FAILURE(pressEsc());
        }
        for (const Shown& s : opened) {
            if (!closable(s) || !StillShown(s)) continue;
            note(name, "EscClosesWhatOpened", std::string(s.kind) + " stays open after Esc, and after a second Esc");
            KitPoint cancel;
            bool found = false;
            Parked([&] {
                Walk(static_cast<KitThing*>(const_cast<void*>(s.thing))->first, [&](KitThing* c) {
                    if (c->IsVisible() && c->id == 1003) {
                        cancel = widgetprobe::Centre(c);
                        found = true;
                    }
                    return found;
                });
            });
            // The walk goes on as a user would: Cancel, else Esc once more.
            if (found) {
                ASSERT_NO_FATAL_FAILURE(tap(cancel));
            } else {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
            }
            EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
            if (StillShown(s))
                note(name, "EscClosesWhatOpened",
                     std::string(s.kind) + (found ? " stays open after Cancel" : " stays open and shows no Cancel"));
        }
    }

    // The kind of the frame's active window ("" without a frame).
    static std::string ActiveKind() {
        std::string kind;
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            if (QDModuleWindow* w = frame ? frame->ActiveWindow() : nullptr) kind = typeid(*w).name();
        });
        return kind;
    }

    // Back to the launcher with the page's Menu key, then the
    // application's icon again.
    void reopen() {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        if (appTableState().OpenedApp != 0) {
            QQuickItem* key = host_test::findItem(window->contentItem(), modeNow == 0 ? "key_menu" : "toolMenu");
            ASSERT_NE(key, nullptr) << "no Menu key on the " << ModeName(modeNow) << " page";
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 0; }))
                << "the Menu key does not bring the launcher";
        }
        ASSERT_TRUE(openApp());
        ASSERT_NO_FATAL_FAILURE(setKeypad(pass == Pass::Keypad));
        // The window, not its mode: the walk takes the mode again before
        // each entry, and a mode is no setting kept over a reopen.
        ASSERT_NO_FATAL_FAILURE(enterWindow(false, true));
    }

    // The application is open again, in the window the walk began in,
    // after an entry that left it or showed another of its windows.
    void backInTheApplication() {
        if (appTableState().OpenedApp == app && ActiveKind() == activeKind) return;
        ASSERT_NO_FATAL_FAILURE(reopen());
    }

    // ---- the windows behind the first one (see WindowsToWalk)

    // A toolbar button shown with that id, found where targets() finds
    // them (call while parked).
    static bool ToolbarButtonAt(unsigned short id, KitPoint* at) {
        bool found = false;
        auto* frame = widgetprobe::FindThing<QDMainFrame>();
        if (!frame) return false;
        const KitRect strip(0, 28, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), 63);
        Walk(frame->first, [&](KitThing* t) {
            if (!t->IsVisible() || !dynamic_cast<KitButton*>(t) || dynamic_cast<KitMenuButton*>(t)) return false;
            if (t->id != id || !strip.Contains(t->fullRect) || t->fullRect.IsEmpty()) return false;
            *at = widgetprobe::Centre(t);
            return found = true;
        });
        return found;
    }

    // The enabled control with that id in the window in front, or on a page
    // of its notebook that is behind (*behind, and its tab's centre in
    // *tab). Call while parked.
    static bool ControlAt(unsigned short id, KitPoint* at, bool* behind, KitPoint* tab) {
        // The presentation's first shown window is in front; the keypad
        // stands beside the dialogs.
        KitThing* front = nullptr;
        if (KitThing::Presentation())
            for (KitThing* t = KitThing::Presentation()->first; t && !front; t = t->next)
                if (t->IsVisible() && !dynamic_cast<QDMainFrame*>(t) &&
                    std::string(typeid(*t).name()).find("Keypad") == std::string::npos)
                    front = t;
        if (!front) return false;
        const auto enabled = [&](KitThing* c) {
            auto* button = dynamic_cast<KitButton*>(c);
            return c->id == id && c->IsVisible() && !c->fullRect.IsEmpty() && (!button || button->IsEnabled());
        };
        bool found = false;
        *behind = false;
        Walk(front->first, [&](KitThing* c) {
            if (enabled(c)) {
                *at = widgetprobe::Centre(c);
                found = true;
            }
            return found;
        });
        if (found) return true;
        Walk(front->first, [&](KitThing* t) {
            auto* book = dynamic_cast<KitNotebook*>(t);
            if (!book || !t->IsVisible() || book->tabWidth <= 0 || !book->pageClients) return false;
            for (int i = book->firstVisibleTab; i < book->pageCount && !found; ++i) {
                KitThing* page = book->pageClients[i];
                if (i == book->currentPage || !page) continue;
                bool here = page->id == id;
                Walk(page->first, [&](KitThing* c) { return here = here || c->id == id; });
                if (!here) continue;
                const short left = static_cast<short>(book->fullRect.left + (i - book->firstVisibleTab) * book->tabWidth);
                *tab = KitPoint(static_cast<short>(left + book->tabWidth / 2), static_cast<short>(book->fullRect.top + 7));
                found = *behind = true;
            }
            return found;
        });
        return found;
    }

    void takeStep(const WayStep& step) {
        switch (step.kind) {
        case WayStep::Menu: {
            Target t;
            const std::string path = step.menu;
            for (size_t from = 0;;) {
                const size_t cut = path.find(" > ", from);
                t.path.push_back(path.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
                if (cut == std::string::npos) break;
                from = cut + 3;
            }
            ASSERT_TRUE(tapTarget(t)) << "the way to the " << walked->name << " window: " << step.menu
                                      << " is not shown or greyed";
            break;
        }
        case WayStep::Button: {
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] {
                bool found = false;
                Parked([&] { found = ToolbarButtonAt(step.button, &at); });
                return settled() && found;
            }, 3000)) << "the way to the " << walked->name << " window: no toolbar button " << step.button;
            ASSERT_NO_FATAL_FAILURE(tap(at));
            break;
        }
        case WayStep::Keys:
            ASSERT_NO_FATAL_FAILURE(typeText(step.keys));
            break;
        case WayStep::Key:
            for (unsigned short i = 0; i < step.button; ++i) ASSERT_NO_FATAL_FAILURE(press(step.key, ""));
            break;
        case WayStep::Cell:
            ASSERT_TRUE(tapCell(step.row, step.column)) << "the sheet shows no cell to tap";
            break;
        case WayStep::Cells:
            // A drag that starts on the cell the cursor marks moves it.
            ASSERT_TRUE(markCells(step.row, step.column, step.toRow, step.toColumn)) << "the sheet shows no cells to mark";
            break;
        case WayStep::Control: {
            // On a notebook's page behind, its tab is tapped first.
            KitPoint at, tab;
            bool shown = false, behind = false;
            Parked([&] { shown = ControlAt(step.button, &at, &behind, &tab); });
            if (shown && behind) {
                ASSERT_NO_FATAL_FAILURE(tap(tab));
                ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
                Parked([&] { shown = ControlAt(step.button, &at, &behind, &tab) && !behind; });
            }
            ASSERT_TRUE(shown) << "the way to the " << walked->name << " window: the dialog in front shows no control "
                               << step.button;
            ASSERT_NO_FATAL_FAILURE(tap(at));
            break;
        }
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        startDone();
    }

    // The way to the walked window taken as a user takes it, from where
    // the user stands: in front of the window already, only the steps
    // after the one that brought it (a mode of it comes again). Without
    // the mode, the steps that bring the window alone.
    void enterWindow(bool withMode = true, bool reopened = false) {
        if (!walked) return;
        size_t from = 0, to = walked->way.size();
        if (!windowKind.empty() && !withMode) to = stepsToWindow;
        if (!windowKind.empty() && ActiveKind() == windowKind && !(reopened && walked->emptyAfterReopen)) {
            if (!walked->mode || !withMode) return;
            from = stepsToWindow;
        }
        for (size_t i = from; i < to; ++i) {
            ASSERT_NO_FATAL_FAILURE(takeStep(walked->way[i]));
            if (windowKind.empty() && stepsToWindow == 0 && ActiveKind() != firstKind) stepsToWindow = i + 1;
        }
        settledScreen();
        if (windowKind.empty()) {
            windowKind = ActiveKind();
            ASSERT_NE(windowKind, firstKind) << "the way to the " << walked->name << " window leaves the first one in front";
        }
    }

    // ---- what a user does first, and where he looks (see kNeeds)

    // A menu entry tapped by its English path, as the user finds it; false
    // when it is not shown or greyed.
    bool tapEntry(const std::vector<std::string>& path) {
        Target t;
        t.path = path;
        // Only where the application has it.
        if (std::none_of(walkTargets.begin(), walkTargets.end(), [&](const Target& w) { return w.Name() == t.Name(); }))
            return false;
        const bool tapped = tapTarget(t);
        EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        return tapped;
    }

    // The active window's drawing (the frame's active window, under the
    // menu bar and the toolbar).
    static KitRect DrawingRect() {
        KitRect r(0, 0, -1, -1);
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            if (QDModuleWindow* w = frame ? frame->ActiveWindow() : nullptr) r = w->fullRect;
        });
        r.top = std::max<short>(r.top, 64);
        return r;
    }

    // A tap on the drawing, each time at another place of it (a tap on a
    // point drawn before would pick it instead of drawing one).
    void tapDrawing() {
        ASSERT_NO_FATAL_FAILURE(tap(drawingSpot(drawingTaps++)));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    // A tap on the drawing's corner, where the walk draws nothing: the
    // pointer's tap there takes the selection away.
    void tapEmptyDrawing() {
        const KitRect r = DrawingRect();
        ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(r.right - 6), static_cast<short>(r.bottom - 6))));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    // Whether the geometry drawing holds a figure.
    static bool DrawingHoldsAFigure() {
        bool holds = false;
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            auto* w = frame ? dynamic_cast<GeometryModuleWindow*>(frame->ActiveWindow()) : nullptr;
            holds = w && w->Document() && w->Document()->SelectedObjectsCount() > 0;
        });
        return holds;
    }

    // A circle drawn as a user draws it: its centre, a point on it.
    void drawAFigure() {
        if (DrawingHoldsAFigure()) return;
        if (!tapEntry({"Draw", "Basic Object", "Circle"})) return;
        ASSERT_NO_FATAL_FAILURE(tapDrawing());
        ASSERT_NO_FATAL_FAILURE(tapDrawing());
    }

    // The spot of the drawing the next tap takes, in pixels.
    KitPoint drawingSpot(int tap) const {
        static const int kSpots[][2] = {{30, 60}, {70, 40}, {45, 80}, {60, 65}, {25, 35}, {75, 75}};
        const KitRect r = DrawingRect();
        const int* spot = kSpots[tap % std::size(kSpots)];
        const int w = r.right - r.left, h = r.bottom - r.top;
        return KitPoint(static_cast<short>(r.left + w * spot[0] / 100), static_cast<short>(r.top + h * spot[1] / 100));
    }

    static bool DrawingAnimated() {
        bool animated = false;
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            auto* w = frame ? dynamic_cast<GeometryModuleWindow*>(frame->ActiveWindow()) : nullptr;
            animated = w && w->Document() && !w->Document()->anim.animated().empty();
        });
        return animated;
    }

    // A point on a circle set to run along it, as a user sets it: a new
    // circle, the pointer, a tap on the point and one on the circle, Add
    // Animation; then a tap on the empty drawing takes the selection and
    // the message away.
    void setAnAnimation() {
        if (DrawingAnimated()) return;
        if (!tapEntry({"Draw", "Basic Object", "Circle"})) return;
        const KitPoint centre = drawingSpot(drawingTaps), onIt = drawingSpot(drawingTaps + 1);
        ASSERT_NO_FATAL_FAILURE(tapDrawing());
        ASSERT_NO_FATAL_FAILURE(tapDrawing());
        tapEntry({"View", "Select"});
        ASSERT_NO_FATAL_FAILURE(tap(onIt));
        const double dx = onIt.x - centre.x, dy = onIt.y - centre.y;
        const short r = static_cast<short>(std::sqrt(dx * dx + dy * dy));
        ASSERT_NO_FATAL_FAILURE(tap(KitPoint(centre.x, static_cast<short>(centre.y - r))));
        tapEntry({"Edit", "Animate", "Add Animation"});
    }

    void prepare(Before before, const Target& target) {
        switch (before) {
        case Before::Nothing:
            return;
        case Before::Figure:
            ASSERT_NO_FATAL_FAILURE(drawAFigure());
            return;
        case Before::FigureSelected:
            ASSERT_NO_FATAL_FAILURE(drawAFigure());
            tapEntry({"Edit", "Select All"});
            return;
        case Before::FigureCopied:
            ASSERT_NO_FATAL_FAILURE(drawAFigure());
            tapEntry({"Edit", "Select All"});
            tapEntry({"Edit", "Copy"});
            return;
        case Before::Animation:
            ASSERT_NO_FATAL_FAILURE(setAnAnimation());
            tapEntry({"View", "Select"});
            ASSERT_NO_FATAL_FAILURE(tapEmptyDrawing());
            return;
        case Before::AnimationRunning:
            ASSERT_NO_FATAL_FAILURE(setAnAnimation());
            tapEntry({"Edit", "Animate", "Go (repeat)"});
            return;
        case Before::PointDrawn:
            if (tapEntry({"Draw", "Basic Object", "Point"})) {
                beforeLastChange = settledScreen();
                ASSERT_NO_FATAL_FAILURE(tapDrawing());
            }
            return;
        case Before::FigureHidden:
        case Before::NamesHidden:
            ASSERT_NO_FATAL_FAILURE(drawAFigure());
            tapEntry({"Edit", "Select All"});
            tapEntry({"Edit", "Properties", before == Before::FigureHidden ? "Hide" : "Hide Name"});
            tapEntry({"View", "Select"});
            ASSERT_NO_FATAL_FAILURE(tapEmptyDrawing());
            return;
        case Before::Checked: {
            // Two lines alike, the second checked against the top: its mark
            // shows; the box the check may open is closed.
            ASSERT_NO_FATAL_FAILURE(typeText("12\r12"));
            const std::vector<Shown> base = TopLevel();
            tapEntry({"Check", "Vs Top"});
            if (!Opened(base).empty()) {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
            }
            return;
        }
        case Before::FixtureAgain: {
            const std::vector<Shown> base = TopLevel();
            tapEntry({"Edit", "Clear All"});
            for (const Shown& s : Opened(base)) {
                KitPoint ok;
                bool found = false;
                Parked([&] {
                    KitThing* w = Alive(s);
                    if (!w || !w->IsVisible()) return;
                    Walk(w->first, [&](KitThing* c) {
                        found = c->IsVisible() && c->id == 1002 && dynamic_cast<KitButton*>(c);
                        if (found) ok = widgetprobe::Centre(c);
                        return found;
                    });
                });
                if (found) {
                    ASSERT_NO_FATAL_FAILURE(tap(ok));
                }
            }
            settledScreen();
            ASSERT_NO_FATAL_FAILURE(typeText(FixtureKeys(icon)));
            return;
        }
        case Before::ToolChosen:
            tapEntry({"Draw", "Basic Object", "Point"});
            return;
        case Before::CellEntered:
            // No screen before the last change to hold the Undo to: the
            // Return moves the cursor, which the Undo leaves where it is.
            ASSERT_NO_FATAL_FAILURE(typeText("12\r"));
            return;
        case Before::CellsSelected:
            // A block of its own beside the fixture's, which later entries
            // still need.
            if (tapCell(5, 1)) {
                ASSERT_NO_FATAL_FAILURE(typeText("4\r5\r"));
                markCells(5, 1, 6, 1);
            }
            return;
        case Before::CellsSelectedAboveOthers:
            if (tapCell(5, 1)) {
                ASSERT_NO_FATAL_FAILURE(typeText("4\r5\r6\r"));
                markCells(5, 1, 6, 1);
            }
            return;
        case Before::UnsortedCells:
            if (tapCell(5, 2)) {
                ASSERT_NO_FATAL_FAILURE(typeText("3\r1\r2\r"));
                markCells(5, 2, 7, 2);
            }
            return;
        case Before::CellsCopied:
            if (tapCell(1, 1)) {
                ASSERT_NO_FATAL_FAILURE(typeText("1\r2\r3\r"));
                if (markCells(1, 1, 3, 1) && tapEntry({"Edit", "Copy"})) tapCell(1, 2);
            }
            return;
        case Before::LongCellMarked:
            // A number wider than its column, the cell alone marked.
            if (tapCell(8, 1)) {
                ASSERT_NO_FATAL_FAILURE(typeText("123456789012\r"));
                tapCell(8, 1);
            }
            return;
        case Before::RowSeries:
            // With a chart of the sheet the entry shows the chart, which
            // takes the focus: a tap on the sheet brings its menus back.
            tapEntry({"Graph", "Row Series"});
            if (ActiveKind() != activeKind) tapCell(1, 1);
            return;
        case Before::MathRowAnswered:
            if (tapEntry({"Insert", "Calculation Row"})) {
                ASSERT_NO_FATAL_FAILURE(typeText("1/2\r"));
            }
            return;
        case Before::ListShown:
            ASSERT_NO_FATAL_FAILURE(showTheList());
            ASSERT_NO_FATAL_FAILURE(cursorToListLine(2));
            return;
        case Before::FractionInList: {
            ASSERT_NO_FATAL_FAILURE(showTheList());
            ASSERT_NO_FATAL_FAILURE(cursorToListLine(listPlace().values + 1));
            // The break key's hold (Esc closed the entry before) would
            // answer the division's calculation with Break.
            ASSERT_TRUE(WaitWithEvents([] { return settled() && !shellHooks().breakRequested(); }));
            ASSERT_NO_FATAL_FAILURE(typeText("1/3\r"));
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Up, ""));
            return;
        }
        case Before::OtherChoice:
            // The first other choice of the same menu.
            for (const Target& w : walkTargets)
                if (w.path.size() == target.path.size() && !w.path.empty() && w.path.back() != target.path.back() &&
                    std::equal(w.path.begin(), w.path.end() - 1, target.path.begin())) {
                    tapEntry(w.path);
                    return;
                }
            return;
        case Before::OtherView:
            tapEntry({"Zoom", "Quick", "Quick Standard"});
            return;
        case Before::RowUnlikeTheNext:
            for (int i = 0; i < 6; ++i) {
                datashown::Table t;
                Parked([&] { t = datashown::ReadTable(); });
                const int at = t.cursorRow - t.firstRow;
                if (!t.found || at < 0 || at + 1 >= static_cast<int>(t.rows.size()) ||
                    t.rows[static_cast<size_t>(at)] != t.rows[static_cast<size_t>(at) + 1])
                    return;
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Down, ""));
            }
            return;
        case Before::ScatterChart:
            tapEntry({"Type", "Scatter"});
            return;
        case Before::BoxChart:
            tapEntry({"Type", "Box Whisker"});
            return;
        case Before::ChartRegression: {
            // The regression's results show in a window of their own,
            // closed again.
            tapEntry({"Type", "Scatter"});
            const std::vector<Shown> base = TopLevel();
            tapEntry({"Calc", "Regression", "Linear Reg"});
            if (!Opened(base).empty()) {
                ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
            }
            return;
        }
        case Before::TypedText:
            // Each key is a change of its own: the last is the 2.
            ASSERT_NO_FATAL_FAILURE(typeText("1"));
            beforeLastChange = settledScreen();
            ASSERT_NO_FATAL_FAILURE(typeText("2"));
            return;
        case Before::TypedSelection:
            ASSERT_NO_FATAL_FAILURE(typeText("12"));
            tapEntry({"Edit", "Select All"});
            return;
        case Before::Conic:
        case Before::ConicWithParameter:
            // The line's text selected, and the conic typed over it.
            tapEntry({"Edit", "Select All"});
            ASSERT_NO_FATAL_FAILURE(typeText(before == Before::Conic ? "x^2+4y^2-2x=3" : "x^2+4y^2-2x=a"));
            return;
        case Before::Clipboard:
            ASSERT_NO_FATAL_FAILURE(typeText("12"));
            tapEntry({"Edit", "Select All"});
            tapEntry({"Edit", "Copy"});
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Right, ""));
            return;
        case Before::DraggedSelection:
        case Before::DraggedClipboard:
            ASSERT_NO_FATAL_FAILURE(typeText("12"));
            ASSERT_NO_FATAL_FAILURE(dragOverTheEditor());
            if (before == Before::DraggedClipboard) {
                tapEntry({"Edit", "Copy"});
                ASSERT_NO_FATAL_FAILURE(tapTheEditorsEnd());
            }
            return;
        case Before::PageOpened:
            // After a page of another kind: a page of the same kind takes
            // over its values and looks alike.
            tapEntry({"Calc(1)", "Compound Interest"});
            tapEntry({"Calc(1)", "Simple Interest"});
            return;
        case Before::PageTyped:
        case Before::PageSelected:
        case Before::PageCopied:
            tapEntry({"Calc(1)", "Simple Interest"});
            ASSERT_NO_FATAL_FAILURE(typeText("12"));
            if (before == Before::PageTyped) return;
            ASSERT_NO_FATAL_FAILURE(dragOverTheEditor());
            if (before == Before::PageCopied) {
                tapEntry({"Edit", "Copy"});
                ASSERT_NO_FATAL_FAILURE(tapTheEditorsEnd());
            }
            return;
        case Before::OtherPageInFront:
            tapEntry({"Calc(1)", "Compound Interest"});
            return;
        case Before::WentBack: {
            // Two pages opened, then the toolbar's Back.
            tapEntry({"Calc(1)", "Simple Interest"});
            tapEntry({"Calc(1)", "Compound Interest"});
            const auto back = std::find_if(walkTargets.begin(), walkTargets.end(),
                                           [](const Target& w) { return w.path.empty() && w.buttonId == 1998; });
            if (back != walkTargets.end()) tapTarget(*back);
            EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
            return;
        }
        }
    }

    // The focused editor's text selected as a user selects it where there
    // is no Select All: the pointer pressed at its left end, dragged over
    // it and let go at its right end.
    void dragOverTheEditor() {
        const KitRect r = FocusedRect();
        ASSERT_FALSE(r.IsEmpty()) << "no editor holds the keys to drag over";
        const short middle = static_cast<short>((r.top + r.bottom) / 2);
        ASSERT_NO_FATAL_FAILURE(drag(KitPoint(static_cast<short>(r.left + 1), middle),
                                     KitPoint(static_cast<short>(r.right - 1), middle)));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }
    // A tap at the editor's right end puts the caret after its text (after
    // a drag the math editor's arrows stretch the selection instead).
    void tapTheEditorsEnd() {
        const KitRect r = FocusedRect();
        ASSERT_FALSE(r.IsEmpty()) << "no editor holds the keys";
        ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(r.right - 1), static_cast<short>((r.top + r.bottom) / 2))));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    // A tap on a cell of the sheet in front; false when it shows none there.
    bool tapCell(int row, int column) {
        KitPoint at;
        bool found = false;
        Parked([&] { found = sheetcells::CellCentre(row, column, &at); });
        if (!found) return false;
        tap(at);
        return WaitWithEvents([] { return settled(); }) && !::testing::Test::HasFatalFailure();
    }
    // A block of cells marked by a drag of the pointer, corner to corner.
    bool markCells(int row, int column, int toRow, int toColumn) {
        KitPoint from, to;
        bool found = false;
        Parked([&] {
            found = sheetcells::CellCentre(row, column, &from) && sheetcells::CellCentre(toRow, toColumn, &to);
        });
        if (!found) return false;
        drag(from, to);
        return WaitWithEvents([] { return settled(); }) && !::testing::Test::HasFatalFailure();
    }

    // The list editor's cursor and column as the screen shows them.
    static listplace::Place listPlace() {
        listplace::Place p;
        Parked([&] { p = listplace::Read(); });
        return p;
    }
    // The fixture's list shown in the cursor's column again, as a user
    // brings it back: Open List and its name typed where an entry closed
    // it, its values typed again where one emptied it.
    void showTheList() {
        if (!listPlace().found) return;
        if (!listPlace().named) {
            tapEntry({"Edit", "Open List"});
            ASSERT_NO_FATAL_FAILURE(typeText("list1\r"));
        }
        if (listPlace().values == 0) {
            ASSERT_NO_FATAL_FAILURE(cursorToListLine(1));
            ASSERT_NO_FATAL_FAILURE(typeText(FixtureKeys(icon)));
        }
    }
    // The cursor moved by the arrow keys to a line of the column.
    void cursorToListLine(int line) {
        for (int i = 0; i < 12 && listPlace().found && listPlace().line != line; ++i)
            ASSERT_NO_FATAL_FAILURE(press(listPlace().line < line ? Qt::Key_Down : Qt::Key_Up, ""));
    }

    // The screen with the entry's own menu open, then closed again.
    QImage itsMenuShown(const Target& t) {
        Target menu = t;
        menu.path.pop_back();
        QImage shown;
        if (!menu.path.empty() && tapTarget(menu) && menuOpenOnceDrawn()) shown = settledScreen();
        closeMenus();
        EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        return shown;
    }

    // One target tapped and looked at; the screen before it is the
    // baseline, updated when the entry's job was to change the screen.

    // What a user of another language reads: the texts of what opened (or
    // of the open menus), the menu paths of the targets, and the texts the
    // widgets drew since the tap, each in its place.
    void lookAtTheLanguage(const std::string& name, const std::vector<Shown>& opened,
                           const std::vector<Target>* paths = nullptr) {
        const int language = GetParam().language;
        if (language == 1 || languagetexts::InEnglishEverywhere(icon)) return;
        std::vector<std::string> faults, cut;
        Parked([&] {
            if (!KitThing::Presentation()) return;
            if (opened.empty() && !paths)
                Walk(KitThing::Presentation()->first, [&](KitThing* t) {
                    if (dynamic_cast<KitMenu*>(t) && t->IsVisible()) languagetexts::ShownTextFaults(language, t, faults);
                    return false;
                });
            for (const Shown& s : opened)
                if (KitThing* t = Alive(s)) languagetexts::ShownTextFaults(language, t, faults);
            cut = languagetexts::CutTexts(language, [](KitThing* thing) {
                bool alive = false;
                Walk(KitThing::Presentation()->first, [&](KitThing* t) { return alive = t == thing; });
                return alive;
            });
        });
        if (paths)
            for (const Target& t : *paths)
                for (const std::string& step : t.path)
                    if (step != kAppMenuTitle)
                        if (const std::string f = languagetexts::Fault(language, step);
                            !f.empty() && !languagetexts::IsSpared(step) &&
                            std::find(faults.begin(), faults.end(), f) == faults.end())
                            faults.push_back(f);
        std::string text, drawn;
        for (const std::string& f : faults) text += (text.empty() ? "" : "; ") + f;
        for (const std::string& f : cut) drawn += (drawn.empty() ? "" : "; ") + f;
        note(name, "TextInTheLanguage", text);
        note(name, "DrawnTextInsideItsPlace", drawn);
    }

    std::unique_ptr<host_test::DialogDriver> driver;
    std::string icon, appName;
    int app = 0;
    std::vector<Finding> findings;
    std::vector<std::string> missingTitles;
    std::set<unsigned> describedNumbers;  // of the active window's menu description
    std::set<std::string> menusLookedAt;
    std::string activeKind;
    int modeNow = 0;
    int drawingTaps = 0;
    bool entryGreyed = false;  // the last target not tapped was greyed
    bool tappedASetting = false;  // the last entry tapped is a tick or a choice
    std::vector<Target> walkTargets;  // every target the walk found
    const WindowToWalk* walked = nullptr;  // the window walked, when not the first
    std::string firstKind, windowKind;
    size_t stepsToWindow = 0;              // the steps of the way that bring the window
    QImage beforeLastChange;               // the screen before what prepare() did last
    std::vector<Target> confirmable;       // the targets that opened a dialog with an OK
    Pass pass = Pass::First;
};

} // namespace application_walker_test
