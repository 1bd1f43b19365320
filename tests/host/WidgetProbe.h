// Reading the running calculator's widgets from a desktop test: a walk over
// the presentation tree, the centre of a visible icon, widget or text to
// tap (each looked up while the calculator is parked), opening an
// application from the launcher with taps, and the LCD's pixels as 16-bit
// colours.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "numbers/obcd.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "support/ScreenText.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/L16Screen.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace widgetprobe {

// Visits t, its children and its later siblings until visit answers true.
template <class Visit> bool Walk(KitThing* t, Visit&& visit) {
    for (; t; t = t->next)
        if (visit(t) || Walk(t->first, visit)) return true;
    return false;
}

// Visits the visible widgets as Walk does, but never looks inside a hidden
// one: a shown item of a hidden menu or dialog is not on the screen.
template <class Visit> bool WalkShown(KitThing* t, Visit&& visit) {
    for (; t; t = t->next)
        if (t->IsVisible() && (visit(t) || WalkShown(t->first, visit))) return true;
    return false;
}

// The first widget of type W in the presentation (call while parked).
template <class W> W* FindThing() {
    if (!KitThing::Presentation()) return nullptr;
    W* found = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<W*>(t)) != nullptr; });
    return found;
}

// Runs f on the calculator's objects while it is parked; false when it
// could not be parked within a few seconds. The calculator parks only between
// its events (a cursor blink is one), so a single try can miss under load.
template <class F> bool Parked(F&& f) {
    const auto park = hosttest::ParkWhenIdle();
    if (!park) return false;
    f();
    return true;
}

inline KitPoint Centre(const KitRect& r) {
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

inline KitPoint Centre(const KitThing* t) { return Centre(t->fullRect); }

// The centre of the first widget on the screen that match accepts: it and
// every parent of it visible.
template <class Match> bool VisibleCentre(Match&& match, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        found = WalkShown(KitThing::Presentation()->first, [&](KitThing* t) {
            if (!match(t)) return false;
            *centre = Centre(t);
            return true;
        });
    });
    return found;
}

// The title of the first menu of the running application's frame (Main's
// menu with the Variable Manager), read while parked; false without one.
inline bool FirstMenuTitle(KitRect* title) {
    bool found = false;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t))
                if (auto* bar = dynamic_cast<KitMenuBar*>(frame->menuBar); bar && bar->first) {
                    *title = bar->first->fullRect;
                    found = title->right > title->left;
                }
    });
    return found;
}

// Main's window, the active one of its frame; null when Main is not open
// (call while parked).
inline RUNCASModuleWindow* FindMainWindow() {
    if (!KitThing::Presentation()) return nullptr;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
        auto* frame = dynamic_cast<QDMainFrame*>(t);
        if (auto* main = frame ? dynamic_cast<RUNCASModuleWindow*>(frame->ActiveWindow()) : nullptr) return main;
    }
    return nullptr;
}

// Main's lines as the calculator shows them: their texts and their
// rectangles on its screen, and whether the first holds a selection;
// found is false without Main or when the calculator could not be parked.
struct MainLines {
    bool found = false;
    bool firstSelected = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
};

inline MainLines ReadMainLines() {
    MainLines v;
    Parked([&] {
        RUNCASModuleWindow* main = FindMainWindow();
        if (!main) return;
        v.found = true;
        for (EZettelMathWindowQD* line : main->Lines()) {
            v.texts.push_back(line->GetMathWindow()->GetRawText(false).Text());
            v.rects.push_back(line->GetMathWindow()->fullRect);
        }
        if (!main->Lines().empty()) v.firstSelected = main->Lines().front()->GetMathWindow()->hasSelection != 0;
    });
    return v;
}

// What Main's last line holds, read while the calculator is parked
// ("<busy>" when it cannot be, "<no Main>" without Main's lines).
inline std::string MainEntryLine() {
    std::string text = "<busy>";
    Parked([&] {
        RUNCASModuleWindow* main = FindMainWindow();
        text = main && !main->Lines().empty() ? main->Lines().back()->GetMathWindow()->GetRawText(false).Text()
                                              : "<no Main>";
    });
    return text;
}

// The texts of the message windows open over the calculator's screen
// (empty when none is open or the calculator could not be parked).
inline std::string OpenMessageTexts() {
    std::string out;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (auto* box = dynamic_cast<KitMessageWindow*>(t))
                out += std::string(box->text1 ? box->text1 : "") + (box->text2 ? box->text2 : "");
            return false;
        });
    });
    return out;
}

// A launcher icon by its usage name, on the page shown (icons of the other
// pages lie beside the screen).
inline bool IconCentre(const char* name, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
            if (!icon || !icon->AnalyticsName() || std::string(icon->AnalyticsName()) != name) return false;
            const KitPoint c = Centre(t);
            return c.x >= 0 && c.x < 320;
        },
        centre);
}

// A launcher icon: its centre and the page it belongs to. The launcher
// lays the other pages a screen width to either side of the one shown.
struct LauncherIcon {
    KitPoint centre;
    int page = -1;
    bool shown = false;  // on the page shown and visible
};

inline bool FindLauncherIcon(const char* name, LauncherIcon* found) {
    bool any = false;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        any = Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
            if (!icon || !icon->AnalyticsName() || std::string(icon->AnalyticsName()) != name) return false;
            const int width = KIT_VIRTUAL_XSIZE;
            found->centre = Centre(t);
            const int x = found->centre.x;
            const int beside = x >= 0 ? x / width : -((width - 1 - x) / width);
            found->page = launcherState().icon_page + beside;
            found->shown = beside == 0 && icon->IsVisible();
            return true;
        });
    });
    return any;
}

// The point of the launcher's page indicator that brings page in: its left
// end the first page, its right end the last, its middle the one between.
inline bool PagePoint(int page, KitPoint* at) {
    bool found = false;
    Parked([&] {
        const LauncherState& s = launcherState();
        IconPageWindow* strip = FindThing<IconPageWindow>();
        if (!strip || !strip->Indicator() || s.max_page == 0 || page < 0 || page > s.max_page) return;
        const KitRect& r = strip->Indicator()->fullRect;
        *at = Centre(r);
        if (page == 0) at->x = static_cast<short>(r.left + 4);
        else if (page == s.max_page) at->x = static_cast<short>(r.right - 4);
        found = true;
    });
    return found;
}

// Opens the application of a launcher icon as a user does: turns the
// launcher to the icon's page with the page indicator, then taps the icon
// until application app is open. A tap while the launcher still slides can
// be lost; the icon is tapped again only while the launcher is in front.
// tap taps a calculator point (the fixture's tap).
template <class Tap>
::testing::AssertionResult OpenFromLauncher(const char* name, int app, Tap&& tap) {
    using hosttest::WaitWithEvents;
    auto idle = [] { return IsInKitIdleFunction() == 1; };
    LauncherIcon icon;
    for (int step = 0; step < 6; ++step) {
        if (!WaitWithEvents([&] { return idle() && FindLauncherIcon(name, &icon); }))
            return ::testing::AssertionFailure() << "the launcher lists no " << name;
        if (!icon.shown) {
            KitPoint at;
            if (!PagePoint(icon.page, &at))
                return ::testing::AssertionFailure() << name << " is on page " << icon.page << ", out of reach";
            tap(at);
            if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the tap failed";
            // The launcher starts again on that page.
            WaitWithEvents([&] { return idle() && FindLauncherIcon(name, &icon) && icon.shown; }, 5000);
            continue;
        }
        tap(icon.centre);
        if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the tap failed";
        WaitWithEvents([&] { return idle() && appTableState().OpenedApp != 0; }, 5000);
        if (appTableState().OpenedApp != 0) break;
    }
    if (!WaitWithEvents([&] { return idle() && appTableState().OpenedApp == app; }))
        return ::testing::AssertionFailure() << name << " did not open: application " << appTableState().OpenedApp
                                             << " is open, the launcher on page " << launcherState().icon_page;
    return ::testing::AssertionSuccess();
}

// The centre of a drop-down button's arrow (open false), or of the cell of
// the item with that id in the palette it opens (open true); false when
// the button holds no such item or the palette is not open (call while
// parked).
inline bool DropDownCentre(QDDropDownButton* button, short id, bool open, KitPoint* centre) {
    const int index = button && button->IsVisible() ? button->GetIndex(id) : -1;
    if (index < 0) return false;
    KitRect cell;
    if (!open) {
        *centre = Centre(button->arrowButton);
        return true;
    }
    if (!button->grid || !button->grid->GetButtonRect(static_cast<short>(index), cell)) return false;
    *centre = Centre(cell);
    return true;
}

// A visible widget by id.
inline bool CentreOf(unsigned short id, KitPoint* centre) {
    return VisibleCentre([&](KitThing* t) { return t->id == id; }, centre);
}

// A visible widget showing exactly text; W narrows the kind (a menu entry,
// say).
template <class W = KitTextThing>
inline bool TextCentre(const char* text, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            auto* shown = dynamic_cast<W*>(t);
            return shown && shown->GetText() && std::string(shown->GetText()) == text;
        },
        centre);
}

// A title of the running frame's menu bar (inMenu false), or an entry of
// the menu open (inMenu true), showing exactly text.
inline bool MenuCentre(const char* text, bool inMenu, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            auto* b = dynamic_cast<KitMenuButton*>(t);
            return b && (b->InMenu() != 0) == inMenu && b->GetText() && std::string(b->GetText()) == text;
        },
        centre);
}

inline double ToDouble(const obcd& v) {
    char text[64];
    Cal_toascii_OBC_(&v, text);
    return std::atof(text);
}

// The LCD's pixel as the frame buffer's 16-bit colour.
inline unsigned short Rgb16(const QImage& lcd, int x, int y) {
    const QColor c = QColor::fromRgb(lcd.pixel(x, y));
    return static_cast<unsigned short>((c.red() >> 3) << 11 | (c.green() >> 2) << 5 | c.blue() >> 3);
}

// Dark pixels (text, lines) inside r, clipped to the LCD.
inline int DarkPixels(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && QColor(lcd.pixel(x, y)).lightness() < 100)
                ++n;
    return n;
}

// Where the text stands whole on the LCD inside area, drawn dark in font
// (read as the headless tests read their frame buffer); selected: drawn
// light on a coloured bar (a title, a selection) instead.
// The LCD as a 16-bit screen, for the readers of screentext.
class LcdCopy {
public:
    explicit LcdCopy(const QImage& lcd)
        : rect(0, 0, static_cast<short>(lcd.width() - 1), static_cast<short>(lcd.height() - 1)), screen(rect) {
        for (int y = 0; y < lcd.height(); ++y)
            for (int x = 0; x < lcd.width(); ++x) screen.Pixels()[y * lcd.width() + x] = Rgb16(lcd, x, y);
    }
    KitRect rect;
    L16Screen screen;
};

inline bool LcdShowsText(const QImage& lcd, const KitRect& area, const char* text, KitFont* font,
                         bool selected = false) {
    LcdCopy copy(lcd);
    return screentext::Shows(copy.screen, area, text, font, selected);
}

// Where the text stands whole on the LCD inside area, drawn in exactly
// the 16-bit colour given (a graph's name in the graph's colour).
inline bool LcdShowsTextIn(const QImage& lcd, const KitRect& area, const char* text, KitFont* font,
                           unsigned short colour) {
    LcdCopy copy(lcd);
    return screentext::ShowsIn(copy.screen, area, text, font, colour);
}

// Whether a cell's outline is drawn dark on the LCD: one of its top rows
// (to 3 below its top) dark along most of its width, as a cursor box or a
// marked block's frame draws it.
inline bool LcdCellTopEdgeDark(const QImage& lcd, const KitRect& cell) {
    for (int y = cell.top; y <= cell.top + 3; ++y) {
        int dark = 0, all = 0;
        for (int x = cell.left + 4; x <= cell.right - 4; ++x, ++all) dark += qGray(lcd.pixel(x, y)) < 96;
        if (all > 8 && dark * 10 >= all * 8) return true;
    }
    return false;
}

// A menu button as the screen shows it: its text, place and font.
struct ShownMenuButton {
    std::string text;
    KitRect rect;
    KitFont* font;
};

// Every menu button on the screen: the open menus' entries, and the menu
// bar's titles as well unless entriesOnly. Read while the calculator is
// parked.
inline std::vector<ShownMenuButton> ShownMenuButtons(bool entriesOnly) {
    std::vector<ShownMenuButton> shown;
    WalkShown(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* b = dynamic_cast<KitMenuButton*>(t);
        if (b && (!entriesOnly || b->InMenu()) && b->GetText())
            shown.push_back({b->GetText(), t->fullRect, b->font});
        return false;
    });
    return shown;
}

// Each text is a shown button drawn whole on the LCD.
inline bool MenuButtonsDrawn(const QImage& lcd, const std::vector<ShownMenuButton>& shown,
                             const std::vector<const char*>& texts) {
    for (const char* text : texts) {
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [&](const ShownMenuButton& s) { return text && s.text == text; });
        if (at == shown.end() || !LcdShowsText(lcd, at->rect, at->text.c_str(), at->font)) return false;
    }
    return true;
}

// "[text][text]…" for a failure's message.
inline std::string ListOf(const std::vector<ShownMenuButton>& shown) {
    std::string list;
    for (const ShownMenuButton& s : shown) list += "[" + s.text + "]";
    return list;
}

} // namespace widgetprobe
