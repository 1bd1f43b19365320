// The caret of a dialog's focused field as a user sees it: the field that
// takes the keys shows where they go, a blinking bar inside the field (or
// its marked text, which typing replaces). Read while the calculator is
// parked; the pixels come from the LCD image of that moment.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <string>
#include <typeinfo>

#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDComboBox.h"

namespace focusedcaret {

struct Reading {
    bool editing = false;  // the focus is on an editable field of the widget
    std::string field;     // its class, for the finding
    KitRect rect;
    bool marked = false;  // its marked text shows in the caret's place
    bool owned = false;   // the shared caret belongs to the field (or a part of it)
    bool shown = false;   // the caret is drawn at this moment of its blink
    KitRect bar;          // where it is drawn
};

inline bool Inside(KitThing* t, KitThing* root) {
    for (; t; t = t->parent)
        if (t == root) return true;
    return false;
}

// The focused field of the widget opened, with its caret's state (call
// while parked).
inline Reading Read(KitThing* opened) {
    Reading r;
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (!focus || !focus->IsVisible() || !Inside(focus, opened)) return r;
    // The window that takes the keys hands them to its current part, and
    // that to its own: the first field on the way takes them.
    auto field = [](KitThing* t) {
        return dynamic_cast<KitString*>(t) || dynamic_cast<KitEditBox*>(t) || dynamic_cast<MathWindowQD*>(t) ||
               dynamic_cast<KitComboBox*>(t) || dynamic_cast<QDComboBox*>(t);
    };
    while (!field(focus)) {
        KitThing* current = nullptr;
        for (KitThing* c = focus->first; c && !current; c = c->next)
            if (c->IsVisible() && (c->status & KitThing::StatusCurrent)) current = c;
        if (!current) return r;
        focus = current;
    }
    if (auto* s = dynamic_cast<KitString*>(focus)) {
        r.editing = s->IsEditable();
        r.marked = s->GetMarkedStatus() != 0;
    } else if (auto* e = dynamic_cast<KitEditBox*>(focus)) {
        r.editing = e->IsEditable();
        r.marked = (e->editFlags & KitEditBox::EditMarked) != 0;
    } else if (auto* m = dynamic_cast<MathWindowQD*>(focus)) {
        r.editing = !m->IsReadOnly();
        r.marked = m->hasSelection != 0;
    }
    if (!r.editing) return r;
    r.field = typeid(*focus).name();
    r.rect = focus->fullRect;
    KitInputCursor* caret = KitInputCursor::mpCurrentCursorInstance;
    KitThing* owner = KitInputCursor::GetCursorOwner();
    r.owned = caret && owner && Inside(owner, focus) && caret->enabled && caret->active;
    auto* text = dynamic_cast<KitTextInputCursor*>(caret);
    r.shown = r.owned && text && text->blinkState == KitTextInputCursor::BlinkShown;
    if (caret) r.bar = caret->cursorRect;
    return r;
}

// Dark pixels of the bar on the LCD: the caret's ink.
inline bool BarInked(const QImage& lcd, const KitRect& bar) {
    int dark = 0, all = 0;
    for (int y = std::max<int>(bar.top, 0); y <= std::min<int>(bar.bottom, lcd.height() - 1); ++y)
        for (int x = std::max<int>(bar.left, 0); x <= std::min<int>(bar.right, lcd.width() - 1); ++x) {
            ++all;
            dark += QColor(lcd.pixel(x, y)).lightness() < 160 ? 1 : 0;
        }
    return all > 0 && dark * 3 >= all;
}

// "" when a user sees where the keys go at this moment; else what is
// missing. A hidden phase of the blink answers "wait" (read again).
inline std::string Fault(const Reading& r, const QImage& lcd) {
    if (!r.editing || r.marked) return "";
    const std::string what = "the focused field " + r.field;
    if (!r.owned) return what + " has no caret";
    if (!r.rect.Contains(r.bar)) return what + " has its caret outside it";
    if (!r.shown) return "wait";
    if (!BarInked(lcd, r.bar)) return what + " has a caret the screen does not show";
    return "";
}

} // namespace focusedcaret
