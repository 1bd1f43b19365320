// The window that shows one differential-equation graph: a zoomable graph
// window that draws the graph and then the start markers with a guard
// against re-entry, keeps the view before the last zoom and the starting
// view, zooms by factor within limits, falls back to a safe interaction
// mode when the data no longer support the current one, and gives the
// interaction modes their pixel-level services (snapping to field cells and
// curve points, picking, adding and moving start points, keeping a point
// on screen). The graph belongs to its owner, never to the window.
#pragma once

#include <memory>

#include "apps/diffeq/VFieldWindowSettings.h"
#include "apps/graphics/GeomWindow.h"

class QDClipboard;
class VFieldGraph;
class VFieldMode;

class VFieldGraphWindow : public GeomWindow {
public:
    // Interaction mode ids (the commands that select them).
    enum : int { ModePoint = 903, ModeAddFlow = 910, ModePan = 914, ModeTrace = 915, ModeEditFlow = 917, ModeValue = 1018 };
    // Signals to the parent: data changed, and the editor must follow too.
    static constexpr unsigned short kDataChanged = 2603;
    static constexpr unsigned short kEditorChanged = 2604;
    static constexpr int kSignalBase = 128 + 8;

    VFieldGraphWindow(const KitRect& rect, int tag);
    ~VFieldGraphWindow() override;

    // Attaches the owner's graph (not owned) and gives it the world window.
    void AttachGraph(VFieldGraph* g);
    VFieldGraph* FieldGraph() const;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;
    void OnZoomFactor(int f) override;
    using GeomWindow::Zoom;
    void Zoom(s_region region) override;

    void CursorOff();
    void SetVFieldMode(SCWMode* m);
    void ForceSafeMode(bool force);
    VFieldMode* CurrentMode() const;

    void SaveWindow();
    void SaveWindowOriginal();
    void ZoomOriginal();
    void RestoreWindow();
    void ZoomInit();
    void ZoomSquare();
    bool PanPointOnScreen(const s_point& p) { return PanPointOnScreen(*this, p); }
    // The view changed: image stale, caches emptied, graph marked, and the
    // system told.
    void Refresh();

    s_region PickBox(const KitPoint& pt);
    void ClosestVector(QDPoint& pt, s_point& p, s_vector& vec) { ClosestVector(*this, pt, p, vec); }
    void MoveToVector(QDPoint& pt, int di, int dj) { MoveToVector(*this, pt, di, dj); }
    bool ClosestFlowPoint(QDPoint& pt, s_point& p, int& i, int& k) { return ClosestFlowPoint(*this, pt, p, i, k); }
    bool GetFlowLinePoint(QDPoint& pt, s_point& p, int i, int k) { return GetFlowLinePoint(*this, pt, p, i, k); }
    void MoveToFlowLine(int& i, int& k, int di, int dk) { MoveToFlowLine(*this, i, k, di, dk); }

    // The same services on any graph window that shows a differential-
    // equation graph (picture plot traces its own window so); nothing, or
    // false, when the window shows another kind of graph.
    static VFieldGraph* GraphOf(GeomWindow& w);
    static void ClosestVector(GeomWindow& w, QDPoint& pt, s_point& p, s_vector& vec);
    static void MoveToVector(GeomWindow& w, QDPoint& pt, int di, int dj);
    static bool ClosestFlowPoint(GeomWindow& w, QDPoint& pt, s_point& p, int& i, int& k);
    static bool GetFlowLinePoint(GeomWindow& w, QDPoint& pt, s_point& p, int i, int k);
    static void MoveToFlowLine(GeomWindow& w, int& i, int& k, int di, int dk);
    static bool PanPointOnScreen(GeomWindow& w, const s_point& p);
    int SelectFlowPoint(const QDPoint& pt);
    void UnSelectAllFlowLines();
    s_vector GetFlowline(int i);
    void AddFlowPoint(const QDPoint& pt, bool draw);
    void MoveFlowPoint(int i, const s_point& p);
    // Pasted or dropped text turned into graph content (VFieldPaste.cpp);
    // true when anything was stored, the parent then told of the change.
    bool PasteClipboard(QDClipboard* clipboard);
    // The item dragged here from another window, pasted.
    bool DoDrop();
    static constexpr unsigned short kDragObjectRequest = 3854;
    // A control signal to the parent (data changed or editor changed).
    void Signal(unsigned short id);

    std::unique_ptr<VFieldWindowSettings> savedView;
    std::unique_ptr<VFieldWindowSettings> startingView;
    int32_t pickRadius = 6;
    uint8_t drawing = 0;
};
