// The input focus in an application window that keeps its lines in a list,
// each line holding an inner window (a math window) that takes the input.
#pragma once

#include <functional>
#include <vector>

class KitThing;
class QDModuleWindow;

// The line whose inner window holds the input; null when none does. inner
// names a line's inner window (null for a line without one).
KitThing* LineWithInputFocus(const std::vector<KitThing*>& lines, const std::function<KitThing*(KitThing*)>& inner);

// Gives the input to inner, the inner window of one of window's lines, and
// makes it the window's default focus so that the window hands the input
// back there. False, and nothing done, for a line that is not the window's
// child or has no inner window.
bool FocusLineInner(QDModuleWindow* window, KitThing* line, KitThing* inner);
