#include "host/QDResizeableKeyboardOwner.h"

#include <QMutex>
#include <QMutexLocker>

#include "host/CalculatorPort.h"
#include "host/QuandrelWindow.h"
#include "host/Singleton.h"

namespace {
QMutex kMutex_;
bool is_showing_ = false;
}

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

void QDResizeableKeyboardOwner::ShowResizeableKeypad() {
    SetShowing(true);
    if (TheCalculatorPort().IsInKitIdleFunction()) TheCalculatorPort().ShowResizableKeypad();
}

void QDResizeableKeyboardOwner::HideResizeableKeypad() {
    SetShowing(false);
    if (TheCalculatorPort().IsInKitIdleFunction()) TheCalculatorPort().HideResizableKeypad();
}

void QDResizeableKeyboardOwner::ForceToggleResizeableKeypad(bool showing) {
    if (showing) HideResizeableKeypad();
    else ShowResizeableKeypad();
}

void QDResizeableKeyboardOwner::ForceToggleKeypad() {
    Singleton<QuandrelWindow>::Instance()->ChangeKeyboardVisible();
}
