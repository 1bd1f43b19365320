#include "apps/system/LanguagePopup.h"

#include <cstring>
#include <string>

#include "apps/system/LanguageInfo.h"
#include "system/Messages.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace lp {
constexpr unsigned short kTitle = 983;   // "Language"
constexpr unsigned short kPrompt = 976;  // "Set the system language."
constexpr unsigned short kSetText = 100; // "Set"
constexpr unsigned short kEscText = 96;  // "ESC"

// The list's entries in the message-table numbering that SetLang takes
// from 1: English, French, German, Finnish, Spanish.
constexpr const char* kSourceNames[5] = {"English", "French", "German", "Suomi", "Spanish"};

const KitRect kRect(20, 110, 299, 409);

} // namespace lp

dbLanguagePopup::dbLanguagePopup(KitThing* ownerThing) : KitDialog(lp::kRect, GetLang(lp::kTitle), ownerThing, 0) {
    const KitRect& c = clientRect;
    Add(new KitPrompt(KitRect((short)(c.left + 8), (short)(c.top + 6), (short)(c.right - 8), (short)(c.top + 27)),
                      GetLang(lp::kPrompt), 0, KitPrompt::StyleLeftAligned | KitPrompt::StyleCopyText),
        0);
    list = new KitVertList(KitRect((short)(c.left + 8), (short)(c.top + 32), (short)(c.right - 8),
                                   (short)(c.top + 32 + 5 * 24 + 1)),
                           1, 0);
    // TranLangName answers in one buffer of its own: each name is copied
    // before the next is asked for.
    std::string names[5];
    for (int i = 0; i < 5; ++i) {
        char source[16];
        std::strcpy(source, lp::kSourceNames[i]);
        names[i] = TranLangName(source);
    }
    const char* texts[6] = {names[0].c_str(), names[1].c_str(), names[2].c_str(),
                            names[3].c_str(), names[4].c_str(), nullptr};
    list->LoadPrompts(texts);
    Add(list, 0);
    list->SetSelected((short)0);
    const short buttonTop = (short)(c.bottom - 34);
    Add(new KitTextButton((short)(c.left + 20), buttonTop, 100, GetLang(lp::kSetText), SetId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton((short)(c.right - 120), buttonTop, 100, GetLang(lp::kEscText), EscId, 0x8080, 0xFFFF), 0);
    SetDefaultFocus(list);
}

unsigned short dbLanguagePopup::Message(const KitMessage& m) {
    if (m.type == SignalType(SetId) && list) {
        const short position = list->GetSelectedIndex();
        if (position >= 0) SetLang(position + 1);
    }
    return KitDialog::Message(m);
}
