// The product layer's window: the base of every application window, of the
// tabbed toolbar strips and of a few edit and pop-up windows. It turns pen
// and key messages into four hooks, lays toolbar buttons out left to right,
// keeps a child's cursor on the screen, scrolls while a selection is dragged
// past its edge, and opens the set-up dialogs of the frame's menu.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDMainFrame;

class QDWindow : public KitWindow {
public:
    enum : unsigned char { TypeTabbedPanel = 34, TypeTabbedWindow = 35, TypeDropDownButton = 83 };
    // The timer of the drag auto-scroll.
    static constexpr unsigned short DragScrollTimer = 1011;

    QDWindow(const KitRect& r, unsigned short style) : KitWindow(r, style) {}
    explicit QDWindow(unsigned short style) : KitWindow(style) {}

    unsigned short Message(const KitMessage& m) override;

    virtual void OnLButtonDown(const KitPoint& p);
    virtual void OnLButtonUp(const KitPoint& p);
    virtual void OnPointerMove(const KitPoint& p);
    virtual void OnChar(const KitMessage& m);
    virtual void AddToolbarButton(KitThing* button, int where);
    // Every direct drop-down button back to its first entry.
    virtual void ResetDropDownButtons();

    // Scrolls the cursor of a shown descendant into view: the child is asked
    // with message 61 where its cursor is. Answers whether it has one.
    int RequestCursorOnScreen(KitThing* child);
    void PutCursorOnScreen(KitThing* child) { RequestCursorOnScreen(child); }
    void PutActiveMathWindowOnScreen(KitThing* child) { RequestCursorOnScreen(child); }

    // The first direct child of the presentation manager of type 200, or
    // null.
    static QDMainFrame* GetMainFrame();
    static QDMainFrame* GetMainFrame(bool) { return GetMainFrame(); }
    // Whether a block of size bytes can be had; when not and show is set,
    // the memory error is shown (queued with queued set).
    static bool MemoryCheck(unsigned size, bool show, bool queued);
    // Releases every pointer capture, then shows the frame's memory-error
    // popup at once, or, queued or without a frame, asks for it by message
    // 3886.
    static void DisplayMemoryError(bool queued);

    // True when the set-up commands are not for this window: memory is short
    // (the error is shown) or it is a tabbed toolbar.
    bool SkipSetupMessageCheck();

private:
    void DragScrollStep();
    unsigned short SetupCommand(const KitMessage& m, unsigned short command);
    unsigned short ScrollMessage(const KitMessage& m);
};
