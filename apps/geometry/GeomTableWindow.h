// The window of the geometry data table: a column of 103 pixels per table,
// its title over a line and its values below, selected columns inverted.
// A pen release toggles the column under it; a drag carries the columns
// selected before it.
#pragma once

#include "mathedit/windows/SCWMode.h"
#include "mathedit/windows/SCWindowWithPMode.h"

class GeomTableDocument;
class TableClipboard;
class DataSet;
struct GeomTable;

class GeomTableWindow : public SCWindowWithPMode {
public:
    static constexpr short kColumnWidth = 103;
    static constexpr short kRowPitch = 18;
    enum : unsigned short { MsgGetDragObject = 3854 };

    // The document stays its owner's.
    GeomTableWindow(const KitRect& rect, GeomTableDocument* document);
    // A window going is no longer the drag source.
    ~GeomTableWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // 103 pixels a column, 16 + 18 per row of the longest column.
    void ResizeFromDoc();
    GeomTable* TableFromPoint(const QDPoint& p);
    // Flips the column under p (if any) and redraws.
    void ToggleSelection(const QDPoint& p);
    // A new clipboard item of copies of the selected columns, or null.
    TableClipboard* GetSelected();
    // Hands the drag the selected columns, when this window is the drag
    // source (a saved mode comes back first).
    void OnDragRequest(QDDragAndDropObject* transfer);

    GeomTableDocument* document;
    PSCMode savedMode;

private:
    void DrawDataSet(DataSet* data, short x, short y);
    int ColumnAt(const QDPoint& p) const;
};

class GeomTableSelectMode : public SCWMode {
public:
    explicit GeomTableSelectMode(GeomTableWindow* w) : SCWMode(w) {}
    GeomTableSelectMode(const GeomTableSelectMode& other) : SCWMode(other), pressed(other.pressed) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* transfer) override;
    SCWMode* Clone() override { return new GeomTableSelectMode(*this); }

    int32_t pressed = 0;
};
