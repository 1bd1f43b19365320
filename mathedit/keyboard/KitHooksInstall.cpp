// Fills the math editor's entries of the toolkit's hooks when the program
// loads: the soft keypad, the shared empty math object, the shifted-key
// translation and the warning on leaving without saving.
#include "mathedit/CLinearMathObject.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/ShiftTranslator.h"
#include "mathedit/windows/QuitErrorWindow.h"
#include "toolkit/kit/KitHooks.h"

namespace {

[[maybe_unused]] const bool kitHooksInstalled = [] {
    KitHooks& h = kitHooks();
    h.keypadRectangle = [] { return QDKeyboardInstance::KeyboardRectangle(); };
    h.topAppKeypadRectangle = [] { return QDKeyboardInstance::TopAppKeyboardRectangle(); };
    h.isKeypadOn = [] { return QDKeyboardInstance::IsKeypadOn(); };
    h.showKeypad = [] { QDKeyboardInstance::ShowKeypad(); };
    h.hideKeypad = [] { QDKeyboardInstance::HideKeypad(); };
    h.toggleKeypad = [] { QDKeyboardInstance::ToggleKeypad(); };
    h.forceToggleKeypad = [] { QDKeyboardInstance::ForceToggleKeypad(); };
    h.keypad = []() -> KitThing* { return QDKeyboardInstance::Keypad(); };
    h.setKeypad = [](QDKeyboardManager* keypad) { QDKeyboardInstance::SetKeypad(keypad); };
    h.keypadDestroyed = [](QDKeyboardManager* keypad) { QDKeyboardInstance::OnDestroyKeyboard(keypad); };
    h.createNullMathObject = [] { CLinearMathObject::CreateNullObject(); };
    h.destroyNullMathObject = [] { CLinearMathObject::DestroyNullObject(); };
    h.shiftTranslatorInit = &ShiftTranslatorInit;
    h.shiftTranslatorInterpret = &ShiftTranslatorInterpret;
    h.quitErrorWindow = &QuitErrorWindow;
    return true;
}();

} // namespace
