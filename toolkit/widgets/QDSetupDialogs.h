// The set-up dialogs that the frame's menu opens (view window, default
// set-up, presentation, 3D, graph, basic, communication, financial,
// advanced and geometry formats), run modally by command id. Their owners
// put the real dialogs in by replacing the runner; until then a stand-in
// ends at once with a chosen button id, so the frame's handling of OK and
// of a dismissed dialog can be driven headless.
#pragma once

using SetupDialogRunner = int (*)(unsigned short command);

// Runs the dialog of the command; the id of the button that ended it.
int RunSetupDialog(unsigned short command);
// Null restores the stand-in. Answers the previous runner.
SetupDialogRunner SetSetupDialogRunner(SetupDialogRunner runner);
// The id the stand-in ends with (1003, Cancel, until set).
void SetSetupDialogStandInResult(int id);
