#include "mathedit/keyboard/QDKeyboardInstance.h"

#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDKeyboardOwner.h"
#include "toolkit/kit/ToolkitHostServices.h"

// Calculator thread only.
int QDKeyboardInstance::m_lineMode = 0;
QDKeyboardOwner* QDKeyboardInstance::m_keyboard_instance = nullptr;
QDKeyboardInstance::Factory* QDKeyboardInstance::m_instance_factory = nullptr;
unsigned char QDKeyboardInstance::m_modifying_instance = 0;

void QDKeyboardInstance::InstallFactory(Factory* factory) {
    if (factory == m_instance_factory)
        return;
    Factory* old = m_instance_factory;
    m_instance_factory = factory;
    if (!old)
        return;
    delete old;
    if (m_keyboard_instance && !m_modifying_instance) {
        QDKeyboardOwner* owner = m_keyboard_instance;
        m_keyboard_instance = nullptr;
        delete owner;
    }
}

void QDKeyboardInstance::DestroyFactory() {
    Factory* f = m_instance_factory;
    m_instance_factory = nullptr;
    delete f;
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
    if (!owner || !keypad || (owner->uprightKeypad != keypad && owner->sidewaysKeypad != keypad))
        return;
    owner->OnDestroyKeyboard(keypad);
    if (m_modifying_instance)
        return;
    m_keyboard_instance = nullptr;
    delete owner;
}
