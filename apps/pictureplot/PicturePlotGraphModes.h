// The pen modes of the picture plot's graph views: those of calculated
// graphs (apps/charts), bound to the x-y graph window or to the t-x / t-y
// window. Select picks a data point or curve and hands a pen-down on the
// picked one to drag, which moves the point's cells when the pen comes up
// elsewhere; wait-for-drop takes what another window drags onto the graph.
// The x-y graph adds plot mode, which writes each tap on the picture into
// the next row of the sheet.
#pragma once

#include "apps/charts/CalcGraphGeomWindow.h"

class PicturePlotGraphModuleWindow;
class PicturePlotTXTYWindow;

class PicturePlotGraphSelectMode : public CalcGraphSelectMode {
public:
    explicit PicturePlotGraphSelectMode(PicturePlotGraphModuleWindow* w, int pressedAlready = 0);
    SCWMode* Clone() override { return new PicturePlotGraphSelectMode(*this); }

    PicturePlotGraphModuleWindow* window = nullptr;

protected:
    SCWMode* NewDragMode(const QDRect& box, unsigned short directions) override;
};

class PicturePlotGraphPlotMode : public PicturePlotGraphSelectMode {
public:
    using PicturePlotGraphSelectMode::PicturePlotGraphSelectMode;

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new PicturePlotGraphPlotMode(*this); }
};

class PicturePlotGraphDragMode : public CalcGraphDragMode {
public:
    PicturePlotGraphDragMode(PicturePlotGraphModuleWindow* w, const QDRect& box, unsigned short directions);
    SCWMode* Clone() override { return new PicturePlotGraphDragMode(*this); }

    PicturePlotGraphModuleWindow* window = nullptr;

protected:
    SCWMode* ResumedSelectMode() override;
};

class PicturePlotGraphWaitForDropMode : public CalcGraphWaitForDropMode {
public:
    explicit PicturePlotGraphWaitForDropMode(PicturePlotGraphModuleWindow* w);
    SCWMode* Clone() override { return new PicturePlotGraphWaitForDropMode(*this); }
};

// The t-x / t-y window's: the same, but nothing is dragged out of it.
class PicturePlotTXTYSelectMode : public CalcGraphSelectMode {
public:
    explicit PicturePlotTXTYSelectMode(PicturePlotTXTYWindow* w, int pressedAlready = 0);
    SCWMode* Clone() override { return new PicturePlotTXTYSelectMode(*this); }

protected:
    SCWMode* NewDragMode(const QDRect& box, unsigned short directions) override;
};

class PicturePlotTXTYDragMode : public CalcGraphDragMode {
public:
    PicturePlotTXTYDragMode(PicturePlotTXTYWindow* w, const QDRect& box, unsigned short directions);
    SCWMode* Clone() override { return new PicturePlotTXTYDragMode(*this); }

protected:
    SCWMode* ResumedSelectMode() override;
};

class PicturePlotTXTYWaitForDropMode : public CalcGraphWaitForDropMode {
public:
    explicit PicturePlotTXTYWaitForDropMode(PicturePlotTXTYWindow* w);
    SCWMode* Clone() override { return new PicturePlotTXTYWaitForDropMode(*this); }
};
