// What the walker reads off the screen and the small checks on it: the
// top-level widgets shown, pixel differences, texts too wide, too tall or
// not drawable, fields without their frames, and the paths and message
// numbers of a window's menu description.
#pragma once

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

inline std::vector<Shown> TopLevel() {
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
inline std::vector<Shown> Opened(const std::vector<Shown>& before) {
    std::vector<Shown> now = TopLevel(), opened;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(opened));
    return opened;
}

// The widget while it is still shown (call while parked).
inline KitThing* Alive(const Shown& s) {
    KitThing* found = nullptr;
    if (KitThing::Presentation())
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (t == s.thing && typeid(*t).name() == s.kind) found = t;
            return found != nullptr;
        });
    return found;
}

inline bool StillShown(const Shown& s) {
    bool shown = false;
    Parked([&] {
        KitThing* t = Alive(s);
        shown = t && t->IsVisible();
    });
    return shown;
}

// The pixels that differ between two LCD images, as their bounding box;
// empty when none do.
inline KitRect Difference(const QImage& a, const QImage& b) {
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
inline KitRect DifferenceInside(const QImage& a, const QImage& b, const KitRect& r) {
    if (a.size() != b.size()) return KitRect(0, 0, 9999, 9999);
    const QRect inside = QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1) & a.rect();
    const KitRect d = Difference(a.copy(inside), b.copy(inside));
    if (d.IsEmpty()) return d;
    return KitRect(static_cast<short>(d.left + inside.left()), static_cast<short>(d.top + inside.top()),
                   static_cast<short>(d.right + inside.left()), static_cast<short>(d.bottom + inside.top()));
}

// The pixels that differ outside the rectangles spared.
inline KitRect DifferenceOutside(const QImage& a, const QImage& b, const std::vector<KitRect>& spared) {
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
inline bool DrawAfresh() {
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
inline KitRect FocusedRect() {
    KitRect r(0, 0, -1, -1);
    Parked([&] {
        if (KitPresentationManager* pm = KitThing::Presentation())
            if (pm->inputThing && pm->inputThing->IsVisible()) r = pm->inputThing->fullRect;
    });
    return r;
}

// Where the caret stands while it blinks (empty when none does): the
// only part of the screen that may differ between two moments alike.
inline KitRect CaretRect() {
    KitRect r(0, 0, -1, -1);
    Parked([&] {
        if (KitInputCursor* caret = KitInputCursor::mpCurrentCursorInstance; caret && caret->active)
            r = caret->cursorRect;
    });
    return r;
}

// The keypad in the frame, or the Keyboard window of the resizable and
// landscape pages.
inline bool KeypadOn() {
    if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
    CalculatorParkScope park;
    return park.Parked() && QDKeyboardInstance::IsKeypadOn();
}

// A caret's blink: a bar a few pixels wide at most.
inline bool OnlyACaret(const KitRect& d) { return d.IsEmpty() || (d.right - d.left <= 3 && d.bottom - d.top <= 40); }

inline std::string RectText(const KitRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// ---- the checks ------------------------------------------------------------------
// Each answers "" when the user sees nothing wrong, else what is wrong.

// The entries a window's menu held when its list was written down are
// there still: one that vanished from the description is no longer
// walked, and nothing else would say so. WALK_MENU_NUMBERS=1 prints the
// window's row as it stands, for a menu changed on purpose.
inline std::string EntriesGone(const std::string& icon, const std::string& kind, const std::set<unsigned>& described) {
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
inline std::string NoExceptionShown() {
    const std::string texts = widgetprobe::OpenMessageTexts();
    const std::string exception = GetLangText(415);
    return texts.find(exception) != std::string::npos ? "the exception box shows" : "";
}

// The Keyboard window of the resizable and landscape pages lies beside the
// screen: a keypad shown or hidden there is a change the screen does not show.
inline std::string TapChangedSomething(const QImage& before, const QImage& after, bool opened, int desktopWindows,
                                bool keypadToggled) {
    if (opened || desktopWindows > 0 || keypadToggled || !Difference(before, after).IsEmpty()) return "";
    return "the tap changed nothing: no window, popup or message opened and the screen stayed the same";
}

// The lines of a text as a single-line widget or a wrapping box holds
// them.
inline std::vector<std::string> LinesOf(KitThing* t, KitTextThing* text) {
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
inline void TextsWiderThanTheirPlace(KitThing* root, std::vector<std::string>& faults) {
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
inline bool FontDrawsCode(const KitFont* chain, unsigned code) {
    for (const KitFont* f = chain; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const int i = static_cast<int>(code) - f->first;
        return (f->type & 1) ? f->offsets[i + 1] > f->offsets[i] : f->offsets[0] > 0;
    }
    return false;
}

// The codes of a line that its font draws as the empty box.
inline std::string UndrawableCodes(const std::string& line, const KitFont* font) {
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

// The lines a message window grows for before its box scrolls.
constexpr int kMessageBoxLines = 9;

// Every text of the widget and its children in its box's height (the
// lines a box that does not scroll holds, a one-line text's font), and
// every character of it drawn by its font (call while parked).
inline void TextsTallerOrUndrawable(KitThing* root, std::vector<std::string>& faults) {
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
            // A message box grows for its wrapped lines, up to nine; only
            // a longer message scrolls. One that scrolls with fewer shows
            // its last line cut.
            const bool message = dynamic_cast<KitMessageWindow*>(t->parent) != nullptr;
            if (message && box->lineHeight > 0 && height > inside && box->lineCount <= kMessageBoxLines)
                faults.push_back("the message box of " + std::to_string(box->lineCount) + " lines \"" +
                                 (lines.empty() ? "" : lines.front()) + "\" holds " + std::to_string(inside) +
                                 " pixels of their " + std::to_string(height) + " at " + RectText(t->fullRect) +
                                 ": its last line is cut");
            else if (!box->vScroll && box->lineHeight > 0 && height > inside)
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

inline std::string NoTextTallerOrUndrawable(const std::vector<Shown>& opened) {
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

inline std::string NoTextWiderThanItsPlace(const std::vector<Shown>& opened) {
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
inline std::string MenuTextsWiderThanTheirPlace() {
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
inline std::string DialogTextsInsideTheirBoxes(const std::vector<Shown>& opened, const QImage& lcd) {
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
inline std::string FieldsShowTheirFrames(const std::vector<Shown>& opened, const QImage& lcd) {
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
inline std::string FocusedFieldShowsItsCaret(const std::vector<Shown>& opened, const std::function<QImage()>& lcd) {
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
inline const std::string kAppMenuTitle = "\xEE\xA0";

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
inline void DescribedPaths(const KitMenuDescriptionML* level, std::vector<std::string> prefix,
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
inline std::set<unsigned> DescribedNumbers(const KitMenuDescriptionML* level) {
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

inline const char* LanguageName(int language) {
    return language == 0 ? "German" : language == 2 ? "Spanish" : language == 3 ? "French" : language == 4 ? "Finnish" : "English";
}

} // namespace application_walker_test
