// The graph window of the conics application (window kind 3001, module type
// 204): draws the conic of the conics editor and adds the conic G-Solve
// (focus, vertex, directrix, symmetry, latus rectum, centre, radius,
// asymptotes, eccentricity, intercepts, x- and y-Cal), enabled by the conic
// type of the drawn conic. Everything else is the graph window's.
#pragma once

#include "apps/graph-app/GraphWindow.h"

class ConicsGraphWindow : public GraphWindow {
public:
    static constexpr int kWindowKind = 3001;

    ConicsGraphWindow(KitRect rect, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddUI() override;
    void OnAddToFrame() override;
    void UpdateMenu() override;

    // The G-Solve entries a conic type enables, bit i for entry i of Focus,
    // Vertex, Directrix, Symmetry, Latus Rectum Length, Center, Radius,
    // Asymptotes, Eccentricity, x-Intercept, y-Intercept, x-Cal, y-Cal.
    static unsigned SolveMask(int conicType);
    // The conic type of the selected (first conic) item, 0 without one.
    int SelectedConicType() const;
    // A conic dragged onto the window as text ("=0" added when it has no
    // "="): 0 when drawn.
    int DropConics(const QDString& text);
    // The G-Solve result or the trace the window showed when the last run
    // ended is shown again after the next drawing (keep: the run only laid
    // the application out anew), or forgotten.
    static void KeepResultForNextDraw(bool keep);

private:
    unsigned short DrawConic();
    unsigned short SolveCommand(unsigned short code);
    unsigned short RedrawKeepingSolve(const KitMessage& m);
};
