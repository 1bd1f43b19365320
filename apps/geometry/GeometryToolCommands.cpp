// The commands of the pen tools: constructions, transformations, special
// figures, function graphs, animation, sliders and styles, and the
// window's operations on the animation, the sliders, the clipboard and the
// locks that the window's own commands call.
#include "apps/geometry/GeometryCommands.h"
#include "apps/geometry/GeometryCreationModes.h"
#include "apps/geometry/GeometrySelectionModes.h"
#include "apps/geometry/SpecialShapes.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace geometry_tool_commands {

using W = GeometryModuleWindow;
using M = const KitMessage&;

// A construction from the selection: the animation stops first; the
// window is redrawn when something was made, else the status bar says
// what the construction needs (0: the construction said it itself).
template <typename Make>
void Construct(W& w, Make make, int needs) {
    w.StopAnimation();
    w.ClearStatusBar();
    CalcBusyDispON();
    if (make(w)) w.FullRedraw();
    else if (needs) w.SetStatusMessage(needs);
}

void LineAtAngle(W& w, const SCReal& angle) {
    Construct(w, [&](W& x) { return x.CreateLineAtAngle(angle); }, 2213);
}

void Go(W& w, int style) {
    w.ClearStatusBar();
    w.StartAnimation(style);
}

// A pen tool: nothing selected or running, then the tool's mode.
void PenTool(W& w, SCWMode* mode) {
    w.PrepareDrawing();
    w.InstallMode(mode);
}

template <typename Generator>
void ShapeTool(W& w, M m) {
    PenTool(w, new GeometrySpecialShapeMode(&w, new Generator, W::CommandOf(m.type)));
}

// A map from one object picked with the pen; with nothing drawn there is
// nothing to map.
void PickTool(W& w, SCWMode* mode, int prompt) {
    w.ClaimFocus();
    w.StopAnimation();
    w.ClearStatusBar();
    CalcBusyDispON();
    if (!w.Document() || w.Document()->engine.count() == 0) {
        delete mode;
        return;
    }
    w.ClaimFocus();
    w.InstallMode(mode);
    w.SetStatusMessage(prompt);
}

// Edit commands go to an edit field that has the input (the measurement
// box cuts its own text).
template <void (W::*operation)()>
void EditCommand(W& w, M m) {
    if (w.RouteEditMessage(m)) return;
    (w.*operation)();
}

void GraphTool(W& w, int kind) {
    w.PrepareDrawing();
    w.CreateGraph(kind);
}

const GeometryCommand kToolCommands[] = {
    {W::CmdArc, 8, [](W& w, M) { PenTool(w, new CreateArcMode(&w)); }},
    {2030, 8, [](W& w, M) { PenTool(w, new CreateEllipseMode(&w)); }},
    {2031, 8, [](W& w, M) { PenTool(w, new CreateCentralConicMode(&w, 0)); }},
    {2032, 8, [](W& w, M) { PenTool(w, new CreateCentralConicMode(&w, 1)); }},
    {2033, 8, [](W& w, M) { PenTool(w, new CreateCentralConicMode(&w, 2)); }},
    {2038, 8, [](W& w, M) { PenTool(w, new CreatePolygonMode(&w)); }},
    {2106, 8, ShapeTool<KiteGenerator>},
    {2107, 8, ShapeTool<ParallellogramGenerator>},
    {2108, 8, ShapeTool<RectangleGenerator>},
    {2109, 8, ShapeTool<RhombusGenerator>},
    {2110, 8, ShapeTool<SquareGenerator>},
    {2111, 8, ShapeTool<TrapeziumGenerator>},
    {2130, 8, ShapeTool<EquilateralGenerator>},
    {2131, 8, ShapeTool<IsoscelesGenerator>},
    {2132, 8, ShapeTool<ScaleneTriangleGenerator>},
    {2119, 8,
     [](W& w, M) {
         w.PrepareDrawing();
         const int n = w.GetSides();
         if (n < 3) w.ReturnToSelection();
         else w.InstallMode(new GeometrySpecialShapeMode(&w, new RegularNGonGenerator(n), 2119));
     }},
    {2125, 8, [](W& w, M) { PickTool(w, new CreateDilatationMode(&w), 1384); }},
    {2127, 8, [](W& w, M) { PickTool(w, new CreateReflectionMode(&w), 1386); }},
    {2128, 8, [](W& w, M) { PickTool(w, new CreateRotationMode(&w), 1383); }},
    {2026, 8,
     [](W& w, M) {
         w.StopAnimation();
         w.ClearStatusBar();
         CalcBusyDispON();
         w.ClaimFocus();
         w.InstallMode(new CreateCurveTangentMode(&w));
         w.SetStatusMessage(1385);
     }},
    {W::CmdCut, 8, EditCommand<&W::OnCut>},
    {W::CmdCopy, 8, EditCommand<&W::OnCopy>},
    {W::CmdPaste, 8,
     [](W& w, M m) {
         if (w.RouteEditMessage(m)) return;
         CalcBusyDispON();
         w.OnPaste();
     }},
    {W::CmdDelete, 8, [](W& w, M) { w.OnDelete(); }},
    {2019, 8, [](W& w, M) { Construct(w, [](W& x) { return x.CreateAngleBisector(); }, 0); }},
    {2020, 8, [](W& w, M) { Construct(w, [](W& x) { return x.CreatePerpendicularBisector(); }, 0); }},
    {2021, 8, [](W& w, M) { Construct(w, [](W& x) { return x.CreatePointAtIntersection(); }, 1176); }},
    {2022, 8, [](W& w, M) { Construct(w, [](W& x) { return x.CreateMidpoint(); }, 1177); }},
    {2024, 8, [](W& w, M) { LineAtAngle(w, SCReal()); }},
    {2025, 8, [](W& w, M) { LineAtAngle(w, SCReal(QDString("1.570796326794896619"))); }},
    {2034, 8, [](W& w, M) { GraphTool(w, w.lastGraphType); }},
    {2135, 8, [](W& w, M) { GraphTool(w, 20); }},
    {2136, 8, [](W& w, M) { GraphTool(w, 19); }},
    {2137, 8, [](W& w, M) { GraphTool(w, 17); }},
    {2009, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         CalcBusyDispON();
         w.AddAnimation(false);
     }},
    {2013, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         CalcBusyDispON();
         w.AddAnimation(true);
     }},
    {2010, 8, [](W& w, M) { Go(w, 0); }},
    {2011, 8, [](W& w, M) { Go(w, 1); }},
    {2012, 8, [](W& w, M) { Go(w, 2); }},
    {2014, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         w.StopAnimation();
         w.ReturnToSelection();
     }},
    {2041, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         w.AddAnimationEditWindow();
     }},
    {2124, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         w.AddTracePoints();
     }},
    {2052, 8,
     [](W& w, M) {
         w.ClearStatusBar();
         CalcBusyDispON();
         w.DoList();
     }},
};

} // namespace geometry_tool_commands

std::span<const GeometryCommand> GeometryToolCommands() { return geometry_tool_commands::kToolCommands; }













