// The title bar of decorated windows and dialogs: a 31-pixel grey strip
// with the caption and up to four buttons (system menu at the left, close,
// maximise and minimise at the right). A press on the strip starts moving
// the window; the buttons and the system menu's entries become requests to
// the parent window (close 6, maximise 26, minimise 27, message 28).
#pragma once

#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

class KitSystemButton;
class KitDialogCloseButton;
class KitBitmapButton;
class KitMenu;
struct KitMenuDescription;

class KitTitle : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypeTitle = 2 };
    enum : unsigned short {
        StyleSystemMenu = 0x0200,
        StyleSizeButtons = 0x0400,
        StyleCloseButton = 0x0800,
        StyleCopyText = 0x2000,
    };

    KitTitle(const char* text, unsigned short style);
    ~KitTitle() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    virtual void SizeToParent();

    void DrawBk(const KitRect& r);
    // Replaces the system menu; ignored without one.
    void AssignMenu(KitMenuDescription* items);
    void RemoveCloseButton();

    KitSystemButton* systemButton = nullptr;
    KitDialogCloseButton* closeButton = nullptr;
    KitBitmapButton* minimizeButton = nullptr;
    KitBitmapButton* maximizeButton = nullptr;
    KitMenu* systemMenu = nullptr;
    short titleHeight = 31;

private:
    void CloseSystemMenu();
    void PlaceButtons();
    void TellParent(unsigned short type);
};
