/*
 * Serves the desktop shell's requests on behalf of the calculator thread. Commands are mostly
 * passed straight on to the controller, the utilizer or the shared key and pen functions, while
 * methods that reach into the calculator's screen or windows first open a CalculatorParkScope and
 * go on only if Parked() says the thread is held. When it is not, they do nothing or give a
 * fallback answer, so a false or zero can also mean that the calculator could not be asked. The
 * port's own state is two remembered add-in flags, kept in the single object that
 * InstallCalculatorThreadPort registers.
 */
#include "host/CalculatorThreadPort.h"

#include <QGuiApplication>

#include "host/CalculatorController.h"
#include "host/CalculatorScreen.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QuandrelEdit.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardOwner.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/KeyPenState.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

// The main frame's module windows and the keypad owners arrive with their
// own units; until then the port answers as a frame without those parts
// does.

bool CalculatorThreadPort::IsInKitIdleFunction() { return ::IsInKitIdleFunction() != 0; }
bool CalculatorThreadPort::EnterPark() { return QD_EnterPark(); }
void CalculatorThreadPort::LeavePark() { QD_LeavePark(); }
bool CalculatorThreadPort::IsQueueEmpty() {
    // RunCalculator creates a queue for each run and removes it at the end, so between runs there
    // may be none; that counts as empty.
    KitMessageQueue* queue = KitThing::MessageQueue();
    return !queue || queue->QueuedCount() == 0;
}
void CalculatorThreadPort::RequestInputDrain(bool on) { handOver().inputWaiting = on; }
bool CalculatorThreadPort::IsCalcBusy() { return TheCalculatorController().IsCalcBusy(); }
bool CalculatorThreadPort::IsCalcBusy_2() { return TheCalculatorController().IsCalcBusy_2(); }
void CalculatorThreadPort::SendMessage(KitMessage& m) { TheCalculatorUtilizer().SendMessage(m); }
void CalculatorThreadPort::SendMessage(KitThing* thing, const KitMessage& m) {
    TheCalculatorUtilizer().SendMessage(thing, m);
}
QObject* CalculatorThreadPort::Controller() { return &TheCalculatorController(); }
void CalculatorThreadPort::StartController() { TheCalculatorController().Start(); }
void CalculatorThreadPort::StartTimer() { TheCalculatorController().StartTimer(); }
void CalculatorThreadPort::StopTimer() { TheCalculatorController().StopTimer(); }
void CalculatorThreadPort::StopController() { TheCalculatorController().Stop(); }
bool CalculatorThreadPort::IsCalculatorFinished() { return TheCalculatorController().IsFinished(); }
void CalculatorThreadPort::FinishCalculator() { TheCalculatorController().FinishCalculator(); }
// Asks about the thread itself, whereas IsCalculatorFinished asks for the controller's finished
// state, which CoreThread::Start reports as its last step, after the final auto-save.
bool CalculatorThreadPort::IsCalculatorThreadEnded() { return !TheCalculatorController().HasThread(); }
bool CalculatorThreadPort::IsCalculatorPausing() { return TheCalculatorUtilizer().IsCalculatorPausing(); }
void CalculatorThreadPort::ResumeCalculator() { TheCalculatorUtilizer().ResumeCalculator(); }
void CalculatorThreadPort::ExitCalculator() { TheCalculatorUtilizer().ExitCalculator(); }
void CalculatorThreadPort::PowerOff() { TheCalculatorUtilizer().PowerOff(); }
void CalculatorThreadPort::EzettelToggleMath() {}
void CalculatorThreadPort::BuiltinExecute(int n) {
    // Numbers outside 0 to kAppCount - 1 are dropped without a message. The leading :: on the call
    // below picks the free function; without it this method would call itself without end.
    if (n >= 0 && n < kAppCount)
        ::BuiltinExecute(n);
}
void CalculatorThreadPort::RelayoutApplication() {
    // The flag is raised before the application is started again, so that it is already set when
    // the start is handled.
    appTableState().relayoutRequested = true;
    BuiltinExecute(GetCurrentApplication());
}
// Here too the :: is needed to reach the runtime's function of the same name instead of recursing.
int CalculatorThreadPort::GetCurrentApplication() { return ::GetCurrentApplication(); }
int CalculatorThreadPort::GetShiftState() { return ::GetShiftState(); }

// Read from main memory, so only while the calculator is held still; the
// menus that ask are disabled while it computes, and then the soft key type
// is the default and the add-ins are as last read.
int CalculatorThreadPort::GetSoftkeyType() {
    auto query = calculatorHooks().getSoftkeyType;
    CalculatorParkScope park;
    // Type 1 stands in both when the calculator could not be parked and when no hook is set.
    const int type = park.Parked() && query ? query() : 1;
    // An answer outside 1 to 4 becomes 1, not the nearest limit: 4 stays 4, but 7 gives 1.
    return type >= 1 && type <= 4 ? type : 1;
}
bool CalculatorThreadPort::CheckExistQuarkel() {
    auto query = calculatorHooks().checkExistQuarkel;
    CalculatorParkScope park;
    // Refreshes the remembered flag only while parked; otherwise the last reading is returned
    // unchanged. A parked calculator without the hook counts as a reading too and sets the flag to
    // false.
    if (park.Parked()) quarkelPresent = query && query() != 0;
    return quarkelPresent;
}
bool CalculatorThreadPort::CheckExistVexo2() {
    auto query = calculatorHooks().checkExistVexo2;
    CalculatorParkScope park;
    // Follows the same rule as CheckExistQuarkel, with its own flag.
    if (park.Parked()) vexoPresent = query && query() != 0;
    return vexoPresent;
}

void CalculatorThreadPort::ClearScreen() {
    CalculatorParkScope park;
    if (!park.Parked())
        return;
    // The cast yields null both for a missing screen, as between two runs, and for a screen of
    // another class; either way nothing is cleared. The park lasts until the method returns, so it
    // covers Clear() as well.
    if (auto* screen = dynamic_cast<CalculatorScreen*>(KitThing::Screen()))
        screen->Clear();
}

void CalculatorThreadPort::PenDown() { QuandrelPenDown(); }
void CalculatorThreadPort::PenUp() { QuandrelPenUp(); }
void CalculatorThreadPort::SetPenLocation(KitPoint p) { QuandrelSetPenLocation(p.x, p.y); }
void CalculatorThreadPort::SetButtonPressed(int button, int pressed) { QuandrelSetButtonPressed(button, pressed); }

bool CalculatorThreadPort::HasMainFrame() {
    CalculatorParkScope park;
    KitPresentationManager* pm = KitThing::Presentation();
    // The order of the tests matters: pm is followed only once the park has succeeded and the
    // pointer is known to be set.
    return park.Parked() && pm && pm->mainFrame;
}
bool CalculatorThreadPort::MainFrameKeypadOn() {
    CalculatorParkScope park;
    KitPresentationManager* pm = KitThing::Presentation();
    // The keypad is asked about only when a main frame exists, so without one the answer is false
    // whatever the keypad's state.
    return park.Parked() && pm && pm->mainFrame && QDKeyboardInstance::IsKeypadOn();
}
void CalculatorThreadPort::MainFrameHideKeypad() {
    CalculatorParkScope park;
    KitPresentationManager* pm = KitThing::Presentation();
    if (park.Parked() && pm && pm->mainFrame) QDKeyboardInstance::HideKeypad();
}
bool CalculatorThreadPort::CheckModuleTypeForSideway() {
    // Read once into a local, so that all five comparisons see the same value even if the
    // calculator thread changes it meanwhile. The ids are the same as in showsSideways in
    // CoreThread.cpp, which decides whether CheckSideway leaves the display turned; a change to
    // one list belongs in the other.
    const int app = appTableState().OpenedApp.load();
    return app == 0 || app == 1 || app == 5 || app == 10 || app == 18;
}
// Laid out for the screen as it is, such a window would be closed without a
// word by the restart that a change of orientation needs.
bool CalculatorThreadPort::DialogRunning() {
    CalculatorParkScope park;
    KitPresentationManager* pm = KitThing::Presentation();
    if (!park.Parked() || !pm)
        return false;
    // Walks the presentation manager's direct children only. The main frame is skipped because it
    // is the application itself, and other windows count only while their executing flag is set.
    for (KitThing* t = pm->first; t; t = t->next)
        if (auto* w = dynamic_cast<KitWindow*>(t); w && t != pm->mainFrame && w->executing)
            return true;
    return false;
}
int CalculatorThreadPort::ActiveModuleType() {
    ModuleExecuteFacts facts;
    auto query = calculatorHooks().activeModuleFacts;
    CalculatorParkScope park;
    // The facts are used only if the hook reports success; a failed park, a missing hook or a
    // false answer all give 0.
    return park.Parked() && query && query(&facts) ? facts.moduleType : 0;
}
KitThing* CalculatorThreadPort::ActiveModuleWindow() { return nullptr; }
namespace {
// The running application's frame; the calculator is held parked.
QDMainFrame* parkedMainFrame() {
    KitPresentationManager* pm = KitThing::Presentation();
    return pm ? dynamic_cast<QDMainFrame*>(pm->mainFrame) : nullptr;
}
} // namespace

void CalculatorThreadPort::ActivateDropTarget(const char* text) {
    CalculatorParkScope park;
    // The frame is looked up only after the park has succeeded, as parkedMainFrame requires. A
    // main frame that is not a QDMainFrame comes back as null and the call is dropped.
    if (QDMainFrame* frame = park.Parked() ? parkedMainFrame() : nullptr)
        frame->ActivateDropTarget(text);
}
void CalculatorThreadPort::DeactivateDropTarget() {
    CalculatorParkScope park;
    if (QDMainFrame* frame = park.Parked() ? parkedMainFrame() : nullptr)
        frame->DeactivateDropTarget();
}
QString CalculatorThreadPort::ApplicationDisplayName() { return QGuiApplication::applicationDisplayName(); }

namespace {
// The keypad's factory changes while the calculator is parked, or before
// and between its runs.
bool mayChangeKeypad(const CalculatorParkScope& park) { return park.Parked() || !KitThing::Presentation(); }
} // namespace

void CalculatorThreadPort::InstallStandardKeypadFactory() {
    CalculatorParkScope park;
    // If the calculator is running and cannot be parked, the factory stays as it was and the
    // caller is not told.
    if (mayChangeKeypad(park))
        QDStandardKeyboardOwner::InstallFactory();
}
void CalculatorThreadPort::InstallResizableKeypadFactory() {
    CalculatorParkScope park;
    if (mayChangeKeypad(park))
        QDResizeableKeyboardOwner::InstallResizableFactory();
}
// The resizable window's keypad stays in the calculator's tree for the whole
// run; only the soft-keyboard window shows or hides.
void CalculatorThreadPort::ShowResizableKeypad() {}
void CalculatorThreadPort::HideResizableKeypad() {}
KitRect CalculatorThreadPort::KeyboardRectangle() {
    // Used as it stands when no hook is set; otherwise the hook receives it and may overwrite it.
    // The edges are inclusive, as in CoreThread's 0 to size - 1 frames, so this is 316 wide and
    // 211 high, ending just above y = 0.
    KitRect area(0, -211, 315, -1);
    if (auto keyboard = calculatorHooks().keyboardRectangle)
        keyboard(&area);
    return area;
}

// Looked up on each call, so no pointer to the edit object is kept here between calls.
static QuandrelEdit* shellEdit() { return Singleton<QuandrelEdit>::Instance(); }
void CalculatorThreadPort::OnCaptureScreen() { shellEdit()->OnCaptureScreen(); }
void CalculatorThreadPort::OnCapturePanel() { shellEdit()->OnCapturePanel(); }
void CalculatorThreadPort::OnEditPasteWindowsText() { shellEdit()->OnEditPasteWindowsText(); }
void CalculatorThreadPort::SetCaptureScale(double scale) { shellEdit()->SetCaptureScale(scale); }

void InstallCalculatorThreadPort() {
    // Being static, the port outlives this call, so the pointer registered below stays valid. A
    // second call registers the same object again, with its remembered add-in flags.
    static CalculatorThreadPort port;
    InstallCalculatorPort(&port);
    InstallKeypadHooks();
}
