// The toolkit's dialog: a decorated window with a title bar and the framed
// look of dialogs. Enter and Esc press its standard buttons; one of them
// ends it. Run modally, the run answers the id of that button; otherwise
// the dialog tells its owner through the dialog-result message and closes
// itself. In a resizable host window it re-centres when the screen size
// changes.
#pragma once

#include "toolkit/kit/KitActionKeys.h"
#include "toolkit/kit/KitDecoratedWindow.h"

class KitDialog : public KitDecoratedWindow {
public:
    static constexpr unsigned short TitleStyle = 0x2880;
    // The button id that applies a non-modal dialog without ending it.
    static constexpr unsigned short ApplyId = 1004;

    KitDialog(const KitRect& rect, const char* title, KitThing* owner, unsigned short style);
    // Empty rectangles: the caller sizes the dialog later.
    KitDialog(const char* title, KitThing* owner, unsigned short style);
    KitDialog(const char* title, KitThing* owner, unsigned short style, unsigned short titleStyle);

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override;
    KitThing* GetDefaultFocus() override;
    void SetDefaultFocus(KitThing* t) override { defaultFocus = t; }
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;
    // The window's drawing (frame, children, scroll corner) draws this frame.
    void DrawFrame(int fill) override;

    void DrawBk(const KitRect& r);

    KitThing* owner = nullptr;
    KitActionKeys actionKeys;
    KitThing* defaultFocus = nullptr;

private:
    void InitDialog(const char* titleText, unsigned short titleStyle, KitThing* ownerThing);
    // Tells the owner which button ended or applied the dialog.
    void SendResult(unsigned short buttonId);
};

// Closes the open pull-downs of t's dialog menu bar (t itself or its first
// child of that type); nothing without one.
void CloseAnyMenus(KitThing* t);
// Closes the drop-down list that has the input focus (directly or through
// one of its entries) when its list is open. The argument is not used.
void CloseAnyComboBoxs(KitThing* unused);

// The bevelled edges of the white panel of dialogs and message boxes, drawn
// just inside r.
void KitDrawPanelEdges(KitThing* thing, const KitRect& r);
