// Opens the set-up dialog of a set-up menu command modally; the id of the
// button that ended it, or -1 for a command without a dialog here. The
// frame's set-up commands reach it through RunSetupDialog.
#pragma once

int RunSetupDialogCommand(unsigned short command);
