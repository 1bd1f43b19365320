// The 2D graph engine's process-wide state, kept together: the two spare
// view windows of zoom (the base window and the previous window) with the
// log-axis flags kept with them, the colour word that the tangent commands
// publish, and the deleter of draw-list items. Calculator thread only.
#pragma once

#include "apps/graph/ViewWindow.h"

class GraphFunction;
class QDModuleWindow;

// Deletes one draw-list item (defined with the item record).
void DeleteGraphItem(GraphFunction* item);

struct GraphEngineState {
    // The window a zoom returns to.
    _ViewWindow origWindow{};
    int origXLog = 0;
    int origYLog = 0;
    int hasOrig = 0;
    // The window before the last zoom, pan, box zoom or scaling (engine form).
    _ViewWindow preWindow{};
    int preXLog = 0;
    int preYLog = 0;
    int hasPre = 0;
    // Colour of sketch lines while a tangent or inverse command draws, or null.
    unsigned short* tangentColor = nullptr;
    // 1 while a modify redraw runs: the evaluator reads every variable afresh.
    int modifyGraph = 0;
    // EXE presses of the running web trace: odd draws to the curve, even
    // to the line y = x.
    int webSteps = 0;
    // Deletes one draw-list item, so the engine needs only the item's
    // declaration.
    void (*deleteItem)(GraphFunction* item) = &DeleteGraphItem;
    // Filled by the interactive derivative application: where a typed x
    // lies in the table of its trace module (0 found, with the row in
    // position; -1 an undefined x; -2 not in the table). A non-zero answer
    // keeps the traced point where it is. Null: no such application.
    int (*getMovePos)(QDModuleWindow* traceModule, short* position, obcd* x) = nullptr;
};

extern GraphEngineState gGraphEngine;

inline _ViewWindow& gbOrigVWindow = gGraphEngine.origWindow;
inline int& gbOrigXLog = gGraphEngine.origXLog;
inline int& gbOrigYLog = gGraphEngine.origYLog;
inline int& gbbOrig = gGraphEngine.hasOrig;
inline _ViewWindow& gbPreVWindow = gGraphEngine.preWindow;
inline int& gbPreXLog = gGraphEngine.preXLog;
inline int& gbPreYLog = gGraphEngine.preYLog;
inline int& gbbPre = gGraphEngine.hasPre;
inline int& modify_graph = gGraphEngine.modifyGraph;
inline unsigned short*& tangent_color = gGraphEngine.tangentColor;
