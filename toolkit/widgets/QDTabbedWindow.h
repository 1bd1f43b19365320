// The toolbar strip of an application window: two panes of toolbar buttons
// that share one place, and an arrow button at the strip's right end that
// switches between them. Buttons fill the first pane from the left and
// overflow into the second. The resizable strip re-flows its buttons when
// it is resized; the panel-group strip shows both panes side by side when
// they fit.
#pragma once

#include "toolkit/widgets/QDWindow.h"

class KitToolbarTabButton;
struct KitBitmap;

extern KitBitmap gbRArrowBitmap, gbLArrowBitmap, gbRArrowDisabledBitmap;

class QDTabbedPanel : public QDWindow {
public:
    QDTabbedPanel(const KitRect& rect, unsigned short style);
    explicit QDTabbedPanel(unsigned short style);
    // The product's background band.
    void DrawFrame(int fill) override;
};

// Paints the background band of toolbar strips over the rectangle.
void DrawToolbarBand(KitThing* thing, const KitRect& r);

class QDTabbedWindow : public QDWindow {
public:
    static constexpr unsigned short TabButtonId = 101;

    explicit QDTabbedWindow(KitRect rect);
    ~QDTabbedWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* w, int redraw) override;
    KitThing* Remove(KitThing* w, int redraw) override;
    void AddToolbarButton(KitThing* button, int redraw) override;
    void ResetDropDownButtons() override;

    void Construct();
    virtual void ActivateFirstPane();
    virtual void ActivateSecondPane();
    void TogglePanes();
    // Shows the second pane whatever the argument.
    void ActivatePane(short pane);
    void DeactivatePanes();
    void DisableTab();
    void EnableTab();
    void DisableTabButton(int disable);
    // The panes forget their children, which belong to the caller.
    void ClearPanes();
    void AddToolbarButton(KitThing* button, int redraw, int pane);
    void RefreshToolbarContents(KitWindow* source, int pane);

    short activePane = -1;
    KitToolbarTabButton* tabButton = nullptr;
    QDTabbedPanel* firstPane = nullptr;
    QDTabbedPanel* secondPane = nullptr;

protected:
    QDTabbedPanel* MakePane(const KitRect& r);
    bool IsOwnChild(const KitThing* t) const { return t && t->parent == this; }
    void Redraw();
};

class QDResizableTabbedWindow : public QDTabbedWindow {
public:
    using QDTabbedWindow::QDTabbedWindow;
    unsigned short Message(const KitMessage& m) override;
    void AddToolbarButton(KitThing* button, int redraw) override;
    virtual void AddPaneButton(KitThing* button, int redraw, int pane);
};

class QDPanelGroupTabWindow : public QDResizableTabbedWindow {
public:
    using QDResizableTabbedWindow::QDResizableTabbedWindow;
    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void AddPaneButton(KitThing* button, int redraw, int pane) override;
    void ActivateFirstPane() override;
    void ActivateSecondPane() override;
    void ArrangePanelFit();
};
