// Reading the running calculator's widgets from a desktop test: a walk over
// the presentation tree, the centre of a visible icon, widget or text to
// tap (each looked up while the calculator is parked), and the LCD's
// pixels as 16-bit colours.
#pragma once

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <string>

#include "apps/graph-app/CalculatorTextConversions.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "numbers/obcd.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

namespace widgetprobe {

// Visits t, its children and its later siblings until visit answers true.
template <class Visit> bool Walk(KitThing* t, Visit&& visit) {
    for (; t; t = t->next)
        if (visit(t) || Walk(t->first, visit)) return true;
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
// could not be parked.
template <class F> bool Parked(F&& f) {
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    f();
    return true;
}

inline KitPoint Centre(const KitRect& r) {
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

inline KitPoint Centre(const KitThing* t) { return Centre(t->fullRect); }

// The centre of the first visible widget that match accepts.
template <class Match> bool VisibleCentre(Match&& match, KitPoint* centre) {
    bool found = false;
    Parked([&] {
        if (!KitThing::Presentation()) return;
        found = Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (!t->IsVisible() || !match(t)) return false;
            *centre = Centre(t);
            return true;
        });
    });
    return found;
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

// A visible widget by id.
inline bool CentreOf(unsigned short id, KitPoint* centre) {
    return VisibleCentre([&](KitThing* t) { return t->id == id; }, centre);
}

// A visible widget showing exactly text.
inline bool TextCentre(const char* text, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            auto* shown = dynamic_cast<KitTextThing*>(t);
            return shown && shown->GetText() && std::string(shown->GetText()) == text;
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

} // namespace widgetprobe
