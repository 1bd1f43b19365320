// The menu bar at the top of a frame or dialog: a row of entries whose
// pull-downs open below them. The bar is inactive until an entry is pressed
// with the pen; while inactive, the highlight moves without opening
// pull-downs. Types: 9 ordinary (28 pixels high), 32 dialog (32, framed),
// 37 low (18).
#pragma once

#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"

class KitMenuBar : public KitThing {
public:
    enum : unsigned char { TypeBar = 9, TypeDialogBar = 32, TypeLowBar = 37 };

    KitMenuBar(KitMenuDescriptionML* table, unsigned char type);
    KitMenuBar(KitMenuDescription* table, unsigned char type);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void RecordMouseMessage(const KitMessage&) override {}
    virtual void SetActive(int on) { active = on; }
    virtual int IsActive() { return active; }
    virtual void CloseSiblings(KitMenuButton* except);
    virtual void SizeToParent();
    virtual void PositionButtons();
    virtual void MenuKeyHandler(short key);

    void InitMenuBar(KitMenuDescriptionML* table, unsigned char type);
    KitMenuButton* FindButton(const char* text);
    // By id, through the built submenus; nothing when absent. Marks set
    // here send no signal.
    void SetText(short id, char* text);
    void SetDot(short id, bool on);
    void SetCheck(short id, bool on);
    void SetEnabled(short id, bool on);
    KitMenuButton* FirstEntry() const;
    // The bar's height for its type less one (31, 17 or 27).
    short HeightForType() const;

    int active = 0;

private:
    void InitBar(unsigned char type);
    KitMenuButton* EntryById(short id);
};
