// The application's start: its document (four tabs, Function selected) and
// the function entry module, which owns the document and is the frame's
// base window; the other modules come and go with the tabs.
#pragma once

#include "toolkit/kit/KitRect.h"

class QDMainFrame;
class QDModuleWindow;

QDModuleWindow* CreateDiffCalcEquationModule(const KitRect& rect, QDMainFrame* frame);
