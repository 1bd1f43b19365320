// Function (17), polar (19) and parametric (20) graph objects built, rebuilt
// and described from up to four texts: f(x); r(θ) with θ min and max in the
// graph angle unit; x(t), y(t), t min and t max. Every function that answers
// an object hands a new one to the caller, who puts it in place of the old
// (which is never changed). The editor lines of such objects are built here
// too, for the differential-equation editor and the graph dialogs.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitRect.h"

class ggraph;
class QDEquationLineControl;

// For each text: the editor column that shows it (-1 none), the message of
// its label (0 none) and the label otherwise.
struct GGraphInfo {
    int column[4];
    int message[4];
    const char* label[4];
};

// A new object of the kind from the texts; null for another kind.
ggraph* CreateGFunction(int kind, const QDString texts[4]);
const char* GetGraphTitle(int kind);
const GGraphInfo& GetGraphInfo(int kind);
// The four texts of an object (ends that are not finite reals empty).
void GFunctionTexts(ggraph* object, QDString texts[4]);
ggraph* CopyGFunction(ggraph* object);
// Null without an object or for its own kind. The new interval starts at 0
// and ends at 1 (parametric) or a full turn (polar: 360, 400 or 2π by the
// geometry angle format).
ggraph* ChangeGFunctionType(ggraph* object, int kind);
// The texts shown in the column replaced; null for a negative column.
ggraph* ChangeGFunctionEquation(ggraph* object, const QDString& text, int column);
// The editor line of an object (a function for null), its check box set
// from the object's being switched on.
QDEquationLineControl* CreateGFunctionLineControl(ggraph* object, const KitRect& rect, int line);
