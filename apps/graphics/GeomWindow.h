// The zoomable graph window: one curve drawn into a world window, zoomed to
// a pen-dragged box, panned by pen and arrow keys, zoomed by + and -, put
// back by =, and its adornments cycled by x. The geometry drawing area uses
// it as it is; charts, picture plot and differential-equation graphs
// derive from it and replace the zoom and pan operations. A redraw without
// changes only copies back the captured picture. The interaction modes are
// in GeomWindowModes.cpp.
#pragma once

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWInterval.h"
#include "mathedit/windows/SCWindowWithPMode.h"
#include "mathedit/windows/SCWRubberBandMode.h"
#include "toolkit/kit/KitScreen.h"

class Graph;
class SCWorldWindow;

class GeomWindow : public SCWindowWithPMode {
public:
    // Commands (OnCommand) and the mode ids.
    enum : int {
        CmdZoomIn = 900,
        CmdZoomOut = 901,
        CmdZoomBox = 902,
        CmdPoint = 903,
        CmdStyle = 904,
        CmdTangent = 910,
        CmdMaximum = 911,
        CmdMinimum = 912,
        CmdRoot = 913,
        CmdPan = 914,
        ModeAnnotate = 915,
    };
    // Notices to the parent: the view changed (pushed), the view was drawn
    // (folded).
    enum : unsigned short { MsgViewChanged = 3849, MsgViewDrawn = 34264, MsgDropped = 3854 };
    static constexpr int kStyles = 5;
    // One arrow-key press pans this many pixels.
    static constexpr short kPanStep = 20;

    GeomWindow(const KitRect& rect, int isotropic, int tag);
    ~GeomWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;

    virtual void OnZoomFactor(int direction);
    virtual void Zoom(s_region region);
    // Whether Zoom takes the region: wider and taller than 5e-5, narrower
    // and lower than 1000000.
    static bool CanShow(const s_region& region);
    virtual void AdjustOutDomainRange(bool allowX);
    virtual void Pan(QDPoint delta);

    void SetDirtyFlag();
    void Move(KitRect& rect);
    void SetGraph(Graph* g);
    void OnContentsChanged();
    void FullRedraw();
    bool CaptureScreen();
    bool RestoreScreen();
    // The part of the view that windows in front of it cover (the bounding
    // rectangle of their overlaps), or an empty rectangle.
    KitRect FrontCover() const;
    void UpdateStyle();
    void OnGraphStyle();
    void Zoom(QDRect rect);
    void OnZoomRestore();
    void OnZoomBox();
    void OnPan();
    void OnAnnotationMode();
    void OnPoint();
    void OnTangent();
    void OnMin(int sign);
    void OnRoot();
    // 0 when handled, 1 otherwise.
    int OnCommand(SCEvent& e);
    // The redraw that ends every change of view.
    void RedrawSequence();

    Graph* graph = nullptr;
    SCWorldWindow* worldWindow = nullptr;
    int reservedA = 0;
    int graphStyle = 0;
    int reservedB = 0;
    SWInterval initialDomain;
    int windowTag = 0;
    unsigned char dirty = 1;
    KitCapture capture;
    KitRect captureRect;
    // What windows in front covered when the picture was captured: their
    // pixels are in it there.
    KitRect captureCover = KitRect(0, 0, -1, -1);

private:
    // A key for the geometry window's slider window when it is shown;
    // true when it took it.
    bool SliderKey(unsigned short code);
    bool SliderShown() const;
    // The geometry window's slider animation runs: input waits.
    bool ParentAnimating() const;
};

// Dragging a box zooms the view to it.
class GraphZoomBoxMode : public SCWRubberRectangleMode {
public:
    using SCWRubberRectangleMode::SCWRubberRectangleMode;
    int Id() override { return GeomWindow::CmdZoomBox; }
    void OnLButtonUpEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new SCWRubberRectangleMode(*this); }
};

// Dragging moves the view with the pen.
class GraphPanMode : public SCWMode {
public:
    int Id() override { return GeomWindow::CmdPan; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    SCWMode* Clone() override;

    QDPoint lastPoint;
    unsigned char dragging = 0;
};

// Dragging moves the curve's trace point with its label.
class GraphAnnotateMode : public SCWRubberBandMode {
public:
    ~GraphAnnotateMode() override;
    int Id() override { return GeomWindow::ModeAnnotate; }
    int Persistant() override { return 1; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void WriteOver() override;
    void XOR() override;
    void RestoreOverwritten() override;
    SCWMode* Clone() override { return new SCWRubberBandMode(*this); }

    KitCapture saved;
};
