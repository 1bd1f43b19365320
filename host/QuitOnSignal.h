// Ends the program in order (settings saved, single-instance segment
// removed) when the session or a caller asks it to stop with SIGTERM or
// SIGINT, as closing the window would.
#pragma once

class QCoreApplication;

void QdQuitOnTerminateSignal(QCoreApplication* app);
