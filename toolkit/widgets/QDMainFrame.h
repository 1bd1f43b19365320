// The frame of one running application. It divides the virtual screen into
// the menu strip, the toolbar strip, an application area showing one
// window or two windows one above the other (with the on-screen keypad in
// the lower half when asked) and the status bar; keeps the application
// windows through counted handles, shows the active window's toolbar, menu
// bar and status bar, routes messages to it, runs the frame commands, shows
// error and warning messages, owns the undo object, loads the clipboard
// from main memory when built and saves it when it ends, and holds the drop
// target of text dragged in from the desktop.
#pragma once

#include "toolkit/kit/KitDecoratedWindow.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitMenuBar;
class KitStatusBar;
class KitWindowsDropHandler;
class QDClipboard;
class QDDocument;
class QDKeyboardManager;
class QDUndoThing;
struct KitMenuDescription;
struct KitMenuDescriptionML;

class QDMainFrame : public KitDecoratedWindow {
public:
    static constexpr unsigned char kWindowType = 200;
    enum : unsigned char { FlagToolbarAdded = 0x01, FlagForwarding = 0x02, FlagClosing = 0x04 };

    // Opens a drawing pass that the application's start function closes
    // once its windows are in.
    QDMainFrame(const KitRect& rect, int toolbarSplit);
    ~QDMainFrame() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;
    void PasteStringInput(KitThing* target, const char* text) override;

    // The other half's window shares the document with the given one.
    virtual void OnChangedData(QDModuleWindow* window);
    virtual void OnChangedData(QDDocument* document);
    virtual KitMenuDescription* GetMenuDescription() { return nullptr; }
    virtual KitMenuDescriptionML* GetMenuDescriptionML();
    virtual void AddToolbar() {}

    static KitMenuDescriptionML* StandardMenu();
    void AddMenuBar();

    // ---- geometry (virtual screen W x H, h = (H - 107) / 2) ----
    static KitRect MenuUIRectangle();
    KitRect FrameUIRectangle() const;
    KitRect AppUIRectangle() const;
    static KitRect FullAppRectangle();
    static KitRect TopAppRectangle();
    static KitRect BottomAppRectangle();
    static KitRect ActiveBorderRectangle();
    static KitRect KeyboardRectangle();
    static KitRect TopAppKeyboardRectangle();
    KitRect ActualTopWindowRect() const;
    KitRect ActualBottomWindowRect() const;

    // ---- windows ----
    void AddWindow(QDModuleWindow* window, bool keepLayout);
    bool ShowWindow(QDModuleWindow* window, bool activate);
    bool ShowTopAndBottomWindows();
    void AccompanyWindow(QDModuleWindow* window, QDModuleWindow* companion, int drawLater);
    KitRect AccompanyWindowRectangle(QDModuleWindow* window) const;
    void SetTopWindow(QDModuleWindow* window, bool redraw) { SetTopWindowAddFrame(window, redraw, true); }
    void SetBottomWindow(QDModuleWindow* window, bool redraw) { SetBottomWindowAddFrame(window, redraw, true); }
    void ReplaceWindow(QDModuleWindow* old, QDModuleWindow* window, bool activate) {
        ReplaceWindowAddFrame(old, window, activate, true);
    }
    void SetTopWindowAddFrame(QDModuleWindow* window, bool redraw, bool addToFrame);
    void SetBottomWindowAddFrame(QDModuleWindow* window, bool redraw, bool addToFrame);
    void ReplaceWindowAddFrame(QDModuleWindow* old, QDModuleWindow* window, bool activate, bool addToFrame);
    bool CloseWindow(QDModuleWindow* window);
    bool RemoveWindow(QDModuleWindow* window);
    bool CanCloseWindow(QDModuleWindow* window) const;
    bool ClosePrimaryWindow(QDModuleWindow* window);
    void SwapWindows();
    void SwapActiveWindows();
    bool ShowSecondWindow();
    bool HideSecondWindow();
    bool ToggleSecondWindow();
    QDModuleWindow* OtherWindow(QDModuleWindow* window) const;
    QDModuleWindow* GetModuleOfType(unsigned char moduleType) const;
    bool CheckForModuleType(unsigned char moduleType) const { return GetModuleOfType(moduleType) != nullptr; }
    QDModuleWindow* UniqueAccompanyWindow(QDModuleWindow* window, QDModuleWindow* candidate, int drawLater);
    bool DetachTopWindow();
    bool DetachBottomWindow();
    void SendAddMessage(QDModuleWindow* window);
    void SendRemoveMessage(QDModuleWindow* window);
    void ActivateWindowUI(QDModuleWindow* window);
    void SetMenu(KitMenuBar* bar);
    void SetStatusBar(KitStatusBar* bar);
    KitStatusBar* GetActiveStatusBar() const;
    bool ActivateMenuItem(unsigned short id);
    bool CheckModuleTypeForSideway() const;

    QDModuleWindow* BaseWindow() const { return baseWindow.Get(); }
    void SetBaseWindow(QDModuleWindow* window) { baseWindow = window; }
    QDModuleWindow* TopWindow() const { return topWindow.Get(); }
    QDModuleWindow* BottomWindow() const { return bottomWindow.Get(); }
    QDModuleWindow* ActiveWindow() const { return activeWindow.Get(); }
    int LayoutState() const { return layoutState; }

    // ---- keypad ----
    bool KeypadOn() const;
    void ShowKeypad();
    void HideKeypad();
    void ToggleKeypad();
    KitThing* Keypad();
    void SetKeypad(QDKeyboardManager* keypad);
    void OnKeypadDestroyed(QDKeyboardManager* keypad);
    bool HasFrameKeyboard() const { return layoutState == 2 || layoutState == 4 || layoutState == 5; }
    void ReallyShowKeypad();
    void ReallyHideKeypad();
    KitMessage MakeKeyboardToggledMessage() const;

    // ---- undo ----
    void SetUndoThing(QDUndoThing* item);
    void ReleaseUndoThing(QDUndoThing* item);
    QDUndoThing* TakeOwnershipUndoThing();
    QDUndoThing* UndoThing() const { return undoThing; }
    void SetUndoWindow(QDModuleWindow* window) { undoWindow = window; }
    void ReleaseUndoWindow(QDModuleWindow* window) {
        if (undoWindow == window)
            undoWindow = nullptr;
    }
    QDModuleWindow* UndoWindow() const { return undoWindow; }

    // ---- clipboard, popup, drop target ----
    void SetClipboard(QDClipboard* clipboard);
    QDClipboard* GetClipboard() const;
    void ClipboardToMCS(bool clearScratchPad);
    void DisplayMemoryError();
    void ActivateDropTarget(const char* text);
    void DeactivateDropTarget();
    KitWindowsDropHandler* DropTarget() const { return dropTarget; }

    // ---- messages and drawing ----
    bool BroadcastMessage(const KitMessage& m);
    void OpenMenuCheck(const KitMessage& m);
    static bool GetFindMenuId(const KitMenuDescriptionML* menu, unsigned short id, bool asSignal);
    void DrawFrameBorder();
    void DrawActiveBorder();
    void DrawActiveAppBorder();
    void InvalidateActiveBorder();
    void PushSizeDraw(KitThing* thing, const KitRect& r);
    // Draws the floating variable-slider window of a graph, picture-plot or
    // geometry window over content that has just scrolled.
    void RedrawSliderWindow();

private:
    void NewLayout();
    void KeypadToggle();
    void CloseRequest();
    void Undo();
    void Relay(const KitMessage& m);
    void dropUndo(QDUndoThing* item);
    void MoveWindow(QDModuleWindow* window, const KitRect& r);
    void AddChild(KitThing* window);
    // Adds back a half the keypad hid, the keys staying where they are.
    void AddBackHidden(QDModuleWindow* window);
    void RemoveChild(KitThing* window);
    void Redraw(const KitRect& r);
    // Message 3882 to a window put into a half.
    void AnnounceAdded(QDModuleWindow* w);
    // Invalidates the client area of a shown frame and, with redraw, draws.
    void ShowPlacement(bool redraw);
    QDModuleWindow* InactiveWindow() const { return OtherWindow(activeWindow.Get()); }

    PQDModuleWindow baseWindow;
    PQDModuleWindow topWindow;
    PQDModuleWindow bottomWindow;
    PQDModuleWindow activeWindow;
    int layoutState = 0;
    KitMenuBar* defaultMenuBar = nullptr;
    KitWindow* memoryPopup = nullptr; // the memory-full popup of the system application
    QDUndoThing* undoThing = nullptr;
    QDModuleWindow* undoWindow = nullptr;
    KitWindowsDropHandler* dropTarget = nullptr;
    unsigned char frameFlags = 0;
    int toolbarSplit = 0;
};
