// The launcher's screen: the "MENU" prompt in the title strip, which opens
// a popup of system commands, and the icon grid below it.
#pragma once

#include "toolkit/kit/KitWindow.h"

class KitMenu;
class MenuIcons;

class IconScreen : public KitWindow {
public:
    explicit IconScreen(const KitRect& r);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    void AddPopupMenu();
    void RemovePopupMenu();
    // Rewrites a folder name in place to "\\fls0\" and the name (the name
    // cut to 258 characters); buffer holds at least 266 bytes.
    static void ConvertPath(char* path);

    MenuIcons* Grid() const { return grid; }
    KitMenu* Popup() const { return popup; }

private:
    void PopupCommand(unsigned short id);
    // MENU > Open: a whole-state backup chosen on the storage drive, the
    // kind of restore asked, then restored.
    void OpenBackup();
    void AdvanceServiceToggle(unsigned short id);

    MenuIcons* grid = nullptr;
    KitMenu* popup = nullptr;
    KitThing* focused = nullptr;
    bool osMismatch = false;
    bool firstFocus = false;
    int serviceState = 0;
};

// The blank screen behind the first start's questions (language, keyboard
// layout, battery type), before the icons are built.
class IconScreenBefore : public KitWindow {
public:
    explicit IconScreenBefore(const KitRect& r) : KitWindow(r, BorderNone) {}
};
