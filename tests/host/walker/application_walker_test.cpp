// The application walker: every application of the launcher, opened by a
// tap on its icon in each window mode it offers, with the keypad shown and
// hidden, and every entry of its menu bar (read from the window's own menu
// description, so a new entry is walked without a change here) and every
// toolbar button tapped where the screen shows it. After each tap a set of
// small checks looks at what a user would see; each failure names the
// application, the window mode, the entry and the check.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/DialogDriver.h"
#include "host/DialogProbe.h"
#include "host/HostTestSupport.h"
#include "host/OffscreenProgram.h"
#include "host/ShellTestSupport.h"
#include "host/WidgetProbe.h"
#include "host/walker/DialogValues.h"
#include "host/walker/EffectOracle.h"
#include "host/walker/FieldFrames.h"
#include "host/walker/FocusedCaret.h"
#include "host/walker/LanguageTexts.h"
#include "host/walker/MenuEntries.h"
#include "host/walker/SheetCells.h"
#include "host/walker/ListPlace.h"
#include "host/walker/ViewState.h"
#include "host/walker/WalkDescription.h"
#include "host/walker/WindowsToWalk.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/launcher/IconArt.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QuandrelTypedSettings.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/ShellHooks.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace application_walker_test {

using hosttest::WaitWithEvents;
using widgetprobe::Parked;
using widgetprobe::Walk;

// ---- what the screen shows ----------------------------------------------------

// A top-level widget of the presentation: dialogs, popups, menus and
// message boxes lie there over the frame.
struct Shown {
    const void* thing;
    std::string kind;
    bool operator<(const Shown& o) const { return thing < o.thing || (thing == o.thing && kind < o.kind); }
    bool operator==(const Shown& o) const { return thing == o.thing && kind == o.kind; }
};

std::vector<Shown> TopLevel() {
    std::vector<Shown> out;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
            if (!t->IsVisible()) continue;
            out.push_back({t, typeid(*t).name()});
            // A dialog may open inside the frame, beside its windows (which
            // an entry may build anew: they are not what it opened).
            if (dynamic_cast<QDMainFrame*>(t))
                for (KitThing* c = t->first; c; c = c->next)
                    if (c->IsVisible() && (dynamic_cast<KitDialog*>(c) || dynamic_cast<KitMessageWindow*>(c)))
                        out.push_back({c, typeid(*c).name()});
        }
    });
    std::sort(out.begin(), out.end());
    return out;
}

// The widgets opened over the frame since before.
std::vector<Shown> Opened(const std::vector<Shown>& before) {
    std::vector<Shown> now = TopLevel(), opened;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(opened));
    return opened;
}

// The widget while it is still shown (call while parked).
KitThing* Alive(const Shown& s) {
    KitThing* found = nullptr;
    if (KitThing::Presentation())
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (t == s.thing && typeid(*t).name() == s.kind) found = t;
            return found != nullptr;
        });
    return found;
}

bool StillShown(const Shown& s) {
    bool shown = false;
    Parked([&] {
        KitThing* t = Alive(s);
        shown = t && t->IsVisible();
    });
    return shown;
}

// The pixels that differ between two LCD images, as their bounding box;
// empty when none do.
KitRect Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return KitRect(0, 0, 9999, 9999);
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (pa[x] != pb[x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return KitRect(0, 0, -1, -1);
    return KitRect(static_cast<short>(left), static_cast<short>(top), static_cast<short>(right),
                   static_cast<short>(bottom));
}

// The pixels that differ inside a rectangle, in the screen's coordinates.
KitRect DifferenceInside(const QImage& a, const QImage& b, const KitRect& r) {
    if (a.size() != b.size()) return KitRect(0, 0, 9999, 9999);
    const QRect inside = QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1) & a.rect();
    const KitRect d = Difference(a.copy(inside), b.copy(inside));
    if (d.IsEmpty()) return d;
    return KitRect(static_cast<short>(d.left + inside.left()), static_cast<short>(d.top + inside.top()),
                   static_cast<short>(d.right + inside.left()), static_cast<short>(d.bottom + inside.top()));
}

// The pixels that differ outside the rectangles spared.
KitRect DifferenceOutside(const QImage& a, const QImage& b, const std::vector<KitRect>& spared) {
    if (a.size() != b.size()) return KitRect(0, 0, 9999, 9999);
    QImage masked = b.copy();
    for (const KitRect& r : spared)
        for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, a.height() - 1); ++y)
            for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, a.width() - 1); ++x)
                masked.setPixel(x, y, a.pixel(x, y));
    return Difference(a, masked);
}

// The whole screen drawn afresh from what the windows hold now, on white
// as after a start: what no widget paints shows white. False when it could
// not be drawn.
bool DrawAfresh() {
    bool drawn = false;
    Parked([&] {
        KitPresentationManager* pm = KitThing::Presentation();
        KitScreen* screen = KitThing::Screen();
        if (!pm || !screen) return;
        drawn = true;
        screen->Invalidate(pm->fullRect);
        screen->BeginDraw(pm);
        screen->Rectangle(pm, pm->fullRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
        pm->Draw();
        screen->EndDraw();
    });
    return drawn;
}

// Where the focused editor lies: a command's job may be to write there.
KitRect FocusedRect() {
    KitRect r(0, 0, -1, -1);
    Parked([&] {
        if (KitPresentationManager* pm = KitThing::Presentation())
            if (pm->inputThing && pm->inputThing->IsVisible()) r = pm->inputThing->fullRect;
    });
    return r;
}

// Where the caret stands while it blinks (empty when none does): the
// only part of the screen that may differ between two moments alike.
KitRect CaretRect() {
    KitRect r(0, 0, -1, -1);
    Parked([&] {
        if (KitInputCursor* caret = KitInputCursor::mpCurrentCursorInstance; caret && caret->active)
            r = caret->cursorRect;
    });
    return r;
}

// The keypad in the frame, or the Keyboard window of the resizable and
// landscape pages.
bool KeypadOn() {
    if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
    CalculatorParkScope park;
    return park.Parked() && QDKeyboardInstance::IsKeypadOn();
}

// A caret's blink: a bar a few pixels wide at most.
bool OnlyACaret(const KitRect& d) { return d.IsEmpty() || (d.right - d.left <= 3 && d.bottom - d.top <= 40); }

std::string RectText(const KitRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// ---- the checks ------------------------------------------------------------------
// Each answers "" when the user sees nothing wrong, else what is wrong.

// The entries a window's menu held when its list was written down are
// there still: one that vanished from the description is no longer
// walked, and nothing else would say so. WALK_MENU_NUMBERS=1 prints the
// window's row as it stands, for a menu changed on purpose.
std::string EntriesGone(const std::string& icon, const std::string& kind, const std::set<unsigned>& described) {
    if (qEnvironmentVariableIsSet("WALK_MENU_NUMBERS")) {
        std::string row = "    {\"" + icon + "\", \"" + kind + "\", {";
        for (unsigned n : described) row += std::to_string(n) + ",";
        std::printf("%s}},\n", row.c_str());
    }
    const MenuEntries* held = MenuEntriesOf(icon, kind);
    if (!held) return "no list of the entries of the window " + kind + " is held";
    std::string gone;
    for (unsigned n : held->numbers)
        if (!described.count(n))
            gone += (gone.empty() ? "" : ", ") + std::to_string(n) + " (\"" + GetLangText(static_cast<int>(n)) + "\")";
    return gone.empty() ? "" : "the entries of messages " + gone + " are gone from the menu";
}

// An exception that escaped a handler shows as the system's error box.
std::string NoExceptionShown() {
    const std::string texts = widgetprobe::OpenMessageTexts();
    const std::string exception = GetLangText(415);
    return texts.find(exception) != std::string::npos ? "the exception box shows" : "";
}

// The Keyboard window of the resizable and landscape pages lies beside the
// screen: a keypad shown or hidden there is a change the screen does not show.
std::string TapChangedSomething(const QImage& before, const QImage& after, bool opened, int desktopWindows,
                                bool keypadToggled) {
    if (opened || desktopWindows > 0 || keypadToggled || !Difference(before, after).IsEmpty()) return "";
    return "the tap changed nothing: no window, popup or message opened and the screen stayed the same";
}

// The lines of a text as a single-line widget or a wrapping box holds
// them.
std::vector<std::string> LinesOf(KitThing* t, KitTextThing* text) {
    std::vector<std::string> lines;
    if (auto* box = dynamic_cast<KitTextBox*>(t)) {
        for (short row = 0; row < box->lineCount; ++row) {
            short length = 0;
            const char* start = box->GetLineStart(row, &length);
            if (start && length > 0) lines.emplace_back(start, static_cast<size_t>(length));
        }
        return lines;
    }
    std::string all = text->GetText();
    size_t from = 0;
    for (size_t i = 0; i <= all.size(); ++i) {
        // A two-byte character's second byte may be a line end's code.
        if (i + 1 < all.size() && KitTextThing::IsMBCSChar(static_cast<unsigned char>(all[i]))) {
            ++i;
            continue;
        }
        if (i == all.size() || all[i] == '\r' || all[i] == '\n') {
            if (i > from) lines.push_back(all.substr(from, i - from));
            from = i + 1;
        }
    }
    return lines;
}

// Every text of the widget and its children measured with the toolkit's
// own widths against the box that holds it (call while parked).
void TextsWiderThanTheirPlace(KitThing* root, std::vector<std::string>& faults) {
    Walk(root, [&](KitThing* t) {
        if (!t->IsVisible()) return false;
        auto* text = dynamic_cast<KitTextThing*>(t);
        if (!text || !text->GetText() || !*text->GetText()) return false;
        const bool measured = dynamic_cast<KitPrompt*>(t) || dynamic_cast<KitTextBox*>(t) ||
                              dynamic_cast<KitTextButton*>(t) || dynamic_cast<KitMenuButton*>(t) ||
                              dynamic_cast<KitTitle*>(t);
        if (!measured) return false;
        const int room = t->fullRect.right - t->fullRect.left + 1;
        for (const std::string& line : LinesOf(t, text)) {
            const int width = KitTextThing::TextWidth(line.c_str(), text->GetFont());
            if (width > room)
                faults.push_back("\"" + line + "\" is " + std::to_string(width) + " pixels wide in a place of " +
                                 std::to_string(room) + " at " + RectText(t->fullRect));
        }
        return false;
    });
}

// Whether the font chain holds a glyph of the code, found as the screen
// finds it: where none is, the screen draws an empty box in its place.
bool FontDrawsCode(const KitFont* chain, unsigned code) {
    for (const KitFont* f = chain; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const int i = static_cast<int>(code) - f->first;
        return (f->type & 1) ? f->offsets[i + 1] > f->offsets[i] : f->offsets[0] > 0;
    }
    return false;
}

// The codes of a line that its font draws as the empty box.
std::string UndrawableCodes(const std::string& line, const KitFont* font) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(line.c_str());
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned code = s[i];
        if (KitTextThing::IsMBCSChar(s[i]) && i + 1 < line.size()) code = code * 256 + s[++i];
        // The imaginary unit is drawn in the form the set-up chooses.
        if (code == 0xEE01 || code < 0x20) continue;
        if (!FontDrawsCode(font, code)) {
            char hex[12];
            std::snprintf(hex, sizeof hex, "%X", code);
            out += (out.empty() ? "" : " ") + std::string(hex);
        }
    }
    return out;
}

// Every text of the widget and its children in its box's height (the
// lines a box that does not scroll holds, a one-line text's font), and
// every character of it drawn by its font (call while parked).
void TextsTallerOrUndrawable(KitThing* root, std::vector<std::string>& faults) {
    Walk(root, [&](KitThing* t) {
        if (!t->IsVisible()) return false;
        auto* text = dynamic_cast<KitTextThing*>(t);
        if (!text || !text->GetText() || !*text->GetText()) return false;
        const bool measured = dynamic_cast<KitPrompt*>(t) || dynamic_cast<KitTextBox*>(t) ||
                              dynamic_cast<KitTextButton*>(t) || dynamic_cast<KitMenuButton*>(t) ||
                              dynamic_cast<KitTitle*>(t);
        if (!measured) return false;
        KitFont* font = text->GetFont();
        const std::vector<std::string> lines = LinesOf(t, text);
        for (const std::string& line : lines)
            if (const std::string codes = UndrawableCodes(line, font); !codes.empty())
                faults.push_back("\"" + line + "\" holds characters its font draws as a box: " + codes);
        const int room = t->fullRect.bottom - t->fullRect.top + 1;
        if (auto* box = dynamic_cast<KitTextBox*>(t)) {
            const int inside = box->clientRect.bottom - box->clientRect.top + 1;
            const int height = box->lineCount * box->lineHeight;
            if (!box->vScroll && box->lineHeight > 0 && height > inside)
                faults.push_back(std::to_string(box->lineCount) + " lines of \"" + (lines.empty() ? "" : lines.front()) +
                                 "\" are " + std::to_string(height) + " pixels high in a box of " +
                                 std::to_string(inside) + " at " + RectText(t->fullRect) + ", which does not scroll");
            return false;
        }
        const int height = KitTextThing::TextHeight("A", font);
        if (height > room)
            faults.push_back("\"" + (lines.empty() ? "" : lines.front()) + "\" is " + std::to_string(height) +
                             " pixels high in a place of " + std::to_string(room) + " at " + RectText(t->fullRect));
        return false;
    });
}

std::string NoTextTallerOrUndrawable(const std::vector<Shown>& opened) {
    std::vector<std::string> faults;
    Parked([&] {
        for (const Shown& s : opened)
            if (KitThing* t = Alive(s)) {
                KitThing* next = t->next;
                t->next = nullptr;  // the walk visits siblings: this one alone
                TextsTallerOrUndrawable(t, faults);
                t->next = next;
            }
    });
    std::string out;
    for (const std::string& f : faults) out += (out.empty() ? "" : "; ") + f;
    return out;
}

std::string NoTextWiderThanItsPlace(const std::vector<Shown>& opened) {
    std::vector<std::string> faults;
    Parked([&] {
        for (const Shown& s : opened)
            if (KitThing* t = Alive(s)) {
                    KitThing* only = t;
                    KitThing* next = only->next;
                    only->next = nullptr;  // the walk visits siblings: this one alone
                    TextsWiderThanTheirPlace(only, faults);
                    only->next = next;
                }
    });
    std::string out;
    for (const std::string& f : faults) out += (out.empty() ? "" : "; ") + f;
    return out;
}

// Every open menu's entries in their place.
std::string MenuTextsWiderThanTheirPlace() {
    std::vector<std::string> faults;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (dynamic_cast<KitMenu*>(t) && t->IsVisible()) TextsWiderThanTheirPlace(t->first, faults);
            return false;
        });
    });
    std::string out;
    for (const std::string& f : faults) out += (out.empty() ? "" : "; ") + f;
    return out;
}

// The parts of an opened dialog or popup inside its frame and the screen,
// each drawing something.
std::string DialogTextsInsideTheirBoxes(const std::vector<Shown>& opened, const QImage& lcd) {
    std::vector<std::string> faults;
    Parked([&] {
        const KitRect screen(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1),
                             static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
        for (const Shown& s : opened)
            if (KitThing* t = Alive(s); t && !dynamic_cast<KitMenu*>(t)) {
                    const std::vector<dialogprobe::Part> parts = dialogprobe::Parts(t);
                    if (parts.empty()) continue;  // a picture, a palette: nothing to read
                    for (const std::string& f : dialogprobe::Faults(parts, t->fullRect, screen, lcd))
                        faults.push_back(f);
                }
    });
    std::string out;
    for (const std::string& f : faults) out += (out.empty() ? "" : "; ") + f;
    return out;
}

// Every bordered field of an opened dialog or popup shows its frame.
std::string FieldsShowTheirFrames(const std::vector<Shown>& opened, const QImage& lcd) {
    std::vector<fieldframes::Field> fields;
    Parked([&] {
        for (const Shown& s : opened)
            if (KitThing* t = Alive(s); t && !dynamic_cast<KitMenu*>(t))
                for (const fieldframes::Field& f : fieldframes::Read(t)) fields.push_back(f);
    });
    std::string out;
    for (const fieldframes::Field& f : fields)
        if (const std::string fault = fieldframes::Fault(f, lcd); !fault.empty())
            out += (out.empty() ? "" : "; ") + fault;
    return out;
}

// The opened dialog's focused field shows its caret (or its marked text)
// within a blink: read until a moment shows it.
std::string FocusedFieldShowsItsCaret(const std::vector<Shown>& opened, const std::function<QImage()>& lcd) {
    std::string fault;
    WaitWithEvents(
        [&] {
            if (!host_test::OffscreenProgram::settled()) return false;
            focusedcaret::Reading r;
            Parked([&] {
                for (const Shown& s : opened)
                    if (KitThing* t = Alive(s); t && !dynamic_cast<KitMenu*>(t) && (r = focusedcaret::Read(t)).editing)
                        return;
            });
            fault = focusedcaret::Fault(r, lcd());
            return fault.empty();
        },
        1500);
    return fault == "wait" ? "the focused field's caret does not show within its blink" : fault;
}

// ---- the walker ---------------------------------------------------------------------

struct Finding {
    std::string app, mode, entry, check, detail;
};

// The passes of a walk: every target once, then those that opened a
// dialog with an OK again, confirmed, then those that opened a window or
// popup again with the keypad shown, a second time, and after a switch of
// the window mode.
enum class Pass { First, Keypad, Again, Switched, Confirmed };

// The application menu's title, a picture character.
const std::string kAppMenuTitle = "\xEE\xA0";

struct Target {
    std::vector<std::string> path;  // a menu path, or empty for a toolbar button
    unsigned short buttonId = 0;
    KitPoint buttonAt;
    std::string Name() const {
        if (path.empty()) return "toolbar button " + std::to_string(buttonId);
        std::string n;
        for (const std::string& p : path) n += (n.empty() ? "" : " > ") + (p == kAppMenuTitle ? "(app menu)" : p);
        return n;
    }
};

// The leaf paths of a menu description, with the shown texts.
void DescribedPaths(const KitMenuDescriptionML* level, std::vector<std::string> prefix,
                    std::vector<Target>& out) {
    for (const KitMenuDescriptionML* r = level; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        if (KitMenuRecordStyle(r->idStyle) & KitMenuButton::MenuStyleSeparator) continue;
        if (KitMenuRecordRefused(r->idStyle, r->subMenu != nullptr)) continue;
        const char* text = KitMenuRecordText(r);
        if (!text || !*text) continue;
        std::vector<std::string> here = prefix;
        here.push_back(text);
        if (r->subMenu) {
            DescribedPaths(r->subMenu, here, out);
        } else {
            Target t;
            t.path = here;
            out.push_back(t);
        }
    }
}

// The message numbers of a menu description's entries, at every level
// (the texts a user reads there, in any language).
std::set<unsigned> DescribedNumbers(const KitMenuDescriptionML* level) {
    std::set<unsigned> out;
    for (const KitMenuDescriptionML* r = level; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        if (KitMenuRecordStyle(r->idStyle) & KitMenuButton::MenuStyleSeparator) continue;
        // A text of its own (no message) has the number all ones.
        if (r->textNumber && r->textNumber != 0xFFFFFFFFu) out.insert(r->textNumber);
        if (r->subMenu)
            for (unsigned n : DescribedNumbers(r->subMenu)) out.insert(n);
    }
    return out;
}

struct Param {
    int tableIndex;
    int mode;
    int part = 0;  // of the application's targets, those whose index % parts is part
    int parts = 1;
    int language = 1;  // 1 English, 0 German, 2 Spanish, 3 French, 4 Finnish
    bool keypad = false;  // a language's walk with the keypad shown
    int window = 0;       // 0 the first window, else WindowsOf(icon)[window - 1]
};

const char* LanguageName(int language) {
    return language == 0 ? "German" : language == 2 ? "Spanish" : language == 3 ? "French" : language == 4 ? "Finnish" : "English";
}

class ApplicationWalker : public host_test::OffscreenProgram, public ::testing::WithParamInterface<Param> {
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
        const Promise* promise = GetParam().language == 1 ? PromiseOf(icon, name) : nullptr;
        const EffectReading promisedBefore = promise ? readEffect() : EffectReading();
        const QImage menuBefore = need && need->showsAt == ShowsAt::ItsMenu ? itsMenuShown(t) : QImage();
        const QImage before = settledScreen();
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
        const char* job = ScreenChangedOnCancel(icon, name);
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
            if (StillShown(dialog) && OnlyACaret(Difference(beforeOk, afterOk)) && driver->seen.size() == desktopBefore)
                note(name, "OkClosesTheDialog", dialog.kind + " stays as it was after OK and says nothing");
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
    }

    // ---- what an entry's label promises (see EffectOracle)

    EffectReading readEffect() {
        EffectReading r;
        const QImage screen = settledScreen();
        std::vector<std::string> texts;
        Parked([&] {
            r.spans = viewspans::Read();
            r.listShown = listplace::ShownColumn(&texts);
            KitPresentationManager* pm = KitThing::Presentation();
            if (auto* math = pm ? dynamic_cast<MathWindowQD*>(pm->inputThing) : nullptr; math && math->IsVisible()) {
                r.editorFound = true;
                r.editorText = math->GetRawText_Nonselect().Text();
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
        if (!same)
            note(what, "SettingDrawnSameAfterReopen", "the screen differs in " + RectText(diff));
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
        if (GetParam().language == 1) {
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

TEST_P(ApplicationWalker, EveryEntryAndButtonDoesWhatAUserSees) { walkApplication(); }

// The applications with the most entries are walked in parts, each a
// program start of its own, so that the shares of the test command stay
// short.
int PartsOf(const std::string& icon) {
    if (icon == "RUNCAS") return 4;
    if (icon == "EZET" || icon == "STAT" || icon == "SHEET") return 2;
    return 1;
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
    return out;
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
    return out;
}

INSTANTIATE_TEST_SUITE_P(Applications, StoredValuesWalk, ::testing::ValuesIn(StoredValueParams()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(IconTables()[info.param.tableIndex].shortName);
                         });

} // namespace application_walker_test
