// The frames of the built-in applications: one frame class per application
// kind, described by a table (its application menu and the menu commands it
// handles itself), over the whole virtual screen. Until the applications'
// own module windows exist, each frame holds stand-in windows in the halves
// or the whole of its application area.
#pragma once

#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"

class PlainModuleWindow;

enum class AppFrameKind : unsigned char {
    Plain,        // QDMainFrame itself (Vexo 2) or frames whose menus their applications own
    RunCas,
    Statistics,
    SpreadSheet,
    Graph,
    DDDGraph,
    Geometry,
    PicturePlot,
    IADiffCalc,
    Conics,
    NumSolve,
    Sequence,
    Financial,
    Program,
    Quarkel,
};

struct AppFrameSpec {
    const char* className;
    AppFrameKind kind;
    // The application menu; null when the application's own subsystem owns it.
    KitMenuDescriptionML* menu;
    // Window-menu ids the frame opens with ReplaceModuleWindow itself.
    const unsigned short* replaceIds;
    int replaceIdCount;
    // Whether it answers message 71 by removing its windows' sliders.
    bool removesSliders;
};

// The description of application n's frame (0..19).
const AppFrameSpec& AppFrameSpecOf(int app);

class AppFrame : public QDMainFrame {
public:
    AppFrame(const KitRect& rect, int app);

    unsigned short Message(const KitMessage& m) override;
    // The application menu of this frame (title message 39, id 1900), or
    // null.
    const KitMenuDescriptionML* GetMenuDescriptionML() const { return spec.menu; }
    // Sends message 72 (remove the slider) to window; 1, or 0 for null.
    static int DestroySlider(KitThing* window);
    // Program frame: 1 while a popup (a dialog or message window) is shown.
    static int IsPopupDispCheck();

    int App() const { return app; }
    const AppFrameSpec& Spec() const { return spec; }

    // The stand-in windows: base (top or whole area) and bottom, and the
    // active one of them.
    PlainModuleWindow* BaseWindow() const { return base; }
    PlainModuleWindow* BottomWindow() const { return bottom; }
    PlainModuleWindow* ActiveWindow() const { return active; }
    PlainModuleWindow* OtherWindow(PlainModuleWindow* w) const;
    void SetBaseWindow(PlainModuleWindow* w);
    void SetBottomWindow(PlainModuleWindow* w);
    void SetActiveWindow(PlainModuleWindow* w) { active = w; }
    // The stand-in's module window was destroyed (replaced or closed).
    void NotifyChildRemoved(KitThing* child) override;

    // The application area and its halves.
    KitRect TopAppRectangle() const;
    KitRect BottomAppRectangle() const;

private:
    unsigned short ProgramMessage(const KitMessage& m, unsigned short id, bool selection);
    unsigned short ForwardToBase(const KitMessage& m);
    unsigned short Fallback(const KitMessage& m);

    int app;
    const AppFrameSpec& spec;
    PlainModuleWindow* base = nullptr;
    PlainModuleWindow* bottom = nullptr;
    PlainModuleWindow* active = nullptr;
};
