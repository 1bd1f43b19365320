/*
 * The constructor turns the stored power-off and backlight times into list positions, and Message
 * turns the positions back into times when Set is clicked. Times are counted in half seconds, so
 * 1200 is 10 minutes. The two mappings must stay exact inverses, in the same order as the message
 * arrays, or a setting would change merely by being confirmed.
 */
#include "apps/system/dialogs/PowerPropertyPopup.h"

#include "apps/system/dialogs/PopupPlacement.h"
#include "core/storage/SystemServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

KitComboBox* comboOf(const KitRect& r, unsigned short id, const unsigned short* texts, int count) {
    auto* box = new KitComboBox(r, id, 2);
    // Item ids start at 1, but the selection calls elsewhere in this popup use positions starting
    // at 0.
    for (int i = 0; i < count; ++i)
        box->AddToEnd(new KitComboBoxItemPrompt(KitRect(r.left, r.top, r.right, static_cast<short>(r.top + 23)),
                                                GetLangText(texts[i]), static_cast<unsigned short>(i + 1), 0xA041),
                      0);
    box->SetScrollMode(2);
    return box;
}

} // namespace

PowerPropertyPopup::PowerPropertyPopup(short, short) : QDDialog(3, 0, GetLang(982), nullptr, 0, KeypadBehind) {
    const KitRect c = clientRect;
    auto sh = [](int v) { return static_cast<short>(v); };
    Add(new KitPrompt(sh(c.left + 4), sh(c.top + 14), GetLangText(966), 0, 0x4041, KitTextThing::GetBoldFont()), 0);
    // The order fixes the meaning: position 0 is 1200 and position 1 is 7200. Message 2347 also
    // stands for 1200 in the backlight list, at position 3.
    static const unsigned short powerTexts[2] = {2347, 970};
    powerOff = comboOf(KitRect(sh(c.left + 110), sh(c.top + 40), sh(c.right - 10), sh(c.top + 124)), PowerOffId,
                       powerTexts, 2);
    Add(powerOff, 0);
    powerOff->SetSelected(static_cast<short>(Bevt_Get_APOTime() == 7200 ? 1 : 0));
    Add(new KitTextBox(KitRect(sh(c.left + 4), sh(c.top + 70), sh(c.right - 4), sh(c.top + 140)), 0, 0x441,
                       const_cast<char*>(GetLangText(996)), 1000),
        0);
    Add(new KitPrompt(sh(c.left + 4), sh(c.top + 144), GetLangText(2698), 0, 0x4041, KitTextThing::GetBoldFont()), 0);
    static const unsigned short lightTexts[4] = {2701, 2702, 2703, 2347};
    backlight = comboOf(KitRect(sh(c.left + 110), sh(c.top + 170), sh(c.right - 10), sh(c.top + 302)), BacklightId,
                        lightTexts, 4);
    Add(backlight, 0);
    const int duration = Bevt_Get_BackLightDurationTime();
    // Position 0 is 60, the 30-second choice. A stored 360 selects position 2, which Message
    // writes back as 360.
    backlight->SetSelected(static_cast<short>(duration == 120 ? 1 : duration == 360 ? 2 : duration == 1200 ? 3 : 0));
    Add(new KitTextButton(popupplace::LeftButton(c), GetLangText(100), SetId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton(popupplace::RightButton(c), GetLangText(94), CancelId, 0x8080, 0xFFFF), 0);
}

unsigned short PowerPropertyPopup::Message(const KitMessage& m) {
    // Both values are stored before the base class handles the click. Any other signal, Cancel
    // included, goes straight on and changes nothing.
    if (m.type == SignalType(SetId)) {
        Bevt_Set_APOTime(powerOff && powerOff->GetSelectedIndex() == 1 ? 7200 : 1200);
        const short light = backlight ? backlight->GetSelectedIndex() : 0;
        // A missing list counts as position 0 and so stores 60.
        Bevt_Set_BackLightDurationTime(light == 1 ? 120 : light == 2 ? 360 : light == 3 ? 1200 : 60);
    }
    return QDDialog::Message(m);
}
