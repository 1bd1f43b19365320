/*
 * Offers the two imaginary-unit symbols as radio buttons and applies the choice to the kept
 * setting on Set. The setting is forced to 0 while the popup is open, so each way out has to leave
 * it right: Set writes the selected button's value, and cancelling or closing puts back the 1 if
 * there was one.
 */
#include "apps/system/dialogs/ImaginaryCharPopup.h"

#include "apps/shared/PersonalSettings.h"
#include "apps/system/dialogs/PopupParts.h"
#include "system/Messages.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitSignal.h"

ImaginaryCharPopup::ImaginaryCharPopup() : QDDialog(1, 0, GetLangText(2129), nullptr, 0, KeypadBehind) {
    const KitRect& c = clientRect;
    popup::AddText(this,
                   KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                           static_cast<short>(c.right - 4), static_cast<short>(c.top + 70)),
                   GetLangText(2130));
    auto* list = new KitVertList(KitRect(static_cast<short>(c.left + 30), static_cast<short>(c.top + 80),
                                         static_cast<short>(c.right - 30), static_cast<short>(c.bottom - 80)),
                                 0, 2);
    radios = new KitRadioButton*[2];
    radios[0] = new KitRadioButton(KitRect(0, 0, 100, 30), "\xEE\x01", FirstId, 0xA041);
    radios[1] = new KitRadioButton(KitRect(0, 30, 100, 60), "\xEE\xAF", SecondId, 0xA041);
    list->AddToEnd(radios[0], 0);
    list->AddToEnd(radios[1], 0);
    Add(list, 0);
    // The popup shows the choice as i while it is open.
    if (GetImaginaryCharInfo() != 0) {
        // The first button's label is 0xEE01, which shows as the second symbol while the setting
        // is 1; without this switch the first choice would not look like i.
        SetImaginaryCharInfo(0);
        switched = true;
        radios[1]->SetSelected(1);
    } else {
        radios[0]->SetSelected(1);
    }
    popup::AddButton(this, popup::Place::Left, 100, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

ImaginaryCharPopup::~ImaginaryCharPopup() {
    // The buttons go with the list; the array is ours.
    delete[] radios;
}

unsigned short ImaginaryCharPopup::Message(const KitMessage& m) {
    if (m.type == MsgClose || m.type == SignalType(1003)) {
        // Only a setting that was 1 needs restoring; one that was 0 has not been touched.
        if (switched) SetImaginaryCharInfo(1);
    } else if (m.type == SignalType(1002)) {
        // The buttons alone decide here, whatever the setting was at opening: first selected gives
        // 0, otherwise 1.
        SetImaginaryCharInfo(radios[0]->IsSelected() ? 0 : 1);
    }
    return KitDialog::Message(m);
}
