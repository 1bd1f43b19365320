// Stand-ins for the window's commands whose own files have not landed yet:
// opening strips. Each does nothing. A command's owner deletes its stand-in
// here when the real one lands.
#include "apps/ezettel/EZettelModuleWindow.h"

// ---- strips ------------------------------------------------------------------------------

void EZettelModuleWindow::OpenContainer(EZettelContainer*) {}
void EZettelModuleWindow::OpenContainerWithHelp(EZettelContainer*) {}
void EZettelModuleWindow::CheckOpenContainer() {}
void EZettelModuleWindow::FullScreen() {}
void EZettelModuleWindow::PatchFileFormat() {}
void EZettelModuleWindow::OnAddStripHelp() {}
void EZettelModuleWindow::OnStripDocumentReplaced(const KitMessage&) {}
void EZettelModuleWindow::AskOldFormat() {}
