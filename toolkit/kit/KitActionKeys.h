// Enter and Esc press a button of a dialog or message window: the button
// with the highest weight (EXE over OK over Yes ...) for Enter and the one
// with the lowest (ESC under Cancel under No ...) for Esc, found once among
// the window's children and clicked by a pen press and release at its
// centre. Each key acts once until the owner resets it.
#pragma once

#include "toolkit/kit/KitThingRef.h"

class KitThing;
struct KitMessage;

// The weight of a standard button id; 0 for other ids.
int LookupWeight(short id);

class KitActionKeysVisitor {
public:
    // Answers true when both keys are decided (weights 999 and -999).
    bool Compare(KitThing* thing);
    // Depth-first in child order; the first of equal weights wins.
    bool CompareTree(KitThing* thing);

    KitThing* highest = nullptr;
    int highestWeight = 0;
    KitThing* lowest = nullptr;
    int lowestWeight = 0;
};

class KitActionKeys {
public:
    // Fills the buttons not found yet; earlier finds stay.
    void FindKeys(KitThing* root);
    // True when the key was handled.
    bool DoActionKey(const KitMessage& message);
    void ClickKey(KitThing* button);
    void ButtonMessage(KitThing* button, short type);
    void ResetKeyPushedStatus() { pushed = 0; }

    unsigned char pushed = 0;
    // Emptied when the button is deleted (a title's close button may go
    // while the window is shown), or when the key finds it taken out of
    // the window.
    KitThingRef enterButton;
    KitThingRef escButton;
};
