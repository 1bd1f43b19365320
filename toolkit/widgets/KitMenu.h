// Pop-up menus built from description tables, as far as title bars use
// them: entries with texts from the message table, enabled or greyed, a
// pop-up that opens at a point as the current input thing and closes when
// an entry is chosen or the focus leaves, and the choice posted as signal 8
// of the entry's id to the menu's owner.
#pragma once

#include <cstdint>

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

// A table ends with a record whose id and style are both 0; a separator
// has id 0 and style 0x0100. idStyle: id in the low half, style in the high.
struct KitMenuDescription {
    const char* text;
    uint32_t idStyle;
    KitMenuDescription* subMenu;
};

// textNumber 0xFFFFFFFF, or a number without a message, shows text.
struct KitMenuDescriptionML {
    const char* text;
    uint32_t textNumber;
    uint32_t idStyle;
    KitMenuDescriptionML* subMenu;
};

constexpr uint32_t KitMenuIdStyle(unsigned short id, unsigned short style) {
    return (uint32_t)id | ((uint32_t)style << 16);
}

class KitMenu;

class KitMenuButton : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypeMenuButton = 10 };
    enum : unsigned short { MenuStyleEnabled = 0x8000, MenuStyleCopyText = 0x2000, MenuStyleSeparator = 0x0100 };

    explicit KitMenuButton(const KitMenuDescription* record);
    KitMenuButton(const KitMenuDescriptionML* record, unsigned char buildSubMenu);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void RecordMouseMessage(const KitMessage&) override {}

    virtual KitRect GetMinSize(unsigned char parentType);
    virtual void SetEnabled(int on);
    virtual void SetOwner(KitThing* o) { owner = o; }
    virtual int IsSeparator() { return (style & MenuStyleSeparator) != 0; }
    // Chooses the entry: signal 8 to the owner when enabled, then the
    // previous input thing comes back, which closes the pop-up.
    void SendOwnerMessage();

    KitMenu* subMenu = nullptr;
    KitThing* owner = nullptr;
    int subMenuOpen = 0;
    int highlighted = 0;
    int markColumn = 0;

private:
    void InitEntry(unsigned short idStyleLow, unsigned short styleHigh);
};

class KitMenu : public KitThing {
public:
    enum : unsigned char { TypeMenu = 3 };

    KitMenu(KitMenuDescription* table, int focusFlag);
    KitMenu(KitMenuDescriptionML* table, int focusFlag, unsigned char thin);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void RecordMouseMessage(const KitMessage&) override {}

    // Opens the menu with its top-left corner at (x, y); nothing while it is
    // open (it has a parent only while it is open).
    void Popup(short x, short y);
    KitRect GetMinSize();
    void SetOwner(KitThing* owner);
    // The entry whose text equals text byte for byte, or null.
    KitMenuButton* FindButton(const char* text);

private:
    void InitMenu(int focusFlag);
    void StackEntries();
};
