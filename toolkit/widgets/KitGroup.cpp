/*
 * Draws a titled frame around child controls and passes focus and enabling on to them. The
 * constructor fixes a client rectangle inside the frame, and the drawing derives the panel and the
 * height of the top edge from it, so the two must change together. Drawing runs from back to
 * front: panel, title gap, frame lines, title, children. The background colour slot is copied from
 * the parent both on show and on each draw, so the group follows a parent whose colour changes.
 */
#include "toolkit/widgets/KitGroup.h"

#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"

namespace {
constexpr unsigned short kFrameColour = 0x8410;

void groupLine(KitScreen* scr, KitThing* t, int x1, int y1, int x2, int y2, unsigned short c) {
    scr->Line(t, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c), 1, 0);
}

// Enable casts what passes here to KitButton without a further check, so a type may be added only
// if it derives from KitButton.
bool isButtonKind(const KitThing* t) {
    return t->type == KitButton::TypeButton || t->type == KitRadioButton::TypeRadioButton ||
           t->type == KitCheckBox::TypeCheckBox;
}
}

KitGroup::KitGroup(KitRect& rect, const char* title, unsigned short styleValue)
    : KitThing(rect, 0, styleValue), KitTextThing(title, styleValue & StyleCopyText, 9) {
    type = TypeGroup;
    status |= StatusWindow;
    colors[2] = 0x5ACB;
    // Two pixels in from the frame on each side; the top then drops by half a text line. With a
    // full top of 100 and a text height of 12 the client top is 102 + 6 = 108.
    clientRect = KitRect((short)(fullRect.left + 2), (short)(fullRect.top + 2), (short)(fullRect.right - 2),
                         (short)(fullRect.bottom - 2));
    // The title sits across the top edge.
    clientRect.top = (short)(clientRect.top + TextHeight("A", font) / 2);
}

void KitGroup::Add(KitThing* child, int redraw) {
    if (!child) return;
    child->status &= (unsigned short)~StatusViewport;
    KitThing::Add(child, redraw);
}

KitThing* KitGroup::Remove(KitThing* child, int redraw) {
    // The base is told not to redraw. The parent is drawn instead, and only if a child was really
    // removed and the group is visible.
    KitThing* removed = KitThing::Remove(child, 0);
    if (removed && redraw && IsVisible() && parent) parent->Draw();
    return removed;
}

unsigned short KitGroup::Message(const KitMessage& m) {
    if (m.type == MsgGainFocus) {
        KitPresentationManager* pm = Presentation();
        // Moves the focus only when the group itself is the input thing. A focus that already sits
        // on a child is therefore not pulled back to the first one.
        if (pm && pm->inputThing == this && first && !(first->status & StatusCurrent)) MoveFocusTree(first);
        return KitThing::Message(m);
    }
    if (m.type == MsgShow) {
        const unsigned short answer = KitThing::Message(m);
        if (parent) colors[0] = parent->colors[0];
        return answer;
    }
    return KitThing::Message(m);
}

void KitGroup::Enable(int on) {
    // Any nonzero value counts as on, so it is reduced to a truth value before the comparison.
    if ((on != 0) == IsEnabled()) return;
    if (on) {
        style |= StyleEnabled;
        status |= StatusWindow;
    } else {
        style &= (unsigned short)~StyleEnabled;
        status &= (unsigned short)~StatusWindow;
    }
    for (KitThing* c = first; c; c = c->next) {
        if (!isButtonKind(c)) continue;
        auto* button = static_cast<KitButton*>(c);
        if (on) button->Enable();
        else button->Disable();
    }
    if (IsVisible() && Screen()) {
        Screen()->Invalidate(fullRect);
        Draw();
    }
}

void KitGroup::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The client area starts two pixels inside the frame, so growing it by one fills up to the
    // frame without covering the frame lines.
    const KitRect g((short)(r.left - 1), (short)(r.top - 1), (short)(r.right + 1), (short)(r.bottom + 1));
    scr->Rectangle(this, g, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    groupLine(scr, this, g.left, g.top, g.right, g.top, 0xEF3D);
    groupLine(scr, this, g.left, g.top + 1, g.right, g.top + 1, 0xEF7D);
    groupLine(scr, this, g.left, g.top + 2, g.right, g.top + 2, 0xF7BE);
    groupLine(scr, this, g.left, g.top, g.left, g.bottom, 0xDEFB);
}

void KitGroup::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    if (parent) colors[0] = parent->colors[0];
    DrawBk(clientRect);
    const KitRect& f = fullRect;
    const int titleWidth = text ? TextWidth(text, font) : 0;
    const int x0 = f.left + TextWidth("E", font);
    const int x1 = x0 + titleWidth + 4;
    const int titleHeight = TextHeight(text ? text : "A", font);
    // The panel starts below the top line, so the title's upper half needs its own white ground.
    // With left 10, an "E" 6 wide and a title 40 wide, the gap runs from 16 to 60 and the text
    // starts at 18. Without a title a gap of 4 pixels remains.
    scr->Rectangle(this, KitRect((short)x0, f.top, (short)x1, (short)(f.top + titleHeight)),
                   KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 0, 0, 0);
    // The top line crosses the title at mid-height: with the client top at 108 it lies at 106, for
    // a title that starts at 100 and is 12 high.
    const int y = clientRect.top - 2;
    groupLine(scr, this, f.left, y, x0, y, kFrameColour);
    groupLine(scr, this, x1, y, f.right, y, kFrameColour);
    groupLine(scr, this, f.left, y, f.left, f.bottom, kFrameColour);
    groupLine(scr, this, f.right, y, f.right, f.bottom, kFrameColour);
    groupLine(scr, this, f.left, f.bottom, f.right, f.bottom, kFrameColour);
    if (text) {
        KitColor ink(IsEnabled() ? colors[2] : kFrameColour, 0xFFFF, 0);
        DrawText(KitPoint((short)(x0 + 2), f.top), text, ink, font, -1);
    }
    if (first) DrawChildren();
    scr->EndDraw();
}
