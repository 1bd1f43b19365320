#include "apps/main/VerifyInputPopup.h"

#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"

namespace {

VerifyInputRunner vi_g_runner = nullptr;

} // namespace

VerifyInputPopup::VerifyInputPopup(const char* title, int label) : QDDialog(0, 1, title, nullptr, 4, KeypadPage0) {
    const KitRect& c = clientRect;
    const short bottom = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), bottom, static_cast<short>(c.left + 103),
                                         static_cast<short>(bottom + 35)),
                                 GetLangText(93), 1002, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - 100), bottom, static_cast<short>(c.right - 2),
                                             static_cast<short>(bottom + 35)),
                                     GetLangText(94), 1003, 0x8080, 0xFFFF);
    ok->RemoveStatus(StatusAcceptsFocus);
    cancel->RemoveStatus(StatusAcceptsFocus);
    Add(ok, 0);
    Add(cancel, 0);
    short left = static_cast<short>(c.left + 6);
    const char* text = label >= 0 ? GetLang(label) : nullptr;
    if (text && *text) {
        auto* prompt = new KitPrompt(left, static_cast<short>(c.top + 10), text, 0, 0x41, nullptr);
        Add(prompt, 0);
        left = static_cast<short>(prompt->fullRect.right + 4);
    }
    field = new KitString(KitRect(left, static_cast<short>(c.top + 6), static_cast<short>(c.right - 6),
                                  static_cast<short>(c.top + 31)),
                          "", IdField, 258, 1365, 1);
    Add(field, 0);
    SetDefaultFocus(field);
}

QDString VerifyInputPopup::GetString() const {
    const char* t = field ? field->GetText() : nullptr;
    return QDString(t ? t : "");
}

VerifyInputRunner SetVerifyInputRunner(VerifyInputRunner runner) {
    VerifyInputRunner old = vi_g_runner;
    vi_g_runner = runner;
    return old;
}

int RunVerifyInputPopup(VerifyInputPopup* popup) {
    if (vi_g_runner) return vi_g_runner(popup);
    return popup->ExecuteFlush(true, false);
}
