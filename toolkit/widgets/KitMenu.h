// Pull-down and pop-up menus: a framed panel with a drop shadow whose
// entries are stacked from the top. A menu is a child of the presentation
// manager only while it is shown; a pop-up opened at a point is the current
// input thing until a choice, Esc or a loss of the focus closes it.
#pragma once

#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"

class KitMenu : public KitThing {
public:
    enum : unsigned char { TypeMenu = 3 };
    // The tallest multilingual menu: entries past it are left out.
    static constexpr int MaxHeight = 528;

    // focusFlag 0: the menu does not take the focus.
    KitMenu(KitMenuDescription* table, int focusFlag);
    // thin: every entry builds its submenu only while it is open.
    KitMenu(KitMenuDescriptionML* table, int focusFlag, unsigned char thin);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void RecordMouseMessage(const KitMessage&) override {}
    virtual void MenuKeyHandler(short key);

    // Opens the menu with its top-left corner at (x, y); nothing while it is
    // open (it has a parent only while it is open).
    void Popup(short x, short y);
    // The natural rectangle (0, 0, width, height).
    KitRect GetMinSize();
    void SetOwner(KitThing* owner);
    // Depth first by exact text, an entry before its submenu; null when
    // absent.
    KitMenuButton* FindButton(const char* text);
    void PositionButtons();
    void CloseSiblings(KitMenuButton* except);
    KitMenuButton* FirstEntry() const;

private:
    void InitMenu(int focusFlag);
    void MarkColumns(bool marks);
};

// Moves r inside parent when its right edge lies past the parent's: the
// right edge to parent.right - 2 and, when it also lies below the parent,
// the bottom to parent.bottom - 23.
void MoveIntoParentRect(KitRect& r, KitRect parent);
