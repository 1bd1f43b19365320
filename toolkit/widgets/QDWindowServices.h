// The free services of the application window layer that every application
// uses: toolbar-button size, pointer captures, the frame's undo and
// clipboard, the settings-changed announcement and the modal runs of the
// set-up dialogs and the variable manager.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class KitWindow;

KitRect GetToolbarButtonRect();
void FreeAllCaptures();
// Drops the main frame's undo object and clipboard.
void FreeUndoAndClip();
// Flushes the queue and leaves one message 3841 with the code at its end.
void PushSysChangedMessage(short code);
// Whether a modal run that ended with this button id changed nothing:
// closed, Cancel, Abort, No or ESC.
bool ModalRunDismissed(int id);
// Runs the dialog; unless it was dismissed, announces the change.
void ExecuteModeDialog(KitWindow* dialog, short code);
// The first vertical scroll bar below the thing, depth first.
KitThing* FindVScroll(KitThing* thing);
// Runs the variable manager with the redraw flags kept out of its way: an
// item it changed is announced by message 3841 (1904), and the flags are
// the ones from before with those it set.
void DoVariableManager();
