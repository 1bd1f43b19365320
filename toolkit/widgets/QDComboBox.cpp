/*
 * Runs a one-line field that grows downward over a list and shrinks back once a line is chosen or
 * the input goes elsewhere. The box changes its own rectangle to open and close, and IsOpen reads
 * the state from that height alone. The open button and the list report by signals handled in
 * Message, which also passes the list keys on to the list. A choice updates the prompt, closes the
 * box, gives the input back and then signals the parent.
 */
#include "toolkit/widgets/QDComboBox.h"

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDButtonGrid.h"
#include "toolkit/widgets/QDListBox.h"

namespace {
constexpr unsigned short kListStyle = 0x8048;
constexpr unsigned short kComboPromptStyle = 0x2041;

bool isListKey(unsigned short k) { return (k >= 604 && k <= 607) || k == 13; }
}

QDComboBox::QDComboBox(const KitRect& rect, unsigned short idValue, QDListBoxContents& contents)
    : KitWindow(rect, 0x8000), listHeight((short)(rect.bottom - rect.top - 25)) {
    id = idValue;
    // The bit for signal 8, tested in Message before the parent is told of a choice.
    signalMask = 0x0100;
    const short t = clientRect.top, r = clientRect.right;
    KitRect button((short)(r - 26), t, r, (short)(t + 25));
    openButton = new KitComboBoxOpenButton(button, IdOpenButton);
    // The prompt ends one pixel before the open button, so the button has to exist first.
    KitRect line(fullRect.left, t, (short)(openButton->fullRect.left - 1), (short)(t + 25));
    prompt = new KitComboBoxPrompt(line, kComboPromptStyle);
    prompt->RemoveStatus(StatusAcceptsFocus);
    KitRect drop(fullRect.left, (short)(t + 25), (short)(fullRect.right - 2), (short)(t + 25 + listHeight - 5));
    drop -= 1;
    list = new QDSoftKeyComboListBox(drop, &contents, IdList, kListStyle);
    list->markedLine = 0;
    list->font = KitTextThing::GetDefaultFont(3);
    KitThing::Add(list, 0);
    KitThing::Add(prompt, 0);
    KitThing::Add(openButton, 0);
}

void QDComboBox::AddStatus(unsigned short bits) {
    if (bits & StatusTransientInput) {
        for (KitThing* part : {(KitThing*)openButton, (KitThing*)prompt, (KitThing*)list})
            if (part) part->AddStatus(StatusTransientInput);
        // Must follow the loop. The box keeps the input itself and hands the list its keys in
        // Message.
        if (list) list->RemoveStatus(StatusAcceptsFocus);
    }
    KitWindow::AddStatus(bits);
}

void QDComboBox::UpdatePrompt() {
    if (!prompt || !list) return;
    prompt->DataSet(list->GetSelectedItem());
    if (prompt->IsVisible()) prompt->Draw();
}

void QDComboBox::RedrawParent() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible() || !parent || !parent->IsVisible()) return;
    scr->BeginDraw(parent);
    parent->Draw();
    scr->EndDraw();
}

void QDComboBox::Open() {
    // Grows from the current bottom, so the box must be closed: with top 0 and listHeight 100, the
    // bottom goes from 25 to 124, the height of 125 that IsOpen expects.
    Resize(KitRect(fullRect.left, fullRect.top, fullRect.right, (short)(fullRect.bottom + listHeight - 1)));
    RedrawParent();
}

void QDComboBox::Close() {
    // Invalidated before the resize, while fullRect still covers the open list. Closing a closed
    // box leaves its size alone, since the new bottom is counted from the top.
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
    Resize(KitRect(fullRect.left, fullRect.top, fullRect.right, (short)(fullRect.top + closedHeight - 1)));
    RedrawParent();
}

unsigned short QDComboBox::Message(const KitMessage& m) {
    KitPresentationManager* pm = Presentation();
    switch (m.type) {
    case MsgShow:
        UpdatePrompt();
        Close();
        return KitWindow::Message(m);
    case MsgLoseFocus:
    case MsgExit:
        Close();
        return KitWindow::Message(m);
    case MsgKeyDown:
        if (isListKey(m.data)) return list ? list->Message(m) : 0;
        if (IsOpen()) Close();
        // The input goes back first, so that inputThing below is the widget that should get the
        // key.
        if (pm) pm->RestoreSavedInputThing();
        // Sent round again only to another widget: a box that keeps the
        // input would get it back for ever.
        if (pm && pm->inputThing && pm->inputThing != this && !IsChild(pm->inputThing) && MessageQueue()) {
            KitMessage again = m;
            again.target = nullptr;
            MessageQueue()->Push(&again);
        }
        return 0;
    case MsgOpenClicked:
        if (IsOpen()) {
            Close();
            if (pm) pm->RestoreSavedInputThing();
        } else {
            Open();
        }
        return 0;
    case MsgLineChosen:
        UpdatePrompt();
        Close();
        if (pm) pm->RestoreSavedInputThing();
        if (parent && id && (signalMask & 0x0100) && parent->IsVisible()) SendSignal(8);
        return 0;
    default: return KitWindow::Message(m);
    }
}

void QDComboBox::DrawBk(const KitRect& r) {
    DrawPopupPanel(this, r, (short)(r.top + closedHeight - 1), false);
}

void QDComboBox::DrawFrame(int) { DrawBk(fullRect); }

void QDComboBox::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    DrawChildren();
    // Drawn after the children, which works because DrawBk passes fill as false and leaves the
    // list's inside unpainted.
    if (IsOpen()) DrawFrame(0);
    if (vScroll && hScroll) FillScrollCorner();
    scr->EndDraw();
}
