// Stand-ins for the window's commands whose own files have not landed yet:
// row editing and navigation, evaluation, the clipboard and opening strips.
// Each does what the window did before it had a message table (the arrow
// keys move between rows, the pen focuses a row, the clipboard commands go
// to the base window) or nothing. A command's owner deletes its stand-in
// here when the real one lands.
#include "apps/ezettel/EZettelModuleWindow.h"

// ---- row editing and navigation ------------------------------------------------------

unsigned short EZettelModuleWindow::KeyMessage(const KitMessage& m) {
    if (m.data == 606) MoveVertical(true);
    if (m.data == 607) MoveVertical(false);
    return 0;
}

unsigned short EZettelModuleWindow::PenMessage(const KitMessage& m) {
    if (KitThing* row = FindDocumentObject(GetMessageLocation(m))) SetFocus(row, false);
    return 0;
}

void EZettelModuleWindow::BackspaceKey() {}
void EZettelModuleWindow::DeleteKey() {}
void EZettelModuleWindow::EnterKey() {}

void EZettelModuleWindow::MoveVertical(bool up) {
    KitThing* row = GetSingleSelected();
    KitThing* to = row ? (up ? GetPrevious(row) : GetNext(row)) : nullptr;
    if (to) SetFocus(to, true);
}

void EZettelModuleWindow::MoveHorizontal(bool) {}
void EZettelModuleWindow::Page(int, int) {}
int EZettelModuleWindow::ChangeObject(int) { return 0; }
void EZettelModuleWindow::ToggleFont(KitThing*) {}
bool EZettelModuleWindow::MergeAdjacent(KitThing*, KitThing*, bool, bool) { return false; }

// ---- evaluation -------------------------------------------------------------------------

int EZettelModuleWindow::EvaluateSheet(KitThing*, bool, bool) { return 0; }
void EZettelModuleWindow::UpdateDecimalDisplay() {}
void EZettelModuleWindow::OnEvaluate(KitThing*) {}
void EZettelModuleWindow::OnEvaluateRow() {}
void EZettelModuleWindow::OnDecimalButton() {}

void EZettelModuleWindow::OnSettingsChanged(int setting) {
    if (setting != 1907 && setting != 1911) return;
    UpdateModeIndicators();
    FlagsFromSystem();
    UpdateDecimalDisplay();
}

// ---- the clipboard ------------------------------------------------------------------------

unsigned short EZettelModuleWindow::EditMessage(const KitMessage& m) { return QDModuleWindow::Message(m); }
unsigned short EZettelModuleWindow::PasteMessage(const KitMessage& m) { return QDModuleWindow::Message(m); }
// Without the rows' clipboard nothing can be copied: a Cut then deletes
// nothing.
bool EZettelModuleWindow::CopyRowsToClipboard(KitThing*, KitThing*) { return false; }

// ---- strips ------------------------------------------------------------------------------

void EZettelModuleWindow::OpenContainer(EZettelContainer*) {}
void EZettelModuleWindow::OpenContainerWithHelp(EZettelContainer*) {}
void EZettelModuleWindow::CheckOpenContainer() {}
void EZettelModuleWindow::FullScreen() {}
void EZettelModuleWindow::PatchFileFormat() {}
void EZettelModuleWindow::OnAddStripHelp() {}
void EZettelModuleWindow::OnStripDocumentReplaced(const KitMessage&) {}
void EZettelModuleWindow::AskOldFormat() {}
