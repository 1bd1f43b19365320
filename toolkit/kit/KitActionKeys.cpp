/*
 * Turns an Enter or Esc key press into a pen press and release on one of a window's buttons.
 * FindKeys walks the tree once to choose the two buttons, and DoActionKey later checks the key
 * against them and the used marks. The clicks are posted to the message queue rather than called
 * directly, so they reach the button like real pen input.
 */
#include "toolkit/kit/KitActionKeys.h"

#include "core/storage/SystemServices.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {
// Each key has its own half of the pushed byte, so using Enter leaves Esc free.
constexpr unsigned char kEnterUsed = 0x0F, kEscUsed = 0xF0;

// Right and bottom count as inside the rectangle: left 10 and right 19 give 10 + 10 / 2 = 15.
KitPoint clientCentre(const KitThing* t) {
    const KitRect& c = t->clientRect;
    return KitPoint((short)(c.left + (c.right - c.left + 1) / 2), (short)(c.top + (c.bottom - c.top + 1) / 2));
}

void postAt(KitThing* button, unsigned short type) {
    KitMessage m(type, button);
    m.point = clientCentre(button);
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Push(&m);
}
}

// Id 1002 reads entry 2 and weighs 5; ids 1020 and 1021 hold the extremes 999 and -999.
int LookupWeight(short id) {
    static const int weights[24] = {-1, 0, 5, -4, 2, -2, 4, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999, -999, 1, 3};
    return id >= 1000 && id <= 1023 ? weights[id - 1000] : 0;
}

// Both weights start at 0 and the tests are strict, so a thing of weight 0 is not chosen and a
// window without weighted ids leaves both pointers null.
bool KitActionKeysVisitor::Compare(KitThing* thing) {
    const int w = LookupWeight((short)thing->id);
    if (w > highestWeight) {
        highest = thing;
        highestWeight = w;
    }
    if (w < lowestWeight) {
        lowest = thing;
        lowestWeight = w;
    }
    return highestWeight == 999 && lowestWeight == -999;
}

bool KitActionKeysVisitor::CompareTree(KitThing* thing) {
    if (!thing) return false;
    if (Compare(thing)) return true;
    for (KitThing* c = thing->first; c; c = c->next)
        if (CompareTree(c)) return true;
    return false;
}

void KitActionKeys::FindKeys(KitThing* root) {
    if (enterButton && escButton) return;
    KitActionKeysVisitor v;
    v.CompareTree(root);
    if (!enterButton) enterButton = v.highest;
    if (!escButton) escButton = v.lowest;
}

bool KitActionKeys::DoActionKey(const KitMessage& m) {
    if (m.type != MsgKeyDown || (m.data != 13 && m.data != 27)) return false;
    KitThingRef& held = m.data == 27 ? escButton : enterButton;
    const unsigned char used = m.data == 27 ? kEscUsed : kEnterUsed;
    // A button taken out of its window is no longer the window's.
    if (held && !held->parent) held = nullptr;
    if ((pushed & used) || !held) return false;
    // Marked before the visibility test, so a hidden button uses up its key as well.
    pushed |= used;
    KitThing* button = held;
    if (!button->IsVisible()) return false;
    ClickKey(button);
    return true;
}

void KitActionKeys::ClickKey(KitThing* button) {
    KitMessageQueue* q = KitThing::MessageQueue();
    if (button) postAt(button, MsgPointerDown);
    // The press is handled and drawn before the release, so that it shows.
    if (q) q->Flush();
    Bevt_Wait(100);
    if (button) postAt(button, MsgPointerUp);
}

void KitActionKeys::ButtonMessage(KitThing* button, short type) {
    if (button) postAt(button, (unsigned short)type);
}
