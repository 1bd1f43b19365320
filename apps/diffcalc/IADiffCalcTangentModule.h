// The Tangent tab's module (type 198), the window beside the graph: the
// notebook with the tangent page, the status bar and the tangent exercise's
// toolbar and menu. The same menu class serves the graph module's tangent
// kind: a choice made on either side is shown on both, and the command is
// handed to the other side (graph to editor, editor to graph).
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcButtonRef.h"
#include "toolkit/widgets/QDModuleWindow.h"

class IADiffCalcDocument;
class IADiffCalcNoteBook;
class IADiffCalcTangentWindow;
class KitMenuBar;
class QDDropDownButton;
class QDMultiButton;
class QDWindow;
struct KitMenuDescriptionML;

// The first 16-bit word of a message's union, where the modules put the
// value of a mirrored command.
unsigned short IADiffCalcMessageValue(const KitMessage& m);

class IADiffCalcTangentMenu {
public:
    // Command ids.
    enum : unsigned short {
        Trace = 3008, Pinch = 3012, ZoomBox = 3035, ZoomIn = 3037, ZoomOut = 3038, ViewWindow = 1905,
        MovePointE = 3303, FixPointE = 3304, ActiveD = 3305, ActiveE = 3306, TangentOn = 3307, TangentOff = 3308,
    };

    KitMenuBar* GetMainMenu() const { return mainMenu; }
    void SetMainMenu(KitMenuBar* bar) { mainMenu = bar; }
    static KitMenuDescriptionML* MenuDescription();
    void AddToolMenu(QDWindow* window);
    void LockGraphButton(bool lock);

    int GetGraphIndex() const;
    int GetActivePointIndex() const;
    int GetMovePointEIndex() const;
    int GetTangentToolIndex() const;
    void SetGraphIndex(int i);
    void SetActivePointIndex(int i);
    void SetMovePointEIndex(int i);
    void SetTangentToolIndex(int i);
    // 1 when "Show Tangent" carries no dot; 0 when it does or is missing.
    int GetTangentMainIndex() const;
    void SetDefaultSetting();
    void UpdateMovePointEMenu(unsigned short i);
    void UpdateTangentMenu(unsigned short i);

    void UpdateGraphMenu(const KitMessage& m, KitThing* owner);
    void UpdateMovePointEMenu(const KitMessage& m, KitThing* owner);
    void UpdateActivePointMenu(const KitMessage& m, KitThing* owner);
    void UpdateTangentMenu(const KitMessage& m, KitThing* owner);
    // The index of a command within its button.
    static int CommandIndex(unsigned short type);

    int LastMode() const { return lastMode; }
    bool ZoomBoxPending() const { return zoomBoxPending; }

private:
    void Forward(const KitMessage& m, KitThing* owner, unsigned short value);
    void SetDots(const char* dotted, const char* plain);

    KitMenuBar* mainMenu = nullptr;
    IADiffCalcButtonRef<QDDropDownButton> graphButton;
    IADiffCalcButtonRef<QDMultiButton> moveButton;
    IADiffCalcButtonRef<QDMultiButton> activeButton;
    IADiffCalcButtonRef<QDMultiButton> tangentButton;
    // Without a toolbar (a menu not yet shown) the indexes live here.
    int graphIndex = 0;
    int moveIndex = 0;
    int activeIndex = 1;
    int tangentIndex = 0;
    int lastMode = 0;
    bool zoomBoxPending = false;
};

class IADiffCalcTangentModule : public QDModuleWindow {
public:
    IADiffCalcTangentModule(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* document,
                            QDMainFrame* frame);
    ~IADiffCalcTangentModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void UpdateMenu() {}

    void UpdateSetup();
    unsigned short OnMenu(const KitMessage& m);
    IADiffCalcTangentWindow* Page() const { return page; }
    IADiffCalcTangentMenu* Menu() const { return menu; }
    IADiffCalcNoteBook* NoteBook() const { return notebook; }

private:
    void ToPage(const KitMessage& m, unsigned short data, bool withData);

    IADiffCalcDocument* document = nullptr;
    IADiffCalcNoteBook* notebook = nullptr;
    IADiffCalcTangentWindow* page = nullptr;
    IADiffCalcTangentMenu* menu = nullptr;
};
