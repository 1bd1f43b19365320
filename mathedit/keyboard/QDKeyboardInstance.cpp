/*
 * Creates the keypad's factory and owner on demand, forwards keypad requests to the owner, and
 * controls when both are deleted. LazyInstance obtains the factory through LazyFactory, then has
 * it create the owner once. The mutex covers the factory only; the owner pointer has no lock and
 * relies on the thread rule below. Deleting an owner can call back into OnDestroyKeyboard, so the
 * shared pointer is cleared first.
 */
#include "mathedit/keyboard/QDKeyboardInstance.h"

#include <mutex>

#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDKeyboardOwner.h"
#include "toolkit/kit/ToolkitHostServices.h"

// Calculator thread only (or the desktop thread while it holds the parked
// calculator); the desktop asks for the factory's rectangles at any time,
// through FactoryRectangle.
int QDKeyboardInstance::m_lineMode = 0;
QDKeyboardOwner* QDKeyboardInstance::m_keyboard_instance = nullptr;
QDKeyboardInstance::Factory* QDKeyboardInstance::m_instance_factory = nullptr;
// While non-zero, the owner is not deleted here, whether by a factory change, Destroy or a
// keypad's report.
unsigned char QDKeyboardInstance::m_modifying_instance = 0;

namespace {
// Held while the factory is replaced or deleted, and while another thread
// reads it.
std::mutex gFactoryMutex;
} // namespace

void QDKeyboardInstance::InstallFactory(Factory* factory) {
    Factory* old;
    {
        std::lock_guard<std::mutex> lock(gFactoryMutex);
        // Installing the same factory again must stop here, or the delete below would destroy the
        // one in use.
        if (factory == m_instance_factory)
            return;
        old = m_instance_factory;
        m_instance_factory = factory;
        // Deleted under the lock, so FactoryRectangle cannot be using it on another thread. The
        // mutex is not recursive: a factory's destructor must not call back into functions that
        // take it.
        delete old;
    }
    if (!old)
        return;
    if (m_keyboard_instance && !m_modifying_instance) {
        QDKeyboardOwner* owner = m_keyboard_instance;
        // Cleared before the delete, since the keypads' destructors report to OnDestroyKeyboard,
        // which would otherwise delete the owner a second time.
        m_keyboard_instance = nullptr;
        delete owner;
    }
}

// The owner stays; a later LazyFactory call installs the standard factory.
void QDKeyboardInstance::DestroyFactory() {
    std::lock_guard<std::mutex> lock(gFactoryMutex);
    delete m_instance_factory;
    m_instance_factory = nullptr;
}

bool QDKeyboardInstance::FactoryRectangle(bool sideways, KitRect* area) {
    std::lock_guard<std::mutex> lock(gFactoryMutex);
    // On false, area is left unwritten.
    if (!m_instance_factory)
        return false;
    *area = sideways ? m_instance_factory->SidewaysRectangle() : m_instance_factory->UprightRectangle();
    return true;
}

QDKeyboardInstance::Factory* QDKeyboardInstance::LazyFactory() {
    if (!m_instance_factory)
        QDStandardKeyboardOwner::InstallFactory();
    return m_instance_factory;
}

QDKeyboardOwner* QDKeyboardInstance::LazyInstance() {
    Factory* f = LazyFactory();
    if (!m_keyboard_instance && f)
        m_keyboard_instance = f->Create();
    return m_keyboard_instance;
}

void QDKeyboardInstance::Destroy() {
    if (!m_keyboard_instance || m_modifying_instance)
        return;
    QDKeyboardOwner* owner = m_keyboard_instance;
    m_keyboard_instance = nullptr;
    delete owner;
}

KitRect QDKeyboardInstance::KeyboardRectangle() {
    Factory* f = LazyFactory();
    return IsHorizontalDispRotation() ? f->SidewaysRectangle() : f->UprightRectangle();
}

KitRect QDKeyboardInstance::TopAppKeyboardRectangle() { return LazyFactory()->TopAppRectangle(); }

bool QDKeyboardInstance::IsKeypadOn() { return LazyInstance()->IsKeypadOn(); }

void QDKeyboardInstance::ShowKeypad() { LazyInstance()->ShowKeypad(1); }

void QDKeyboardInstance::HideKeypad() {
    if (m_keyboard_instance)
        m_keyboard_instance->HideKeypad();
}

void QDKeyboardInstance::ToggleKeypad() { LazyInstance()->ToggleKeypad(); }

void QDKeyboardInstance::ForceToggleKeypad() { LazyInstance()->ForceToggleKeypad(); }

QDKeyboardManager* QDKeyboardInstance::Keypad() { return LazyInstance()->Keypad(); }

QDKeyboardManager* QDKeyboardInstance::Keypad(int upright) { return LazyInstance()->Keypad(upright); }

void QDKeyboardInstance::SetKeypad(QDKeyboardManager* keypad) { LazyInstance()->SetKeypad(keypad); }

// Zero leaves the front status as it is, and only the keypad of the current orientation is
// changed.
void QDKeyboardInstance::KeepInFront(int keep) {
    QDKeyboardManager* keypad = m_keyboard_instance ? m_keyboard_instance->Keypad() : nullptr;
    if (!keep || !keypad)
        return;
    if (keep > 0)
        keypad->AddStatus(KitThing::StatusInFront);
    else
        keypad->RemoveStatus(KitThing::StatusInFront);
}

void QDKeyboardInstance::ShowKeypadOverlay(int keep) {
    LazyInstance()->ShowKeypad(1);
    KeepInFront(keep);
}

void QDKeyboardInstance::HideKeypadOverlay(int keep) {
    // No owner is made just to be hidden. One is made afterwards, so that KeepInFront has an owner
    // to ask for its keypad.
    if (m_keyboard_instance)
        m_keyboard_instance->HideKeypad();
    LazyInstance();
    KeepInFront(keep);
}

void QDKeyboardInstance::ToggleKeypadOverlay(int keep) {
    if (LazyInstance()->IsKeypadOn())
        HideKeypadOverlay(keep);
    else
        ShowKeypadOverlay(keep);
}

void QDKeyboardInstance::OnDestroyKeyboard(QDKeyboardManager* keypad) {
    QDKeyboardOwner* owner = m_keyboard_instance;
    // A keypad that belongs to neither slot is ignored, as is a report arriving after the owner
    // pointer was cleared.
    if (!owner || !keypad || (owner->uprightKeypad != keypad && owner->sidewaysKeypad != keypad))
        return;
    // The owner must forget the dying keypad first, or deleting the owner would delete that keypad
    // again.
    owner->OnDestroyKeyboard(keypad);
    if (m_modifying_instance)
        return;
    m_keyboard_instance = nullptr;
    delete owner;
}
