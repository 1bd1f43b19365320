// The frames of a dialog's fields as a user sees them: every edit field,
// edit box, math field and drop-down whose style gives it a border shows
// that border's dark lines on the screen. Read while the calculator is
// parked; the pixels come from the LCD image of that moment.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitComboBox.h"

namespace fieldframes {

enum Edge : unsigned { Top = 1, Left = 2, Bottom = 4, Right = 8, All = 15 };

struct Field {
    std::string name;
    KitRect rect;
    unsigned dark = 0;  // the edges its border draws dark
};

// The edges a field's border draws in the dark colour, as the toolkit
// draws them: a string field draws every style of border as a thin frame;
// a window's raised border is dark at its right and bottom, its recessed
// one at its top and left; a drop-down's closed box is framed all round.
inline unsigned DarkEdges(KitThing* t) {
    if (dynamic_cast<KitComboBoxPrompt*>(t)) return All;
    const unsigned border = t->style & 0x1F;
    if (border == 0 || border == KitThing::BorderNone) return 0;
    if (dynamic_cast<KitString*>(t)) return All;
    if (!dynamic_cast<KitEditBox*>(t) && !dynamic_cast<MathWindowQD*>(t)) return 0;
    if (border == KitThing::BorderThin) return All;
    unsigned dark = 0;
    if (border & (KitThing::BorderRaised | KitThing::BorderThick)) dark |= Right | Bottom;
    if (border & KitThing::BorderRecessed) dark |= Top | Left;
    return dark;
}

// Whether something drawn in front of the widget (an earlier sibling of
// it or of a parent: the first child lies in front) covers the rectangle.
inline bool Covered(KitThing* t, const KitRect& r) {
    for (KitThing* a = t; a && a->parent; a = a->parent)
        for (KitThing* s = a->parent->first; s && s != a; s = s->next)
            if (s->IsVisible() && s->fullRect.Overlap(r)) return true;
    return false;
}

// The bordered fields of the widget a user sees whole: inside every
// parent, and under nothing drawn in front.
inline void Collect(KitThing* parent, std::vector<Field>& fields) {
    for (KitThing* t = parent->first; t; t = t->next) {
        if (!t->IsVisible()) continue;
        bool whole = true;
        for (KitThing* p = t->parent; p && whole; p = p->parent) whole = p->fullRect.Contains(t->fullRect);
        if (!whole || Covered(t, t->fullRect)) continue;
        if (const unsigned dark = DarkEdges(t)) {
            fields.push_back({typeid(*t).name(), t->fullRect, dark});
            continue;
        }
        Collect(t, fields);
    }
}

inline std::vector<Field> Read(KitThing* opened) {
    std::vector<Field> fields;
    Collect(opened, fields);
    return fields;
}

// The share of an edge's pixels in ink, leaving out the corners a rounded
// or bevelled frame draws light.
inline bool EdgeInked(const QImage& lcd, int x1, int y1, int x2, int y2) {
    const bool across = y1 == y2;
    const int from = (across ? x1 : y1) + 2, to = (across ? x2 : y2) - 2;
    int dark = 0, all = 0;
    for (int i = from; i <= to; ++i) {
        const int x = across ? i : x1, y = across ? y1 : i;
        if (x < 0 || y < 0 || x >= lcd.width() || y >= lcd.height()) continue;
        ++all;
        dark += QColor(lcd.pixel(x, y)).lightness() < 160 ? 1 : 0;
    }
    return all > 0 && dark * 4 >= all * 3;
}

// "" when the field shows its frame; else the edges missing.
inline std::string Fault(const Field& f, const QImage& lcd) {
    const KitRect& r = f.rect;
    if (r.right - r.left < 6 || r.bottom - r.top < 6) return "";
    std::string missing;
    auto edge = [&](unsigned which, const char* name, int x1, int y1, int x2, int y2, int dx, int dy) {
        if (!(f.dark & which)) return;
        if (EdgeInked(lcd, x1, y1, x2, y2) || EdgeInked(lcd, x1 + dx, y1 + dy, x2 + dx, y2 + dy)) return;
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    // A bevelled frame may draw its dark line one pixel in from the edge.
    edge(Top, "top", r.left, r.top, r.right, r.top, 0, 1);
    edge(Left, "left", r.left, r.top, r.left, r.bottom, 1, 0);
    edge(Bottom, "bottom", r.left, r.bottom, r.right, r.bottom, 0, -1);
    edge(Right, "right", r.right, r.top, r.right, r.bottom, -1, 0);
    if (missing.empty()) return "";
    return "the field " + f.name + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + "-" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + " shows no frame (" + missing + " edge)";
}

} // namespace fieldframes
