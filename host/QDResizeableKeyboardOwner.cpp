/*
 * Supplies the keypad of the resizable windows and keeps the flag that says whether it shows.
 * InstallFactory clears the flag and asks the calculator port for the installation;
 * InstallResizableFactory then registers the factory whose Create builds the owner. The owner's
 * constructor hangs its keypad in the presentation manager's tree and the destructor takes it out
 * again. Showing and hiding change the flag first and then go through the port.
 */
#include "host/QDResizeableKeyboardOwner.h"

#include <QMutex>
#include <QMutexLocker>

#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/QuandrelWindow.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {
// Guards is_showing_, which is reached through SetShowing and IsResizeableKeypadShowing so that
// the lock is held for a single read or write.
QMutex kMutex_;
bool is_showing_ = false;

constexpr short kKeypadWidth = 316;
constexpr short kKeypadHeight = 211;

class ResizableFactory : public QDKeyboardInstance::Factory {
public:
    QDKeyboardOwner* Create() override {
        return new QDResizeableKeyboardOwner(UprightRectangle(), SidewaysRectangle());
    }
    // Create and this query use the same function, so the owner's rectangle and the one reported
    // for it follow one rule.
    KitRect UprightRectangle() override { return QDResizeableKeyboardOwner::UprightRectangle(); }
    KitRect TopAppRectangle() override { return QDMainFrame::FullAppRectangle(); }
    KitRect SidewaysRectangle() override { return KitRect(2, 177, 464, 317); }
};

} // namespace

KitRect QDResizeableKeyboardOwner::UprightRectangle() {
    // The desktop thread asks too (pen input on the keypad image); it must
    // not touch the calculator's tree and takes the frame buffer's bottom,
    // which the host's presentation manager always covers.
    const KitPresentationManager* pm = QD_IsCalculatorThread() ? KitThing::Presentation() : nullptr;
    const short left = pm ? pm->fullRect.left : 0;
    const short bottom = pm ? pm->fullRect.bottom : static_cast<short>(CalculatorScreen::kFrameSize - 1);
    // With bottom at 2143 the top is 2143 - 211 = 1932, and the inclusive lower edge is 1932 + 211
    // - 1 = 2142.
    const short top = static_cast<short>(bottom - kKeypadHeight);
    return KitRect(left, top, static_cast<short>(left + kKeypadWidth - 1), static_cast<short>(top + kKeypadHeight - 1));
}

QDResizeableKeyboardOwner::QDResizeableKeyboardOwner(KitRect upright, KitRect sideways)
    : QDKeyboardOwner(upright, sideways) {
    KitPresentationManager* pm = KitThing::Presentation();
    // Without a presentation manager there is no tree to join, and the keypad is left unattached.
    if (QDKeyboardManager* keypad = Keypad(); keypad && pm)
        pm->Add(keypad, 1);
}

QDResizeableKeyboardOwner::~QDResizeableKeyboardOwner() {
    // The keypad is removed from the parent it has now, so one that was not added, or was already
    // taken out, is passed over.
    if (QDKeyboardManager* keypad = Keypad(); keypad && keypad->parent)
        keypad->parent->Remove(keypad, 1);
}

void QDResizeableKeyboardOwner::ForceToggleKeypad() { Singleton<QuandrelWindow>::Instance()->ChangeKeyboardVisible(); }

void QDResizeableKeyboardOwner::SetShowing(bool on) {
    QMutexLocker lock(&kMutex_);
    is_showing_ = on;
}

bool QDResizeableKeyboardOwner::IsResizeableKeypadShowing() {
    QMutexLocker lock(&kMutex_);
    return is_showing_;
}

void QDResizeableKeyboardOwner::InstallFactory() {
    SetShowing(false);
    TheCalculatorPort().InstallResizableKeypadFactory();
}

void QDResizeableKeyboardOwner::InstallResizableFactory() {
    QDKeyboardInstance::InstallFactory(new ResizableFactory);
    // A running calculator gets its keypad at once.
    if (KitThing::Presentation())
        QDKeyboardInstance::Keypad();
}

void QDResizeableKeyboardOwner::ShowResizeableKeypad() {
    SetShowing(true);
    // The flag is set even when the calculator is not in its idle function; the port is asked to
    // show the keypad just when it is.
    if (TheCalculatorPort().IsInKitIdleFunction()) TheCalculatorPort().ShowResizableKeypad();
}

void QDResizeableKeyboardOwner::HideResizeableKeypad() {
    SetShowing(false);
    if (TheCalculatorPort().IsInKitIdleFunction()) TheCalculatorPort().HideResizableKeypad();
}

void QDResizeableKeyboardOwner::ForceToggleResizeableKeypad(bool showing) {
    // The argument is the present state, not the wanted one: true hides the keypad, false shows
    // it.
    if (showing) HideResizeableKeypad();
    else ShowResizeableKeypad();
}

void InstallKeypadHooks() {
    CalculatorHooks& hooks = calculatorHooks();
    hooks.showKeypad = [] { QDKeyboardInstance::Keypad(); };
    hooks.destroyKeypad = [] { QDKeyboardInstance::Destroy(); };
    hooks.destroyKeypadFactory = [] { QDKeyboardInstance::DestroyFactory(); };
    hooks.keyboardRectangle = [](KitRect* area) {
        // Read from the desktop thread too, while the calculator may
        // replace or delete the factory: only a factory already there.
        return QDKeyboardInstance::FactoryRectangle(IsHorizontalDispRotation() != 0, area);
    };
}
