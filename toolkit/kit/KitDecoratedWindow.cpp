/*
 * Keeps a window's client area equal to what its decorations leave free. Add and Remove look up a
 * child's field by its type and move one client edge by the child's height, while InitClient
 * applies the heights again after the base has set the area up. Message redraws the title on focus
 * changes and passes the menu key to the menu bar.
 */
#include "toolkit/kit/KitDecoratedWindow.h"

#include <initializer_list>

#include "toolkit/kit/KitScreen.h"

KitDecoratedWindow::KitDecoratedWindow(const KitRect& rect, unsigned short s) : KitWindow(rect, s) {
    type = TypeDecoratedWindow;
}

KitDecoratedWindow::KitDecoratedWindow(unsigned short s) : KitWindow(s) { type = TypeDecoratedWindow; }

// The three menu bar types share one field, so the last one added is the one remembered.
KitThing** KitDecoratedWindow::DecorationField(unsigned char childType) {
    switch (childType) {
    case DecorationTitle: return &title;
    case DecorationMenuBar:
    case DecorationDialogMenuBar:
    case DecorationLowMenuBar: return &menuBar;
    case DecorationStatusBar: return &statusBar;
    case DecorationTopBar: return &topBar;
    default: return nullptr;
    }
}

void KitDecoratedWindow::AdjustClient(const KitThing* child, int sign) {
    // Edges are inclusive: top 10 and bottom 29 make a height of 20. Giving room back restores the
    // old area if the height is unchanged since it was taken.
    const int height = child->fullRect.bottom - child->fullRect.top + 1;
    if (child->type == DecorationStatusBar) clientRect.bottom = (short)(clientRect.bottom - sign * height);
    else clientRect.top = (short)(clientRect.top + sign * height);
}

void KitDecoratedWindow::Add(KitThing* child, int draw) {
    if (!child) return;
    if (KitThing** field = DecorationField(child->type)) {
        *field = child;
        // Only a new decoration takes room; one added again already has.
        if (!child->parent) AdjustClient(child, 1);
    }
    KitWindow::Add(child, draw);
}

KitThing* KitDecoratedWindow::Remove(KitThing* child, int draw) {
    if (!child) return nullptr;
    // Done before the base call, while the child's parent can still be tested.
    if (child->parent == this)
        if (KitThing** field = DecorationField(child->type)) {
            if (*field == child) *field = nullptr;
            AdjustClient(child, -1);
        }
    return KitThing::Remove(child, draw);
}

void KitDecoratedWindow::InitClient() {
    KitWindow::InitClient();
    for (KitThing* d : {title, menuBar, statusBar, topBar})
        if (d) AdjustClient(d, 1);
}

unsigned short KitDecoratedWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgGainFocus:
    case MsgLoseFocus:
        // The base goes first, so that the title is drawn with the new focus state.
        KitWindow::Message(m);
        // The title shows whether its window is the current one.
        if (title) {
            if (KitScreen* scr = Screen()) scr->Invalidate(title->clipRect);
            title->Draw();
        }
        return 0;
    case MsgKeyUp:
        if (m.data == MenuKey && menuBar) {
            // The menu bar acts on key-down, so the release is passed on as a press.
            KitMessage key(MsgKeyDown);
            key.SetKeyMessage(MenuKey);
            menuBar->Message(key);
            return 0;
        }
        break;
    default: break;
    }
    return KitWindow::Message(m);
}
