// The floating variable-slider window that the graph, conics, picture-plot
// and geometry windows open over themselves: one to three sliders, each
// writing its value into a variable of the drawn expressions (or one
// measure of a geometry drawing) and making the owner redraw. Settings live
// in the slider records of main memory (SliderRecords.h); construction,
// drawing and the owner-facing operations are in QDFloatSliderWindowMain.cpp,
// messages, pen, keys, Auto Play and minimising in
// QDFloatSliderWindowInput.cpp.
#pragma once

#include <cstdint>
#include <functional>

#include "apps/graph-app/SliderRecords.h"
#include "core/QDString.h"
#include "toolkit/kit/KitWindow.h"

class KitMenuBar;
class KitPrompt;
class QDSliderScroll;

class QDFloatSliderWindowMain : public KitWindow {
public:
    enum : unsigned char { TypeSliderWindow = 166 };
    static constexpr short kWidth = 167;
    static constexpr short kBandHeight = 49;

    // Error when no variable can drive a slider.
    static constexpr int kErrorNoParameter = 153;
    // Error when the user declines to overwrite a variable (never shown).
    static constexpr int kErrorDeclined = 24;

    // Messages to the owner: the window closed (70), start your own slider
    // animation (77); from the owner: leave the presentation (73).
    enum : unsigned short { MsgSliderClosed = 70, MsgOwnAnimation = 77, MsgSliderHide = 73 };
    // Commands of the window's menu.
    enum : unsigned short { CmdSettings = 1050, CmdMinimize = 1051, CmdAutoPlay1 = 1052, CmdAutoPlay2 = 1053,
                            CmdAutoPlay3 = 1054 };

    struct Slot {
        QDString name;
        uint16_t color = 0;
        uint8_t used = 0;
        SLIDER_DATA record;
    };

    // Builds the sliders of the owner's kind over the owner's area; error 0
    // on success, else the window has no sliders and the creator destroys
    // it (and shows every error but 24).
    QDFloatSliderWindowMain(const KitRect& rect, KitThing* owner, short kind, short sheet, int& error,
                            const QDString& measure);
    ~QDFloatSliderWindowMain() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void DrawChildren() override;
    void DrawFrame(int fill) override;

    // The slider window that the thing owns, or null.
    static QDFloatSliderWindowMain* OfOwner(const KitThing* owner);

    void Show(bool show);
    void CloseSliderWindow();
    void SetMCSData(bool open);
    void HideSelf();
    void SetFocusAplModuleWindow();
    bool SetActiveGraphWindow();
    void DynamicDraw();
    void CloseEvent();
    void SetPicturePlotEventMode(int mode);

    // One slider-able variable of the drawn items per call: 0 found (name,
    // colour), 1 no more, else the listing's error.
    int GetVariableData(QDString& name, QDString& used, uint16_t& colour, int sheet, int& position, bool nested);
    void CheckSliderVariable(const QDString& name, uint16_t colour);
    int SetSliderVariable(const QDString& name, uint16_t colour, int& first);
    int SetSliderVariable2();
    int SetSliderGeoVariable(const QDString& measure);
    KitRect GetFloatSliderWindowRect(const KitRect& rect, int n);
    void ForceOnParentRect(KitRect& r);

    // Input (QDFloatSliderWindowInput.cpp).
    // The slider band under y: 1-3, or 0.
    int PositionCheck(KitPoint p) const;
    // Whether a slider may write the variable: not locked or protected,
    // and a variable of another type only after the confirmation.
    bool CheckOverWriteVariable(const QDString& name, const obcd* value);
    // A key for the window: true when handled.
    bool OnKey(const KitMessage& m);
    // Auto Play for an owner that animates itself (message 77): the current
    // slider steps from its value to max, redraw running after each step;
    // busy is cleared at the end. At most maxSteps steps.
    void RunOwnAnimation(const std::function<void()>& redraw, int maxSteps = 1000);

    // The record of slider i (0-based): the graph slot's, or the kind's
    // geometry record. 0 or 4.
    int ReadRecord(int i, SLIDER_DATA& out) const;
    int WriteRecord(int i, const SLIDER_DATA& record) const;
    bool IsGeometry() const { return IsGeometrySliderKind(kind); }
    QDSliderScroll* Control(int i) const { return i >= 0 && i < 3 ? controls[i] : nullptr; }

    KitThing* owner = nullptr;
    KitRect savedRect;
    KitRect closeBox;
    KitRect swatchRect[3];
    KitRect sliderRect[3];
    KitPoint lastPen;
    char folder[9] = {};
    KitPrompt* namePrompt[3] = {};
    KitPrompt* minPrompt[3] = {};
    KitPrompt* valuePrompt[3] = {};
    KitPrompt* maxPrompt[3] = {};
    Slot slot[3];
    short count = 0;
    short current = 1;
    obcd currentValue{};
    unsigned short kind = 0;
    short sheet = 0;
    unsigned char busy = 0;
    unsigned char firstDraw = 1;
    unsigned char inPresentation = 0;
    unsigned char nestedRun = 0;
    unsigned char expanded = 0;
    // The window's menu (QDFloatSliderWindowMenu.cpp), over the first colour
    // square; null until the sliders are built.
    KitMenuBar* menuBar = nullptr;
    char autoPlayName[3][9] = {};
    // Shown over its owner (read by the frame through its hook).
    unsigned char shown = 0;
    // The close icon is drawn pushed while the window closes.
    unsigned char closing = 0;

private:
    int Construct(const QDString& measure);
    int ConstructGraph();
    // Whether the variable of slider i may be written (protection and the
    // type confirmation); false ends construction with 24.
    bool PrepareVariable(int i);
    void BuildPrompts(int i);
    void BuildMenu();
    // The "Auto Play" entries follow the sliders' names.
    void RefreshMenuNames();
    void ApplySliderChange(const KitMessage& m);
    void AutoPlay();
    void Minimise();
    void Restore();
    void RunSettings();
    void CloseFromWindow();

    QDSliderScroll* controls[3] = {};
};
