// The application walker: every application of the launcher, opened by a
// tap on its icon in each window mode it offers, with the keypad shown and
// hidden, and every entry of its menu bar (read from the window's own menu
// description, so a new entry is walked without a change here) and every
// toolbar button tapped where the screen shows it. After each tap a set of
// small checks looks at what a user would see; each failure names the
// application, the window mode, the entry and the check.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/walker/TraceReadout.h"
#include "host/walker/WalkerBase.h"
#include "toolkit/kit/KitString.h"

namespace application_walker_test {

class ApplicationWalker : public WalkerBase {
protected:
    void walkOne(const Target& t, bool digitEditor, bool* openedSomething) {
        const std::string name = t.Name();

        SCOPED_TRACE(name);
        // What the user does first, in English: the walks in the other
        // languages look at the texts alone.
        const Need* need = GetParam().language == 1 ? NeedOf(icon, walked ? walked->name : "", name) : nullptr;
        beforeLastChange = QImage();
        if (need) {
            ASSERT_NO_FATAL_FAILURE(prepare(need->before, t));
        }
        if (walked && walked->mode) {
            ASSERT_NO_FATAL_FAILURE(enterWindow());
        }
        // The readout the trace shows before the tap is the traced function.
        if (const tracereadout::Traced* traced = walked ? tracereadout::TracedOf(icon, walked->name) : nullptr;
            traced && pass == Pass::First && GetParam().language == 1) {
            std::string fault;
            Parked([&] { fault = tracereadout::Fault(*traced); });
            note(name, "TraceReadoutIsTheFunction", fault);
            Parked([&] { fault = tracereadout::OverTheAxes(false); });
            note(name, "ReadoutClearOfTheAxes", fault);
            Parked([&] { fault = tracereadout::OverTheAxes(true); });
            note(name, "UpperReadoutClearOfTheAxes", fault);
        }
        const Promise* promise = GetParam().language == 1 ? PromiseOf(icon, name) : nullptr;
        const EffectReading promisedBefore = promise ? readEffect() : EffectReading();
        const QImage menuBefore = need && need->showsAt == ShowsAt::ItsMenu ? itsMenuShown(t) : QImage();
        const QImage before = settledScreen();
        const datashown::Data dataBefore = readData();
        const std::vector<Shown> base = TopLevel();
        const size_t desktopBefore = driver->seen.size();
        const KitRect caretBefore = CaretRect();
        const bool keypadBefore = KeypadOn();
        entryGreyed = false;
        tappedASetting = false;
        if (GetParam().language != 1) languagetexts::Listen();
        if (!tapTarget(t, need && need->showsAt == ShowsAt::UntilBroken)) {
            // What the fixture and the walk's own steps before the entry
            // (kNeeds) give it, the entry acts on: greyed, it is never
            // looked at, unless a row of the exceptions says why.
            if (entryGreyed && pass == Pass::First)
                note(name, "EntryEnabledForTheWalk", "the entry is greyed: nothing of it is looked at");
            return;
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled(); })) << name;
        QImage after = settledScreen();
        std::vector<Shown> opened = Opened(base);
        note(name, "NoExceptionShown", NoExceptionShown());
        if (opened.empty()) lookAtTheLanguage(name, {});
        // A drawing tool shows itself at the next tap on the drawing, a
        // tick when its menu opens again.
        QImage seenBefore = before, seenAfter = after;
        const bool unchanged = opened.empty() && driver->seen.size() == desktopBefore && KeypadOn() == keypadBefore &&
                               Difference(before, after).IsEmpty();
        if (unchanged && need && need->showsAt == ShowsAt::NextTapOnDrawing) {
            ASSERT_NO_FATAL_FAILURE(tapDrawing());
            seenAfter = after = settledScreen();
            opened = Opened(base);
        } else if (unchanged && need && need->showsAt == ShowsAt::WhileItRuns) {
            WaitWithEvents([&] { return settled() && !Difference(before, lcd()).IsEmpty(); }, 3000);
            seenAfter = after = lcd();
        } else if (unchanged && need && need->showsAt == ShowsAt::ItsMenu) {
            seenBefore = menuBefore;
            seenAfter = itsMenuShown(t);
        }
        const std::string unchangedNote =
            TapChangedSomething(seenBefore, seenAfter, !opened.empty(),
                                static_cast<int>(driver->seen.size() - desktopBefore), KeypadOn() != keypadBefore);
        if (!unchangedNote.empty()) saveShots(name, seenBefore, seenAfter);
        note(name, "TapChangedSomething", unchangedNote);
        // What the label promises, where the entry acts at once (behind a
        // dialog it acts once the dialog is confirmed).
        if (promise && opened.empty() && pass == Pass::First) {
            if (promise->effect == Effect::UndoRedo) {
                if (ActiveKind() == activeKind) note(name, "EntryDoesWhatItsLabelSays", undoneAndRedone(t, before, after));
            } else if (promise->effect != Effect::Draw || ActiveKind() != activeKind) {
                // A draw brings the graph window in front.
                note(name, "EntryDoesWhatItsLabelSays", Verdict(promise->effect, promisedBefore, readEffect()));
            }
        }
        if (appTableState().OpenedApp != app || ActiveKind() != activeKind) {
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
            return;
        }
        // The keypad is the walk's own setting: an entry that toggles it
        // did its job, and the keypad goes back as the walk had it.
        const bool onlyTheKeypad = std::all_of(opened.begin(), opened.end(), [](const Shown& s) {
            return s.kind.find("Keypad") != std::string::npos;
        });
        if (KeypadOn() != keypadBefore && onlyTheKeypad) {
            ASSERT_NO_FATAL_FAILURE(setKeypad(keypadBefore));
            return;
        }
        *openedSomething = !opened.empty() || driver->seen.size() > desktopBefore;
        if (!opened.empty()) {
            // A part may be drawn a moment after its dialog opened (a
            // loaded machine draws late): read again until it shows.
            std::string cut;
            WaitWithEvents(
                [&] {
                    if (!settled()) return false;
                    cut = DialogTextsInsideTheirBoxes(opened, lcd());
                    return cut.empty();
                },
                1000);
            if (cut.empty()) cut = FocusedFieldShowsItsCaret(opened, [] { return lcd(); });
            note(name, "DialogTextsInsideTheirBoxes", cut);
            std::string frameless;
            WaitWithEvents(
                [&] {
                    if (!settled()) return false;
                    frameless = FieldsShowTheirFrames(opened, lcd());
                    return frameless.empty();
                },
                1000);
            note(name, "FieldShowsItsFrame", frameless);
            note(name, "NoTextWiderThanItsPlace", NoTextWiderThanItsPlace(opened));
            note(name, "NoTextTallerOrUndrawable", NoTextTallerOrUndrawable(opened));
            lookAtTheLanguage(name, opened);
            if (pass == Pass::First && std::any_of(opened.begin(), opened.end(), [](const Shown& s) {
                    KitPoint ok;
                    return OkOf(s, &ok);
                }))
                confirmable.push_back(t);
            ASSERT_NO_FATAL_FAILURE(closeOpened(opened, name));
            // The whole screen is as before the tap, but for the caret's
            // own place (it may blink, or stand where the Esc put it).
            KitRect diff;
            const std::vector<KitRect> carets = {caretBefore, CaretRect()};
            const bool restored = GetParam().language != 1 || WaitWithEvents(
                [&] {
                    if (!settled()) return false;
                    diff = DifferenceOutside(before, lcd(), carets);
                    return diff.IsEmpty();
                },
                600);
            if (!restored) {
                ASSERT_NO_FATAL_FAILURE(screenAfterCancel(name, before, diff, carets));
            }
            // Whatever the screen shows, a cancelled window leaves the
            // user's data as it was (an entry whose job changes the screen
            // is spared the screen's check, not this one).
            if (GetParam().language == 1)
                note(name, "CancelKeepsTheData",
                     datashown::Changed(dataBefore, readData(), !ScreenChangedOnCancel(icon, walked ? walked->name : "", name)));
            if (KeypadOn() != keypadBefore) {
                note(name, "KeypadAsTheUserLeftIt",
                     std::string("the keypad is ") + (keypadBefore ? "gone" : "shown") + " once the window closed");
                ASSERT_NO_FATAL_FAILURE(setKeypad(keypadBefore));
            }
        }
        if (appTableState().OpenedApp != app || ActiveKind() != activeKind) {
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
            return;
        }
        // Keys may be lost after any entry or button: a tick, a choice, a
        // command as well as a window closed.
        if (digitEditor && GetParam().language == 1) note(name, "DigitReachesEditor", digitReachesEditor());
        // A setting is drawn the same after the user leaves and comes back,
        // each one as it is made (the fixed window's first pass: the walk's
        // end looks at the others once).
        if (tappedASetting && pass == Pass::First && GetParam().mode == 0 && GetParam().language == 1) {
            ASSERT_NO_FATAL_FAILURE(settingDrawnSameAfterReopen("after " + name + ", leaving and opening again"));
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
        }
    }

    // The screen a cancelled entry left differs from the one before the
    // tap. No pixel of the closed window may stay: what Esc left is held
    // against the same screen drawn afresh. That it equals the screen
    // drawn afresh does not excuse the change, unless the entry's job is to
    // change the screen (it ends the edit of a line, takes the drawing back
    // to the pointer: kScreenChangers); else a cancel changed what the user
    // had, or the screen before the tap was stale.
    void screenAfterCancel(const std::string& name, const QImage& before, const KitRect& diff,
                           const std::vector<KitRect>& carets) {
        const char* job = ScreenChangedOnCancel(icon, walked ? walked->name : "", name);
        const QImage afterEsc = lcd();
        KitRect old;
        if (!shownAsDrawnAfresh(carets, &old)) {
            saveShots(name, before, afterEsc);
            note(name, "EscClosesAndRestoresScreen",
                 "the screen differs from before the tap in " + RectText(diff) + " and from the screen drawn afresh in " +
                     RectText(old) + (job ? std::string(" (the entry ") + job + ")" : std::string()));
            return;
        }
        if (job) return;
        saveShots(name, before, afterEsc);
        note(name, "ScreenAsBeforeTheTap",
             "the screen differs from before the tap in " + RectText(diff) + ", and is as drawn afresh");
    }

    // WALK_SHOTS=folder keeps the two screens of a finding as pictures,
    // to look at what differs.
    void saveShots(const std::string& entry, const QImage& before, const QImage& after) const {
        const QString folder = qEnvironmentVariable("WALK_SHOTS");
        if (folder.isEmpty()) return;
        QString stem = QString::fromStdString(icon + "_" + ModeName(modeNow) + "_" + entry);
        for (QChar& c : stem)
            if (!c.isLetterOrNumber()) c = '_';
        before.save(folder + "/" + stem + "_before.png");
        after.save(folder + "/" + stem + "_after.png");
    }

    // ---- dialogs confirmed

    // Where an opened window shows its OK (or Yes, the same button's id);
    // false when it shows none.
    static bool OkOf(const Shown& s, KitPoint* at) {
        bool found = false;
        Parked([&] {
            KitThing* w = Alive(s);
            if (!w || !w->IsVisible() || dynamic_cast<KitMenu*>(w)) return;
            Walk(w->first, [&](KitThing* c) {
                if (c->IsVisible() && c->id == 1002 && dynamic_cast<KitButton*>(c) && static_cast<KitButton*>(c)->IsEnabled()) {
                    *at = widgetprobe::Centre(c);
                    found = true;
                }
                return found;
            });
        });
        return found;
    }

    // The entry tapped again and its dialog confirmed with OK on its
    // defaults (or on what the entry's need typed first), and each dialog
    // the OK brings after it, as a user goes through them; then what the
    // label promised. What stays open at the end (a result, an error box
    // the defaults call for) is closed as the first walk closes a window.
    void confirmOne(const Target& t, bool digitEditor) {
        const std::string name = t.Name();
        SCOPED_TRACE(name + " (confirmed)");
        if (const Need* need = NeedOf(icon, walked ? walked->name : "", name)) {
            ASSERT_NO_FATAL_FAILURE(prepare(need->before, t));
        }
        if (walked && walked->mode) {
            ASSERT_NO_FATAL_FAILURE(enterWindow());
        }
        const Promise* promise = PromiseOf(icon, name);
        const EffectReading promisedBefore = promise ? readEffect() : EffectReading();
        const std::vector<Shown> base = TopLevel();
        if (!tapTarget(t)) return;
        settledScreen();
        ASSERT_NO_FATAL_FAILURE(typeText(DialogValuesOf(icon, name)));
        std::set<Shown> seen;
        bool confirmed = false;
        const DialogValues* values = DialogValuesRow(icon, name);
        QImage typed;     // the first dialog as OK took it
        KitRect typedAt;  // and its place
        for (int round = 0; round < 6; ++round) {
            const std::vector<Shown> opened = Opened(base);
            const auto withOk = std::find_if(opened.begin(), opened.end(), [&](const Shown& s) {
                KitPoint ok;
                return !seen.count(s) && OkOf(s, &ok);
            });
            if (withOk == opened.end()) break;
            const Shown dialog = *withOk;
            KitPoint ok;
            OkOf(dialog, &ok);
            const QImage beforeOk = settledScreen();
            if (round == 0) {
                typed = beforeOk;
                typedAt = RectOfShown(dialog);
            }
            const size_t desktopBefore = driver->seen.size();
            ASSERT_NO_FATAL_FAILURE(tap(ok));
            const QImage afterOk = settledScreen();
            confirmed = true;
            seen.insert(dialog);
            note(name, "NoExceptionShown", NoExceptionShown());
            // What the OK confirmed left the application (a reset, another
            // language: the launcher shows).
            if (appTableState().OpenedApp != app) {
                ASSERT_NO_FATAL_FAILURE(backInTheApplication());
                return;
            }
            // A dialog may stay under the box that says what is wrong
            // with its values, or show the next question in its place: an
            // OK that leaves the screen as it was is the fault.
            if (StillShown(dialog) && OnlyACaret(Difference(beforeOk, afterOk)) && driver->seen.size() == desktopBefore) {
                note(name, "OkClosesTheDialog", dialog.kind + " stays as it was after OK and says nothing");
                saveShots(name, beforeOk, afterOk);
            }
        }
        const std::vector<Shown> left = Opened(base);
        if (!left.empty()) {
            ASSERT_NO_FATAL_FAILURE(closeOpened(left, name));
        }
        // A draw that answered with an error box (no data for it) leaves
        // the window in front: nothing was to be drawn.
        if (confirmed && promise && (promise->effect != Effect::Draw || ActiveKind() != activeKind))
            note(name, "EntryDoesWhatItsLabelSays", Verdict(promise->effect, promisedBefore, readEffect()));
        if (appTableState().OpenedApp != app || ActiveKind() != activeKind) {
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
            return;
        }
        if (confirmed && digitEditor) note(name, "DigitReachesEditor", digitReachesEditor());
        if (confirmed && values && values->kept && !typedAt.IsEmpty()) {
            ASSERT_NO_FATAL_FAILURE(reopenedAsConfirmed(t, typed, typedAt));
        }
    }

    static KitRect RectOfShown(const Shown& s) {
        KitRect r;
        Parked([&] {
            if (KitThing* w = Alive(s)) r = w->fullRect;
        });
        return r;
    }

    // The dialog opened again shows what OK took, as the user typed it.
    void reopenedAsConfirmed(const Target& t, const QImage& typed, const KitRect& at) {
        const std::vector<Shown> base = TopLevel();
        if (!tapTarget(t)) return;
        settledScreen();
        const std::vector<Shown> opened = Opened(base);
        // The field opens with its text marked, where the user's typing
        // left the caret after it: a step right takes the mark away.
        if (!opened.empty()) press(Qt::Key_Right, "");
        const QImage again = settledScreen();
        const KitRect diff = DifferenceInside(typed, again, at);
        if (opened.empty())
            note(t.Name(), "OkKeepsWhatWasTyped", "the dialog does not open again");
        else if (!OnlyACaret(diff) && (saveShots(t.Name() + "_kept", typed, again), true))
            note(t.Name(), "OkKeepsWhatWasTyped",
                 "opened again after OK, the dialog differs from what was typed in " + RectText(diff));
        if (!opened.empty()) {
            ASSERT_NO_FATAL_FAILURE(closeOpened(opened, t.Name()));
        }
        if (appTableState().OpenedApp != app || ActiveKind() != activeKind) {
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
        }
    }

    // ---- what an entry's label promises (see EffectOracle)

    static datashown::Data readData() {
        datashown::Data d;
        Parked([&] { d = datashown::Read(); });
        return d;
    }

    EffectReading readEffect() {
        EffectReading r;
        const QImage screen = settledScreen();
        std::vector<std::string> texts;
        Parked([&] {
            r.spans = viewspans::Read();
            r.listShown = listplace::ShownColumn(&texts);
            if (r.listShown) r.listLine = listplace::Read().line;
            r.data = datashown::Read();
            // Behind the first window (a chart) the entries act on what it
            // shows, not on the sheet's cells.
            if (walked) r.data.sheet = datashown::SheetColumn();
            KitPresentationManager* pm = KitThing::Presentation();
            if (auto* math = pm ? dynamic_cast<MathWindowQD*>(pm->inputThing) : nullptr; math && math->IsVisible()) {
                r.editorFound = true;
                r.editorText = math->GetRawText_Nonselect().Text();
            } else if (auto* line = pm ? dynamic_cast<KitString*>(pm->inputThing) : nullptr; line && line->IsVisible()) {
                // A one-line field (the financial pages' values).
                r.editorFound = true;
                r.editorText = line->GetText() ? line->GetText() : "";
            }
        });
        for (const std::string& text : texts) {
            double value = 0;
            if (CellNumber(text, &value)) r.list.push_back(value);
            else r.listReadable = false;
        }
        const KitRect d = DrawingRect();
        r.colouredPixels = ColouredPixels(screen, QRect(d.left, d.top, d.right - d.left + 1, d.bottom - d.top + 1));
        return r;
    }

    // The screen outside the user's place (the caret, a marked text) as
    // want shows it.
    bool sameOutsideThePlace(const QImage& want, KitRect* diff) {
        settledScreen();
        return WaitWithEvents(
            [&] {
                if (!settled()) return false;
                std::vector<KitRect> spared;
                Parked([&] { spared = viewstate::PlaceRects(); });
                *diff = DifferenceOutside(want, lcd(), spared);
                return OnlyACaret(*diff);
            },
            600);
    }

    // Undo/Redo tapped once shows the screen from before what the walk
    // did last, tapped again the screen from after it.
    std::string undoneAndRedone(const Target& t, const QImage& changed, const QImage& undone) {
        KitRect diff;
        std::string out;
        if (!beforeLastChange.isNull() && !OnlyACaret(Difference(beforeLastChange, undone)) &&
            !sameOutsideThePlace(beforeLastChange, &diff))
            out = "the screen after Undo differs from the one before the last change in " + RectText(diff);
        if (!tapTarget(t)) return out;
        if (!sameOutsideThePlace(changed, &diff))
            out += (out.empty() ? "" : "; ") + std::string("the screen after Redo differs from the one after the change in ") +
                   RectText(diff);
        return out;
    }

    // Whether the screen shown equals the same screen drawn afresh,
    // outside the editors spared and a caret's blink: no pixel a closed
    // window left stays.
    bool shownAsDrawnAfresh(const std::vector<KitRect>& editors, KitRect* diff) {
        const QImage shown = settledScreen();
        if (!DrawAfresh()) return false;
        return WaitWithEvents(
            [&] {
                if (!settled()) return false;
                *diff = DifferenceOutside(shown, lcd(), editors);
                return diff->IsEmpty();
            },
            600);
    }

    // A 7 typed changes the screen, Backspace takes it back. The screen
    // before the 7 is no measure of the Backspace: the first edit may clear
    // what the entry showed (marks, answers, a line's tick). So the
    // Backspace changes the screen, a 7 typed then shows as the first did,
    // and a second Backspace takes that back too; where the edit changes
    // more (a tick the 7 leaves and the Backspace takes), the focused editor
    // alone is compared.
    std::string digitReachesEditor() {
        const QImage before = settledScreen();
        press(Qt::Key_7, "7");
        const QImage typed = settledScreen();
        if (OnlyACaret(Difference(before, typed))) return "a 7 typed does not show";
        KitRect editor = FocusedRect();
        press(Qt::Key_Backspace, "\b");
        const QImage erased = settledScreen();
        const KitRect after = FocusedRect();
        if (editor.IsEmpty()) editor = after;
        else if (!after.IsEmpty()) editor |= after;  // a line shrinks with its text
        if (OnlyACaret(Difference(typed, erased))) return "Backspace does not take the 7 back";
        press(Qt::Key_7, "7");
        KitRect diff;
        if (!screenOrEditorReturnsTo(typed, editor, &diff))
            return "a 7 typed after the Backspace shows otherwise: " + RectText(diff);
        press(Qt::Key_Backspace, "\b");
        if (!screenOrEditorReturnsTo(erased, editor, &diff))
            return "Backspace does not take the second 7 back: " + RectText(diff);
        leaveTheEdit(before);
        return "";
    }

    // The 7 and its Backspace may leave an edit open (a cell's entry line,
    // a graph line in its linear form), which greys entries and which the
    // next entry would end: Esc takes it back as a user does, so that the
    // walk goes on from what the entry left.
    void leaveTheEdit(const QImage& beforeTheDigit) {
        if (OnlyACaret(Difference(beforeTheDigit, settledScreen()))) return;
        press(Qt::Key_Escape, "");
        settledScreen();
    }

    // What the walk's entries set is drawn the same after the user leaves
    // the application and opens it again. The user's place is no setting:
    // an entry left unfinished (a cell's edit line, which the walk's
    // entries fill) is taken back with Esc before leaving, as often as it
    // changes the screen (the list editor's first Esc gives the line back
    // its text, the second ends the edit); the marks of the user's place
    // (the caret, a marked text, a line slid sideways: viewstate) are not
    // compared, as an application opens at its own place.
    void settingDrawnSameAfterReopen(const std::string& what = "leaving and opening again") {
        QImage before = settledScreen();
        for (int i = 0; i < 3; ++i) {
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_Escape, ""));
            const QImage now = settledScreen();
            const bool changed = !OnlyACaret(Difference(before, now));
            before = now;
            if (!changed) break;
        }
        // The setting as the windows hold it, drawn afresh: pixels a window
        // left stale are the restore checks' findings, not a lost setting.
        if (DrawAfresh()) before = settledScreen();
        std::vector<KitRect> places;
        Parked([&] { places = viewstate::PlaceRects(); });
        ASSERT_NO_FATAL_FAILURE(reopen());
        settledScreen();
        KitRect diff;
        const bool same = WaitWithEvents(
            [&] {
                if (!settled()) return false;
                std::vector<KitRect> spared = places;
                Parked([&] {
                    for (const KitRect& r : viewstate::PlaceRects()) spared.push_back(r);
                });
                diff = DifferenceOutside(before, lcd(), spared);
                return OnlyACaret(diff);
            },
            600);
        if (!same) {
            note(what, "SettingDrawnSameAfterReopen", "the screen differs in " + RectText(diff));
            saveShots(what, before, lcd());
        }
    }

    // Whether a digit typed shows in an editor. A window that typing opens
    // (the table's Enter Value) is no editor of the window walked: it is
    // closed again.
    bool probeDigitEditor() {
        const QImage before = settledScreen();
        const std::vector<Shown> base = TopLevel();
        press(Qt::Key_7, "7");
        const bool shows = !OnlyACaret(Difference(before, settledScreen()));
        if (const std::vector<Shown> opened = Opened(base); !opened.empty()) {
            for (int i = 0; i < 3 && std::any_of(opened.begin(), opened.end(), StillShown); ++i)
                press(Qt::Key_Escape, "");
            return false;
        }
        if (shows) {
            press(Qt::Key_Backspace, "\b");
            leaveTheEdit(before);
        }
        return shows;
    }

    void walkApplication() {
        ASSERT_TRUE(resolveApp());
        ASSERT_NO_FATAL_FAILURE(start());
        if (GetParam().language != 1) languagetexts::Listen();
        if (!openApp()) {
            // Only the sideways window may refuse an application.
            ASSERT_EQ(GetParam().mode, 2) << appName << " does not open from its icon";
            GTEST_SKIP() << icon << " is not offered in the landscape window";
        }
        modeNow = GetParam().mode;
        ASSERT_NO_FATAL_FAILURE(setKeypad(GetParam().keypad));
        ASSERT_NO_FATAL_FAILURE(typeText(FixtureKeys(icon)));
        if (GetParam().window > 0) {
            walked = WindowsOf(icon)[static_cast<size_t>(GetParam().window - 1)];
            firstKind = ActiveKind();
            for (const WayStep& step : walked->data) ASSERT_NO_FATAL_FAILURE(takeStep(step));
            ASSERT_NO_FATAL_FAILURE(enterWindow());
            // A Draw on the way into the window draws the fixture's data: in
            // the walk of the first window the entries before it leave the
            // line unticked or of another type, and the Draw shows an error.
            if (GetParam().language == 1 && !walked->way.empty() && walked->way.back().kind == WayStep::Button)
                if (const Promise* p = PromiseOf(icon, "toolbar button " + std::to_string(walked->way.back().button));
                    p && p->effect == Effect::Draw)
                    note("the way into the window", "EntryDoesWhatItsLabelSays", Drew(readEffect()));
        }
        const bool digitEditor = probeDigitEditor();
        activeKind = ActiveKind();
        const std::vector<Target> all = targets();
        walkTargets = all;
        EXPECT_FALSE(all.empty()) << appName << " shows no menu entry and no toolbar button";
        for (const std::string& title : missingTitles)
            note(title, "EntryShownWhereDescribed", "the window describes it, the bar does not show it");
        note("the menu bar", "EveryEntryStillInItsMenu", EntriesGone(icon, activeKind, describedNumbers));
        if (GetParam().language != 1) lookAtTheLanguage("the application as it opens", {}, &all);
        std::vector<Target> opening;
        // WALK_ENTRIES=text walks only the entries whose name holds it, or
        // one of text|text (to look at one finding again).
        const std::string only = qEnvironmentVariable("WALK_ENTRIES").toStdString();
        for (size_t i = 0; i < all.size(); ++i) {
            if (static_cast<int>(i % GetParam().parts) != GetParam().part) continue;
            if (!only.empty() && !NameHoldsOneOf(all[i].Name(), only)) continue;
            bool opened = false;
            ASSERT_NO_FATAL_FAILURE(walkOne(all[i], digitEditor, &opened));
            if (opened) opening.push_back(all[i]);
        }
        // A mode (a trace) is no setting kept over a reopen: the settings
        // of its window are looked at in that window's walk. A window that
        // comes back empty is drawn anew.
        if (GetParam().part == 0 && !(walked && (walked->mode || walked->emptyAfterReopen))) {
            ASSERT_NO_FATAL_FAILURE(settingDrawnSameAfterReopen());
        }
        // The other passes look again where a window or popup opened: there
        // the keypad changes the layout, and state left by the first time
        // shows.
        if (GetParam().language == 1) {
            bool ignored = false;
            pass = Pass::Keypad;
            ASSERT_NO_FATAL_FAILURE(setKeypad(true));
            for (const Target& t : opening) ASSERT_NO_FATAL_FAILURE(walkOne(t, digitEditor, &ignored));
            ASSERT_NO_FATAL_FAILURE(setKeypad(false));
        }
        // Once per application: from the fixed window, what state hides.
        if (GetParam().language == 1 && GetParam().mode == 0) {
            bool ignored = false;
            pass = Pass::Again;
            for (const Target& t : opening) ASSERT_NO_FATAL_FAILURE(walkOne(t, digitEditor, &ignored));
            pass = Pass::Switched;
            const bool toResizable = GetParam().mode != 1;
            ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(toResizable ? "ctxResizableMode" : "ctxFixedMode",
                                                            toResizable ? "Resizable" : "Fixed"));
            modeNow = toResizable ? 1 : 0;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == app; }))
                << appName << " is not open after the switch";
            activeKind = ActiveKind();
            for (const Target& t : opening) ASSERT_NO_FATAL_FAILURE(walkOne(t, digitEditor, &ignored));
        }
        // Each dialog of the walk again, confirmed with OK: last, as what
        // it confirms (a Clear All) leaves the other passes nothing to do.
        // In the walk's own window mode: the switched pass leaves the
        // fixed walk in the resizable window, and the fixed window's
        // dialogs would be confirmed nowhere.
        if (GetParam().language == 1) {
            if (modeNow != GetParam().mode) {
                pass = Pass::Switched;
                ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
                modeNow = GetParam().mode;
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == app; }))
                    << appName << " is not open after the switch back";
                activeKind = ActiveKind();
            }
            pass = Pass::Confirmed;
            for (const Target& t : confirmable) ASSERT_NO_FATAL_FAILURE(confirmOne(t, digitEditor));
        }
        // Every finding is listed; those of the binding checks fail the walk.
        std::string binding, reported;
        int bindingCount = 0;
        for (const Finding& f : findings) {
            const std::string line = "\n  " + f.app + " (" + f.mode + ") " + f.entry + ": " + f.check + ": " + f.detail;
            const bool binds = Binds(f.check);
            (binds ? binding : reported) += line;
            bindingCount += binds;
        }
        if (!reported.empty())
            std::printf("%zu findings of the reported checks:%s\n", findings.size() - bindingCount, reported.c_str());
        EXPECT_EQ(bindingCount, 0) << "findings in " << all.size() << " targets:" << binding;
    }

    // ---- the pass with the user's variables holding values (kStoredValues)

    // Main memory's variables given the pass's values, as a user leaves
    // them after storing into them in Main.
    static bool storeValues() {
        return Parked([] {
            for (const StoredValue& v : kStoredValues) {
                obcd value{};
                if (ExecuteToOBCD(v.value, value, 1) != 0) continue;
                BMCSDeleteVariable("main", v.name);
                BMCSCreateVariable("main", v.name, MCS_TYPE_REAL, sizeof value, &value);
            }
        });
    }

    // The application opened in the fixed window with its fixture typed,
    // then every target tapped in turn: the screen each shows once it has
    // drawn, after which what it opened is closed. The targets go into
    // *walked on the first run; a later run taps those.
    void screensOfTheTargets(bool stored, std::vector<Target>* walked, std::vector<KitPoint>* tabs,
                             std::vector<QImage>* screens) {
        ASSERT_NO_FATAL_FAILURE(start());
        if (stored) {
            ASSERT_TRUE(storeValues());
        }
        ASSERT_TRUE(openApp()) << appName << " does not open from its icon";
        modeNow = GetParam().mode;
        ASSERT_NO_FATAL_FAILURE(setKeypad(false));
        ASSERT_NO_FATAL_FAILURE(typeText(FixtureKeys(icon)));
        activeKind = ActiveKind();
        screens->push_back(settledScreen());
        if (walked->empty()) *walked = targets();
        walkTargets = *walked;
        for (const Target& t : *walked) {
            SCOPED_TRACE(t.Name());
            const std::vector<Shown> base = TopLevel();
            if (!tapTarget(t)) {
                screens->push_back(QImage());
                continue;
            }
            screens->push_back(settledScreen());
            const std::vector<Shown> opened = Opened(base);
            if (!opened.empty()) {
                ASSERT_NO_FATAL_FAILURE(closeOpened(opened, t.Name()));
            }
            ASSERT_NO_FATAL_FAILURE(closeMenus());
            ASSERT_NO_FATAL_FAILURE(backInTheApplication());
        }
        // The other pages of a notebook (the tangent, derivative and trace
        // tabs) show the numbers worked out from the fixture's function.
        if (tabs->empty()) *tabs = NotebookTabs();
        for (const KitPoint& at : *tabs) {
            ASSERT_NO_FATAL_FAILURE(tap(at));
            screens->push_back(settledScreen());
        }
    }

    // The centres of the tabs a notebook of the frame shows, the page in
    // front first among them left out.
    static std::vector<KitPoint> NotebookTabs() {
        std::vector<KitPoint> out;
        Parked([&] {
            auto* frame = widgetprobe::FindThing<QDMainFrame>();
            if (!frame) return;
            Walk(frame->first, [&](KitThing* t) {
                auto* book = dynamic_cast<KitNotebook*>(t);
                if (!book || !t->IsVisible() || book->tabWidth <= 0) return false;
                for (int i = book->firstVisibleTab; i < book->pageCount; ++i) {
                    const short left = static_cast<short>(book->fullRect.left + (i - book->firstVisibleTab) * book->tabWidth);
                    if (left + book->tabWidth - 1 > book->fullRect.right) break;
                    if (i == book->currentPage) continue;
                    out.push_back(KitPoint(static_cast<short>(left + book->tabWidth / 2),
                                           static_cast<short>(book->fullRect.top + 7)));
                }
                return true;
            });
        });
        return out;
    }

    // Every screen of the walk is the same whether or not the user's
    // variables hold values.
    void storedValuesChangeNoNumber() {
        ASSERT_TRUE(resolveApp());
        std::vector<Target> walked;
        std::vector<KitPoint> tabs;
        std::vector<QImage> clean, withValues;
        ASSERT_NO_FATAL_FAILURE(screensOfTheTargets(false, &walked, &tabs, &clean));
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(screensOfTheTargets(true, &walked, &tabs, &withValues));
        ASSERT_EQ(clean.size(), withValues.size());
        // The busy mark at the status bar's right end turns with the clock:
        // its place is spared.
        const int w = clean.front().width(), h = clean.front().height();
        const KitRect statusBar(static_cast<short>(w - 50), static_cast<short>(h - 24), static_cast<short>(w - 1),
                                static_cast<short>(h - 1));
        std::string found;
        for (size_t i = 0; i < clean.size(); ++i) {
            const std::string name = i == 0                ? "the fixture typed"
                                     : i <= walked.size() ? walked[i - 1].Name()
                                                          : "tab " + std::to_string(i - walked.size()) + " of the notebook";
            if (i > 0 && StoredValueExcepted(icon, name)) continue;
            if (clean[i].isNull() != withValues[i].isNull()) {
                found += "\n  " + appName + " " + name + ": " + (clean[i].isNull() ? "greyed" : "shown") +
                         " without the stored values, " + (withValues[i].isNull() ? "greyed" : "shown") + " with them";
                continue;
            }
            if (clean[i].isNull()) continue;
            const KitRect diff = DifferenceOutside(clean[i], withValues[i], {statusBar});
            if (!OnlyACaret(diff))
                found += "\n  " + appName + " " + name + ": the screen differs in " + RectText(diff);
        }
        std::printf("%s: %zu targets and %zu tabs compared with and without stored values\n", appName.c_str(), walked.size(),
                    tabs.size());
        EXPECT_TRUE(found.empty()) << "with x, y, t, theta, a, b and n stored:" << found;
    }
};


TEST_P(ApplicationWalker, EveryEntryAndButtonDoesWhatAUserSees) { walkApplication(); }

// The applications with the most entries are walked in parts, each a
// program start of its own, so that the shares of the test command stay
// short.
int PartsOf(const std::string& icon) {
    if (icon == "RUNCAS") return 4;
    if (icon == "EZET" || icon == "STAT" || icon == "SHEET") return 2;
    return 1;
}

// The test command shares the walks between its two builds (QD_WALK_SHARE
// "1/3" in one, "2-3/3" in the other: of each three walks in turn, the
// first, or the second and third): every walk runs once, in one build or
// the other. Without the setting every walk runs.
std::vector<Param> OwnShare(const std::vector<Param>& all) {
    int first = 1, last = 1, shares = 1;
    const char* s = std::getenv("QD_WALK_SHARE");
    if (!s) return all;
    if (std::sscanf(s, "%d-%d/%d", &first, &last, &shares) != 3) {
        if (std::sscanf(s, "%d/%d", &first, &shares) != 2) return all;
        last = first;
    }
    if (shares < 1 || first < 1 || last < first || last > shares) return all;
    std::vector<Param> out;
    for (size_t i = 0; i < all.size(); ++i)
        if (const int share = static_cast<int>(i % shares) + 1; share >= first && share <= last) out.push_back(all[i]);
    return out;
}

std::vector<Param> WalkParams() {
    std::vector<Param> out;
    for (int i = 0; i < kAppCount - 1; ++i) {
        const int parts = PartsOf(IconTables()[i].shortName);
        for (int mode : {0, 1, 2})
            for (int part = 0; part < parts; ++part) out.push_back({i, mode, part, parts});
        // Every language once, with the keypad shown or hidden turn by turn
        // over the applications: German and Finnish, the longest words, in
        // the narrow fixed window; French and Spanish in the fixed and the
        // resizable window, and Main (the one application the landscape
        // window offers) in it in French.
        const int languages[] = {0, 4, 3, 2};
        const bool main = std::string(IconTables()[i].shortName) == "RUNCAS";
        for (int k = 0; k < 4; ++k) {
            const int turn = i + k;
            const int mode = k < 2 ? 0 : main && languages[k] == 3 ? 2 : turn % 2;
            for (int part = 0; part < parts; ++part)
                out.push_back({i, mode, part, parts, languages[k], (turn / 3 + k) % 2 == 1});
        }
        // The application's other windows, each a program start of its own.
        const size_t windows = WindowsOf(IconTables()[i].shortName).size();
        for (size_t w = 1; w <= windows; ++w)
            for (int mode : {0, 1, 2}) out.push_back({i, mode, 0, 1, 1, false, static_cast<int>(w)});
    }
    return OwnShare(out);
}

INSTANTIATE_TEST_SUITE_P(Applications, ApplicationWalker, ::testing::ValuesIn(WalkParams()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             std::string name = std::string(IconTables()[info.param.tableIndex].shortName) + "_" +
                                                ModeName(info.param.mode);
                             if (info.param.language != 1) name += std::string("_") + LanguageName(info.param.language);
                             if (info.param.keypad) name += "_keypad";
                             if (info.param.parts > 1) name += "_part" + std::to_string(info.param.part + 1);
                             if (info.param.window > 0)
                                 name += std::string("_") +
                                         WindowsOf(IconTables()[info.param.tableIndex].shortName)[info.param.window - 1]->name;
                             return name;
                         });

// The applications that work out numbers, walked in the fixed window with
// and without values in the user's variables.
class StoredValuesWalk : public ApplicationWalker {};

TEST_P(StoredValuesWalk, AStoredValueChangesNoNumberAnApplicationShows) { storedValuesChangeNoNumber(); }

std::vector<Param> StoredValueParams() {
    std::vector<Param> out;
    for (int i = 0; i < kAppCount - 1; ++i)
        for (const char* icon : kStoredValueApps)
            if (std::string(IconTables()[i].shortName) == icon) out.push_back({i, 0});
    return OwnShare(out);
}

INSTANTIATE_TEST_SUITE_P(Applications, StoredValuesWalk, ::testing::ValuesIn(StoredValueParams()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(IconTables()[info.param.tableIndex].shortName);
                         });

} // namespace application_walker_test
