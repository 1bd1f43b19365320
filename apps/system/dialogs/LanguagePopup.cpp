/*
 * Offers the installed languages as radio buttons and makes the selected one current when Set is
 * pressed. A language's number is its place in the sorted list, while its name and version lie in
 * the slot that sortedOrder gives for that place; the constructor and Message both rely on this.
 * Until Set nothing has been changed, so cancelling has nothing to undo. With the debug display
 * on, a further button opens the message viewer.
 */
#include "apps/system/dialogs/LanguagePopup.h"

#include "apps/system/LanguageInfo.h"
#include "apps/system/dialogs/LangCheck.h"
#include "apps/system/dialogs/PopupPlacement.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

short toShort(int v) { return static_cast<short>(v); }

unsigned short warnWithBox() {
    KitMessageWindow box(GetLang(450), GetLang(450), GetLangText(1396), 0x422, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}

// Language data older than version 1.48 (major in the low half, minor in
// the high half) cannot give every message of this system.
bool tooOld(int version) {
    // A version of 0x00300001 is major 1, minor 48 and passes; 0x002F0001 has minor 47 and is too
    // old. Major 0 is too old whatever its minor, and major 2 or more passes.
    const int major = version & 0xFFFF, minor = (version >> 16) & 0xFFFF;
    return major == 0 || (major == 1 && minor < 48);
}

} // namespace

// Hands out a reference, so the warning can be replaced by assigning another function; until then
// it is the message box.
LanguagePopup::WarnFn& LanguagePopup::Warn() {
    static WarnFn fn = warnWithBox;
    return fn;
}

LanguagePopup::LanguagePopup(bool start)
    : KitDialog(popupplace::FixedRect(358), GetLang(983), nullptr, 0), startSequence(start) {
    const KitRect c = clientRect;
    Add(new KitTextBox(KitRect(toShort(c.left + 4), toShort(c.top + 20), toShort(c.right - 4), toShort(c.top + 70)), 0,
                       0x441, const_cast<char*>(GetLangText(976)), 1000),
        0);
    list = new KitVertList(KitRect(toShort(c.left + 30), toShort(c.top + 80), toShort(c.right - 30), toShort(c.bottom - 40)),
                           0, 2);
    QdLangInfo info{};
    choiceCount = Qd_GetLangInfo(&info);
    // The count is brought into 0 to kLangInfoSlots because it bounds the reads of sortedOrder
    // below.
    if (choiceCount < 0)
        choiceCount = 0;
    if (choiceCount > kLangInfoSlots)
        choiceCount = kLangInfoSlots;
    choices = new KitRadioButton*[static_cast<size_t>(choiceCount > 0 ? choiceCount : 1)];
    const int current = Qd_GetLangNo();
    for (int i = 0; i < choiceCount; ++i) {
        // With sortedOrder[1] equal to 3, the second button shows the name in slot 3 but stands
        // for language 1.
        const int index = info.sortedOrder[i];
        // A slot number out of range gives a button without a name rather than no button, so the
        // later buttons keep their places and with them their language numbers.
        const char* name = index >= 0 && index < kLangInfoSlots ? info.displayName[index] : "";
        choices[i] = new KitRadioButton(KitRect(0, 0, toShort(c.right - c.left - 61), 23), name,
                                        static_cast<unsigned short>(FirstChoiceId + i), 0xA041);
        list->AddToEnd(choices[i], 0);
        if (i == current)
            choices[i]->SetSelected(1);
    }
    if (GetDebugInformationDisplayON())
        list->AddToEnd(new KitTextButton(KitRect(toShort(c.left + 200), toShort(c.top + 6), toShort(c.left + 297),
                                                 toShort(c.top + 40)),
                                         "Check", CheckId, 0x8080, 0xFFFF),
                       0);
    list->SetScrollMode(2);
    Add(list, 0);
    list->SetSelected(static_cast<short>(current));
    Add(new KitTextButton(popupplace::LeftButton(c), GetLangText(100), SetId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton(popupplace::RightButton(c), GetLangText(94), CancelId, 0x8080, 0xFFFF), 0);
}

// Frees the array of pointers only; the buttons themselves were handed to the list.
LanguagePopup::~LanguagePopup() { delete[] choices; }

unsigned short LanguagePopup::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(SetId): {
        QdLangInfo info{};
        const int n = Qd_GetLangInfo(&info);
        // The information is read afresh and may give another count than at opening; the second
        // limit keeps i inside the choices array.
        for (int i = 0; i < n && i < choiceCount; ++i) {
            if (!choices[i]->IsSelected())
                continue;
            const int index = info.sortedOrder[i];
            // The warning appears only for old data. Any answer but 1002 returns before the
            // language is set or saved, and KitDialog does not see the message, so the user can
            // choose again.
            if (index >= 0 && index < kLangInfoSlots && tooOld(info.version[index]) && Warn()() != 1002)
                return 0;
            if (Qd_SetLangNo(i) != 0) {
                // A failed change is reported, but the steps after the loop still run: the system
                // data is saved, the notice is sent and KitDialog gets the message.
                ErrWin(23, 0);
                break;
            }
        }
        SaveSystemDataToFlash(2);
        if (startSequence)
            popupplace::SendStartSequenceNotice(this);
        return KitDialog::Message(m);
    }
    case MsgClose:
    case SignalType(1000):
    case SignalType(1004):
    case SignalType(1005):
        // The start sequence is told of the popup's end here too, so it does not depend on a
        // choice having been made.
        if (startSequence)
            popupplace::SendStartSequenceNotice(this);
        return KitDialog::Message(m);
    case MsgCheck: {
        // The rectangle includes its right and bottom edges, so the full screen ends at size - 1.
        auto* viewer = new LangCheck(KitRect(0, 0, toShort(KIT_VIRTUAL_XSIZE - 1), toShort(KIT_VIRTUAL_YSIZE - 1)));
        if (KitPresentationManager* pm = Presentation())
            pm->Add(viewer, 1);
        viewer->Execute();
        return 0;
    }
    default:
        return KitDialog::Message(m);
    }
}
