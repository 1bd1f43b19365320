/*
 * Keeps a row of child prompts and ties their geometry to the parent window. Fields are appended
 * through AddField, and the newest one is what SizeToParent later stretches. Showing the bar or
 * resizing its parent runs SizeToParent before the base class handles the message. Drawing goes
 * from the pattern to the children and then the grip, so the grip ends up on top; SetTextField
 * repaints the grip for the same reason.
 */
#include "toolkit/widgets/KitStatusBar.h"

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitControlArt.h"
#include "toolkit/widgets/KitStatusBarFields.h"

namespace {
constexpr short kGripRoom = 25;

// The type is compared before the cast, so null and children of another type give null. A field
// class that set its own type would no longer be found by GetPrompt.
KitPrompt* promptOf(KitThing* t) { return t && t->type == KitPrompt::TypePrompt ? static_cast<KitPrompt*>(t) : nullptr; }
}

KitStatusBar::KitStatusBar() : KitThing(KitRect(0, 0, (short)(KIT_VIRTUAL_XSIZE - 51), Height), 0, BorderNone) {
    type = TypeStatusBar;
    font = KitTextThing::GetDefaultFont(2);
    colors[0] = 0;
    colors[1] = 0x07FF;
    colors[2] = 0x5ACB;
    colors[3] = 0;
    AddStatus(StatusNonClient | StatusSizeable);
}

bool KitStatusBar::DragMapShown() const { return parent && (parent->status & StatusSizeable); }

KitPrompt* KitStatusBar::GetPrompt(unsigned short fieldId) {
    for (KitThing* c = first; c; c = c->next)
        if (KitPrompt* p = promptOf(c))
            if (p->id == fieldId) return p;
    return nullptr;
}

// ---- fields --------------------------------------------------------------------

KitRect KitStatusBar::NextFieldRect(short width) {
    KitRect r = fullRect;
    if (first) {
        short right = first->fullRect.right;
        for (KitThing* c = first; c; c = c->next)
            if (c->fullRect.right > right) right = c->fullRect.right;
        // Edges are inclusive: with the rightmost child ending at 99 and a width of 50, the new
        // field runs from 102 to 151.
        r.left = (short)(right + 3);
    }
    r.right = (short)(r.left + width - 1);
    return r;
}

KitPrompt* KitStatusBar::AddField(KitPrompt* field) {
    field->SetFont(font);
    AddToEnd(field, 1);
    lastField = field;
    return field;
}

KitPrompt* KitStatusBar::AddTextField(short width, unsigned short fieldId, const char* text) {
    return AddField(new KitStatusBarPrompt(NextFieldRect(width), text, fieldId, FieldStyle));
}

KitPrompt* KitButtonStatusBar::AddTextField(short width, unsigned short fieldId, const char* text) {
    return AddField(new KitPromptButton(NextFieldRect(width), text, fieldId, FieldStyle));
}

void KitStatusBar::SetTextField(unsigned short fieldId, const char* text) {
    KitPrompt* field = GetPrompt(fieldId);
    KitScreen* scr = Screen();
    if (!field) return;
    if (scr) scr->BeginDraw(this);
    // The text is stored even without a screen; only the drawing depends on one.
    field->DataSet(text);
    if (field->IsVisible() && scr) {
        scr->Invalidate(field->fullRect);
        field->Draw();
    }
    CheckDrawDragMap(field);
    if (scr) scr->EndDraw();
}

// ---- layout ---------------------------------------------------------------------

void KitStatusBar::SetFont(KitFont* f) {
    if (!f) return;
    font = f;
    const short oldTop = fullRect.top;
    KitRect r = fullRect;
    // The bottom edge stays and the top moves. With a bottom of 27 and a font height of 20 the top
    // becomes 7, and the fields run from 9 to 26.
    r.top = (short)(r.bottom - f->height);
    Resize(r);
    for (KitThing* c = first; c; c = c->next) {
        KitRect fr = c->fullRect;
        fr.top = (short)(fullRect.bottom - f->height + 2);
        fr.bottom = (short)(fullRect.bottom - 1);
        c->Resize(fr);
    }
    if (!IsVisible() || !parent) return;
    // The parent's client area gains or loses exactly the rows the bar's top moved by.
    parent->clientRect.bottom = (short)(parent->clientRect.bottom + (fullRect.top - oldTop));
    parent->Resize(parent->fullRect);
    parent->Draw();
}

void KitStatusBar::SizeToParent() {
    if (!parent) return;
    const KitRect& p = parent->fullRect;
    // The bar keeps its height: 27, or what a font gave it.
    const short height = (short)(fullRect.bottom - fullRect.top);
    // MsgResize is not one of the types that Message answers with SizeToParent, so sending it from
    // here does not recurse.
    KitMessage resize(MsgResize, this, this);
    resize.rect = KitRect(p.left, (short)(p.bottom - height), (short)(KIT_VIRTUAL_XSIZE - 51), p.bottom);
    Message(resize);
    const bool grip = DragMapShown();
    if (grip) clientRect.right = (short)(fullRect.right - kGripRoom);
    if (!lastField) return;
    KitRect r = lastField->fullRect;
    // For a bar ending at 748 the last field ends at 722 with the grip and at 747 without it. Its
    // left edge is kept.
    r.right = (short)(fullRect.right - (grip ? kGripRoom + 1 : 1));
    KitMessage fit(MsgResize, lastField, this);
    fit.rect = r;
    lastField->Message(fit);
}

// ---- messages and drawing -----------------------------------------------------------

unsigned short KitStatusBar::Message(const KitMessage& m) {
    if (m.type == MsgShow || m.type == MsgParentResized) SizeToParent();
    return KitThing::Message(m);
}

unsigned short KitButtonStatusBar::Message(const KitMessage& m) { return KitStatusBar::Message(m); }

void KitStatusBar::DrawDragMap() {
    KitScreen* scr = Screen();
    if (!scr || !DragMapShown()) return;
    const KitPoint at((short)(fullRect.right - gbDragBitmap.width + 1), (short)(fullRect.bottom - gbDragBitmap.height + 1));
    scr->Bitmap(this, at, &gbDragBitmap, 0, 0);
}

void KitStatusBar::CheckDrawDragMap(KitThing* field) {
    // For a bar ending at 748, a field ending at 734 or before leaves the grip untouched. Null
    // goes straight to the repaint.
    if (field && field->fullRect.right < fullRect.right - 13) return;
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawDragMap();
    scr->EndDraw();
}

void KitStatusBar::Draw() {
    KitScreen* scr = Screen();
    if (!parent || !scr || !IsVisible()) return;
    // The pattern spans the screen's width, under the indicators too.
    const KitRect own = fullRect;
    KitRect wide = own;
    wide.right = (short)(KIT_VIRTUAL_XSIZE - 1);
    scr->BeginDraw(this);
    Resize(wide);
    scr->StatusbarPatternBkQD(this, fullRect);
    DrawChildren();
    // The real rectangle must be back before the grip is drawn, because DrawDragMap measures from
    // fullRect.right.
    Resize(own);
    DrawDragMap();
    scr->EndDraw();
}
