/*
 * Ties an application window's lines to the presentation manager's input focus, looking up the
 * line that has it and moving it into a given line.
 */
#include "apps/shared/WindowLineFocus.h"

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDModuleWindow.h"

KitThing* LineWithInputFocus(const std::vector<KitThing*>& lines, const std::function<KitThing*(KitThing*)>& inner) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    // Without this return, a line whose inner window is null would compare equal to a null input
    // thing.
    if (!input) return nullptr;
    for (KitThing* line : lines)
        if (inner(line) == input) return line;
    return nullptr;
}

bool FocusLineInner(QDModuleWindow* window, KitThing* line, KitThing* inner) {
    if (!window || !line || !inner || line->parent != window) return false;
    window->SetDefaultFocus(inner);
    window->MoveFocusTree(inner);
    return true;
}
