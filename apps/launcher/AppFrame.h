// The frames of the built-in applications: one frame class per application
// kind, described by a table (its application menu and the menu commands it
// handles itself), over the whole virtual screen. Each frame shows its
// application's module windows in the halves or the whole of its
// application area.
#pragma once

#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"

enum class AppFrameKind : unsigned char {
    Plain,  // QDMainFrame itself (Vexo 2) or frames whose menus their applications own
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
    VField,
};

struct AppFrameSpec {
    const char* className;
    AppFrameKind kind;
    // The application menu; null when the application's own subsystem owns
    // it (the frame then shows the standard frame menu).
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
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    // Sends message 72 (remove the slider) to window; 1, or 0 for null.
    static int DestroySlider(QDModuleWindow* window);
    // Program frame: 1 while a popup (a dialog or message window) is shown.
    static int IsPopupDispCheck();

    int App() const { return app; }
    const AppFrameSpec& Spec() const { return spec; }

private:
    unsigned short ProgramMessage(const KitMessage& m, unsigned short id, bool selection);
    unsigned short ForwardToBase(const KitMessage& m);

    int app;
    const AppFrameSpec& spec;
};
