// The grid's pen modes: selecting cells, dragging a copy of the selection
// to another place, waiting for data dragged over the grid, and resizing a
// column by its boundary in the letters row. The grid picks the mode for
// each press (SpreadSheetWindow::CheckModeChange); the select, drag and
// resize modes hand the grid back to a fresh select mode when the pen is
// lifted.
#pragma once

#include "mathedit/windows/SCWMode.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "toolkit/kit/QDGeometry.h"

class QDSpreadSheetClipboard;
class SpreadSheetWindow;

class SpreadSheetMode : public SCWMode {
public:
    explicit SpreadSheetMode(SpreadSheetWindow* grid);
    SpreadSheetMode(const SpreadSheetMode& other) = default;
    ~SpreadSheetMode() override;

    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    // The grid scrolled by its auto-scroll tick.
    virtual void OnTimer() {}

    // The event's position on the screen, kept as lastPoint.
    QDPoint ScreenPoint(const SCEvent& e);
    void SetDefaultMode();

    SpreadSheetWindow* grid;
    QDPoint lastPoint;
    bool active = false;
    bool autoScroll = false;
};

class SpreadSheetSelectMode : public SpreadSheetMode {
public:
    explicit SpreadSheetSelectMode(SpreadSheetWindow* grid) : SpreadSheetMode(grid) {}
    SpreadSheetSelectMode(const SpreadSheetSelectMode& other) = default;
    ~SpreadSheetSelectMode() override;
    int Id() override { return 1; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnTimer() override;
    SCWMode* Clone() override { return new SpreadSheetSelectMode(*this); }
};

// Owns the copy of the selection taken at the press; a clone takes a copy
// of its own, so no copy is ever deleted twice.
class SpreadSheetDragMode : public SpreadSheetMode {
public:
    explicit SpreadSheetDragMode(SpreadSheetWindow* grid);
    SpreadSheetDragMode(const SpreadSheetDragMode& other);
    ~SpreadSheetDragMode() override;
    int Id() override { return 3; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    // A new copy of the dragged block for the window where it is dropped.
    void OnGetDragObject(QDDragAndDropObject* slot) override;
    void OnTimer() override;
    SCWMode* Clone() override { return new SpreadSheetDragMode(*this); }

    QDSpreadSheetClipboard* clipboard = nullptr;  // owned
    QDCellReference startCell;
};

class SpreadSheetWaitForDropMode : public SpreadSheetMode {
public:
    explicit SpreadSheetWaitForDropMode(SpreadSheetWindow* grid) : SpreadSheetMode(grid) { autoScroll = true; }
    SpreadSheetWaitForDropMode(const SpreadSheetWaitForDropMode& other) = default;
    int Id() override { return 4; }
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    // The pen comes over the grid: when it carries something dragged from
    // another window (the drag source answers with an item), the drop
    // cursor shows and follows it.
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void SetButtonDown(SCEvent& e);
    void OnTimer() override;
    SCWMode* Clone() override { return new SpreadSheetWaitForDropMode(*this); }
};

class SpreadSheetResizeColumnMode : public SpreadSheetMode {
public:
    explicit SpreadSheetResizeColumnMode(SpreadSheetWindow* grid) : SpreadSheetMode(grid) {}
    SpreadSheetResizeColumnMode(const SpreadSheetResizeColumnMode& other) = default;
    int Id() override { return 5; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new SpreadSheetResizeColumnMode(*this); }
    // The bar in exclusive-or at barX; drawn twice it is gone.
    void XORResizeBar();

    short column = -1;
    short startX = 0;
    short barX = 0;
};
