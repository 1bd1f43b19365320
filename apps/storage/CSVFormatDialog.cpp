/*
 * Lays out two combo boxes of two entries each and translates between entry positions and format
 * characters. The constructor asks a CSVModule for the stored pair and preselects the matching
 * entries; on the OK signal, Message turns the selected positions back into characters and hands
 * them to CSVModule::SetFormat. Position is the only link between the two steps, so the order of
 * entries given in the constructor must agree with the comparisons in Message.
 */
#include "apps/storage/CSVFormatDialog.h"

#include "apps/storage/CSVModule.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kCsvFormatOk = 1002;
constexpr unsigned short kCsvFormatCancel = 1003;
constexpr unsigned short kCsvFormatOkClicked = SignalType(kCsvFormatOk, 8);

// The first message becomes index 0 and the second index 1, the positions Message tests. The item
// ids run from 1, so they are not the selection index.
KitComboBox* csvFormatBox(const KitRect& r, unsigned short id, int first, int second, bool secondChosen) {
    auto* box = new KitComboBox(r, id, 2);
    unsigned short item = 1;
    for (int message : {first, second})
        box->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, static_cast<short>(r.Width() - 2),
                                                        KitComboBoxItemPrompt::Height - 1),
                                                GetLangText(message), item++, 0xA041),
                      0);
    box->SetSelected(static_cast<short>(secondChosen ? 1 : 0));
    return box;
}

} // namespace

CSVFormatDialog::CSVFormatDialog() : QDDialog(1, 1, GetLangText(2820), nullptr, 4, KeypadBehind) {
    const CSVModule format; // reads the record, made when missing
    const KitRect& c = clientRect;
    const short left = static_cast<short>(c.left + 10), right = static_cast<short>(c.right - 10);
    short top = static_cast<short>(c.top + 9);
    Add(new KitPrompt(left, top, GetLangText(2821), 0, 0x4041, nullptr), 0);
    top = static_cast<short>(top + 20);
    const short boxHeight = static_cast<short>(KitComboBoxItemPrompt::Height + 6);
    const short buttonTop = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), buttonTop, static_cast<short>(c.left + 103),
                                  static_cast<short>(buttonTop + 35)),
                          GetLangText(93), kCsvFormatOk, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), buttonTop, static_cast<short>(c.right - 2),
                                  static_cast<short>(buttonTop + 35)),
                          GetLangText(94), kCsvFormatCancel, 0x8080, 0xFFFF),
        0);
    const short markTop = static_cast<short>(top + boxHeight + 10);
    Add(new KitPrompt(left, markTop, GetLangText(2822), 0, 0x4041, nullptr), 0);
    // The boxes last, the lower first, so that an open list covers what
    // lies below it.
    markBox = csvFormatBox(KitRect(left, static_cast<short>(markTop + 20), right, static_cast<short>(buttonTop - 4)),
                           kMarkBoxId, 2825, 2823, format.DecimalMark() == ',');
    Add(markBox, 0);
    separatorBox = csvFormatBox(KitRect(left, top, right, static_cast<short>(buttonTop - 4)), kSeparatorBoxId, 2823,
                                2824, format.Separator() == ';');
    Add(separatorBox, 0);
}

unsigned short CSVFormatDialog::Message(const KitMessage& m) {
    if (m.type == kCsvFormatOkClicked) {
        const char separator = separatorBox->GetSelectedIndex() == 1 ? ';' : ',';
        const char mark = markBox->GetSelectedIndex() == 1 ? ',' : '.';
        // The comma is the one character in both lists, so this is the only pair that can clash.
        if (separator == ',' && mark == ',') {
            ErrWin(157, 0);
            return 0;
        }
        // The pair has already passed the clash test, so a false here means the record could not
        // be written. Returning 0 keeps the message from the base class.
        if (!CSVModule::SetFormat(separator, mark)) {
            ErrWin(4, 0);
            return 0;
        }
    }
    return QDDialog::Message(m);
}
