#include "apps/system/sysapp/QuandrelNameDialog.h"

#include <cstring>

#include "apps/shared/LinkName.h"
#include "apps/system/dialogs/PopupParts.h"
#include "core/QDString.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

namespace user_name_dialog {

constexpr char kNameFile[] = "resources\\qdname";
constexpr unsigned short kEditEnter = SignalType(QuandrelNameDialog::EditId, 13);
constexpr unsigned char kKeypadPage = 5;

// A soft keyboard of one page (or the full one) into the keypad's page 5.
void PutKeyboard(int singlePage) {
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad(IsSideway() ? 0 : 1);
    if (!keypad) return;
    keypad->SetPageClient(kKeypadPage, new QDSoftKeyboad_window(QDKeyboardInstance::KeyboardRectangle(),
                                                                IsSideway() ? 0 : 1, singlePage));
}

} // namespace user_name_dialog

unsigned short AsciiString::Message(const KitMessage& m) {
    if (m.type == MsgPaste) return 0;
    if (m.type == MsgKeyDown) {
        switch (m.data) {
        case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|': case 0xEE59:
            return 0;
        case 0xEDB8: case 0xEDB9: case 0xEDBA: {
            KitMessage letter = m;
            letter.SetKeyMessage(static_cast<unsigned short>('x' + (m.data - 0xEDB8)));
            return KitString::Message(letter);
        }
        default:
            break;
        }
    }
    return KitString::Message(m);
}

QuandrelNameDialog::QuandrelNameDialog() : QDDialog(0, 1, GetLangText(2112), nullptr, 0, KeypadLeave) {
    const KitRect& c = clientRect;
    setButton = popup::AddButton(this, popup::Place::Left, 100, SetId);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
    QDString current;
    LinkNameReadName(&current);
    auto* prompt = new KitPrompt(static_cast<short>(c.left + 10), static_cast<short>(c.top + 5), GetLangText(2113), 0,
                                 16449, nullptr);
    Add(prompt, 0);
    edit = new AsciiString(static_cast<short>(c.left + 10), static_cast<short>(prompt->fullRect.bottom + 5),
                           static_cast<short>(c.right - c.left - 22), current.Text(), EditId, 0xA102, kMaxName, 0);
    Add(edit, 0);
    SetDefaultFocus(edit);
    user_name_dialog::PutKeyboard(1);
    keypadState = 8;
    PerhapsShowKeypad();
}

int StoreUserName(const char* name) {
    const int length = static_cast<int>(std::strlen(name)) + 1;
    cFile_MkFolder("resources");
    if (cFile_isExistEntry(user_name_dialog::kNameFile) > 0) {
        const cFileHandle h = cFile_OpenForReplace(user_name_dialog::kNameFile);
        if (h <= 0) return static_cast<int>(h < 0 ? h : -1);
        if (cFile_Write(h, name, length) != length) {
            cFile_Abandon(h);
            return -1;
        }
        return cFile_Close(h);
    }
    if (const int e = cFile_CreateEntry(user_name_dialog::kNameFile, length)) return e;
    const cFileHandle h = cFile_Open(user_name_dialog::kNameFile, 2);
    const bool written = h > 0 && cFile_Write(h, name, length) == length;
    if (h > 0) cFile_Close(h);
    if (!written) {
        // A half-made file would read as a wrong name.
        cFile_RemoveEntry(user_name_dialog::kNameFile);
        return -1;
    }
    return 0;
}

unsigned short QuandrelNameDialog::Message(const KitMessage& m) {
    if (m.type == user_name_dialog::kEditEnter) {
        if (setButton && setButton->parent && setButton->id && (setButton->signalMask & 0x0100))
            setButton->SendSignal(8);
    } else if (m.type == SignalType(SetId)) {
        const char* text = edit ? edit->GetText() : nullptr;
        if (text && *text) {
            CalcBusyDispON();
            StoreUserName(text);
            CalcBusyDispOFF();
        }
    } else if (m.type == MsgParentResized) {
        if (QDKeyboardManager* keypad = QDKeyboardInstance::Keypad(IsSideway() ? 0 : 1)) {
            user_name_dialog::PutKeyboard(1);
            keypad->SelectTab(user_name_dialog::kKeypadPage);
        }
        keypadState = 8;
    }
    return QDDialog::Message(m);
}

unsigned short QuandrelNameDialog::Execute() {
    const unsigned short result = KitWindow::Execute();
    user_name_dialog::PutKeyboard(0);
    return result;
}
