// Ends the program in order (the calculator's final save, settings saved,
// single-instance segment removed) when the session or a caller asks it to
// stop with SIGTERM or SIGINT, as closing the window would, at any moment:
// during the start, with a dialog or a message box open, or in the main
// loop.
#pragma once

class QCoreApplication;

// Installs the handlers (once per process) and serves them in app's
// thread: a signal marks the program as ending, closes every open dialog as
// cancelled (and every dialog shown after it) and quits the event loops.
// Every later signal is served too. Each dialog shown is reported on the
// log category "quandrel.dialogs" (info level).
void QdQuitOnTerminateSignal(QCoreApplication* app);

// A termination signal has come: the start goes no further, and the program
// ends once its loops have unwound.
bool QdTerminationRequested();
