// How the differential-calculus modules find and talk to each other. The
// graph module (type 255) is found by its type; the module sharing the
// frame with it is the frame's other window. Every helper does nothing
// without a frame; the message helpers then answer -1, as they do when the
// addressed window is missing.
#pragma once

class KitThing;
struct KitMessage;
class QDModuleWindow;

namespace IADiffCalc {
// Module types of the application's windows.
constexpr unsigned char kEquationModule = 199;
constexpr unsigned char kTangentModule = 198;
constexpr unsigned char kDerivativeModule = 197;
constexpr unsigned char kDerivativeTraceModule = 196;
constexpr unsigned char kGraphModule = 255;

// Messages private to the application.
constexpr unsigned short kCloseActiveModule = 3845;
constexpr unsigned short kCloseRequest = 3881;
constexpr unsigned short kTraceRowChanged = 53192;
constexpr unsigned short kGraphFirstFocus = 53384;
constexpr unsigned short kDrawGraph = 53400;
constexpr unsigned short kGraphChanged = 53416;
} // namespace IADiffCalc

// Rebuilds the windows for the document's selected tab: Function shows the
// function entry (the frame's base window) alone, every other tab the
// graph module beside it and the tab's module beside the graph. A trace
// table that cannot be built shows its error and closes again.
void ChangeModule();
// Closes the graph module, when there is one, inside one drawing bracket.
void CloseGraphModule();
// Closes the window beside the graph module, when there is one.
void CloseOtherModule();
// Shows the error (not for 0 or -1), then asks the frame to close the
// active module.
void ErrorClose(int error);

// Posts the message to the sender's other window with the value in the
// first word of its union.
short SendMessageToEditor(KitMessage& m, QDModuleWindow* sender, unsigned short value);
// Delivers the message to the graph module at once; focus: then gives it
// the input focus.
short SendMessageToGraph(KitMessage& m, QDModuleWindow* sender, unsigned short value, bool focus);
// As SendMessageToGraph, but posted.
short SendPushMessageToGraph(KitMessage& m, QDModuleWindow* sender, unsigned short value, bool focus);
short SendDrawPushMessageToGraph(QDModuleWindow* sender);
short SendDrawMessageToGraph(QDModuleWindow* sender);
short SendUpdateMessageToEditor(QDModuleWindow* sender);

// Redraws a visible window at once, inside its own drawing bracket.
void RedrawNow(KitThing* window);

// Fits the view window to f while it is marked undefined: 2 when it is
// not (nothing changes), 0 when fitted, -1 when the fit failed (its error
// was shown) and the initial view window was stored instead.
int SetAutoZoomViewWindow(QDModuleWindow* module, const char* f);
