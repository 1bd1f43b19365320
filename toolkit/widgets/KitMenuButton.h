// The entries of menu bars and menus: a text, the check and dot marks, a
// submenu that the entry owns, and the owner that receives the entry's
// signals (128 + id x 16 + n: 8 chosen, 9 checked, 10 unchecked, 11 dotted,
// 12 undotted). A thin entry builds its submenu only while it is open; the
// close button sits at the right end of a bar.
#pragma once

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitMenuDescription.h"

class KitMenu;
struct KitBitmap;

class KitMenuButton : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypeMenuButton = 10, TypeThinMenuButton = 33 };
    enum : unsigned short {
        MenuStyleEnabled = 0x8000,
        MenuStyleCopyText = 0x2000,
        MenuStyleDotted = 0x1000,
        // Dotable entries between two separators form one group, of which
        // at most one is dotted.
        MenuStyleDotable = 0x0800,
        MenuStyleChecked = 0x0400,
        MenuStyleCheckable = 0x0200,
        MenuStyleSeparator = 0x0100,
    };

    explicit KitMenuButton(const KitMenuDescription* record);
    KitMenuButton(const KitMenuDescriptionML* record, unsigned char buildSubMenu);
    ~KitMenuButton() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Reaches the entries of a built submenu (never those of a thin entry).
    KitThing* Find(unsigned short id, int recursive) override;
    void RecordMouseMessage(const KitMessage&) override {}

    // parentType 3 (a menu) leaves room for the marks and the arrow; 9 (an
    // ordinary bar) for a dot.
    virtual KitRect GetMinSize(unsigned char parentType);
    virtual void CloseMenu();
    virtual void SetDotted(int on);
    virtual void SetChecked(int on);
    virtual void SetEnabled(int on);
    virtual void SetOwner(KitThing* o);
    virtual int IsSeparator() { return (style & MenuStyleSeparator) != 0; }
    virtual int IsChecked() { return (style & MenuStyleChecked) != 0; }
    virtual int IsDotted() { return (style & MenuStyleDotted) != 0; }
    virtual void OpenSubmenu();
    virtual int HasSubMenu() { return subMenu != nullptr; }

    bool IsEnabled() const { return (style & MenuStyleEnabled) != 0; }
    // Marks set from code send no signal.
    void SetDot(bool on);
    void SetCheck(bool on);
    void SetSubMenu(KitMenu* menu);
    void Highlight();
    void UnHighlight();
    void RemoveSiblingDots();
    // Chooses the entry: the check toggles, the dot moves here, or signal 8
    // goes to the owner; then the input goes back, which closes a pop-up.
    void SendOwnerMessage();
    void DrawSliderButton(KitRect& r, KitBitmap* bitmap);
    KitMenuButton* FindButton(const char* text);
    // Whether the entry lies in a menu or on a bar.
    bool InMenu() const;
    bool OnBar() const;
    // The submenu's entries close their own submenus.
    void CloseSubSubMenus();

    KitMenu* subMenu = nullptr;
    KitThing* owner = nullptr;
    int subMenuOpen = 0;
    int highlighted = 0;
    int markColumn = 0;

protected:
    // Shows the submenu next to the entry (below it on a bar).
    void ShowSubmenu();
    void DrawMarks(bool lit);

private:
    void InitEntry();
    // The mask of an entry without a built submenu: signal 11 when dotable,
    // 9 and 10 when checkable, else 8 when enabled.
    void InitSignals();
};

class KitThinMenuButton : public KitMenuButton {
public:
    explicit KitThinMenuButton(const KitMenuDescriptionML* record);

    unsigned short Message(const KitMessage& m) override;
    void OpenSubmenu() override;
    int HasSubMenu() override { return subMenuDescription != nullptr; }
    void AllocateSubMenu();

    const KitMenuDescriptionML* subMenuDescription = nullptr;
};

class KitMenuCloseButton : public KitThinMenuButton {
public:
    using KitThinMenuButton::KitThinMenuButton;
    void Draw() override;
};

bool IsKitMenuBarType(unsigned char type);
// Any entry: a menu button, a thin one or the close button.
bool IsKitMenuEntry(const KitThing* thing);
// The thing as an entry, or null.
KitMenuButton* KitMenuEntryOf(KitThing* thing);
// The two bytes 0xFF 0xFF: an entry that shows a picture.
bool KitMenuIsIconText(const char* text);
