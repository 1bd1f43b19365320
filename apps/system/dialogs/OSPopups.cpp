/*
 * Both popups leave placement and running to QDDialog and only choose a title message and two
 * buttons. The buttons are laid out from clientRect, which is usable here because the base
 * constructor has already run.
 */
#include "apps/system/dialogs/OSPopups.h"

#include "apps/system/dialogs/PopupPlacement.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTextButton.h"

// The right button's 1003 means the version request here, but Cancel in OSupdatePopup, so a caller
// must know which popup gave the answer.
MismatchOSPopup::MismatchOSPopup() : QDDialog(2, 0, GetLang(496), nullptr, 0, KeypadBehind) {
    Add(new KitTextButton(popupplace::LeftButton(clientRect), GetLangText(93), OkId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton(popupplace::RightButton(clientRect), GetLangText(106), VersionId, 0x8080, 0xFFFF), 0);
}

OSupdatePopup::OSupdatePopup() : QDDialog(0, 1, GetLang(950), nullptr, 0, KeypadBehind) {
    Add(new KitTextButton(popupplace::LeftButton(clientRect), GetLangText(93), OkId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton(popupplace::RightButton(clientRect), GetLangText(94), CancelId, 0x8080, 0xFFFF), 0);
}
