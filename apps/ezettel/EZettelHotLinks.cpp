// Hot-link rows and the worksheet's rich-text output.
#include "apps/ezettel/EZettelModuleWindow.h"

#include "toolkit/widgets/RTFHandler.h"

void EZettelModuleWindow::UpdateHotlink(KitThing*, bool) {}

void EZettelModuleWindow::OnDataChanged() {}

int EZettelModuleWindow::OutputToRTF(RTFHandler&) { return 1; }

void EZettelModuleWindow::AddTextMathWindowLines(RTFHandler&, EZettelTextWindowQD*) {}
