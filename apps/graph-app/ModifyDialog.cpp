/*
 * Edits two blocks of settings, each a name followed by three values, plus the choice between
 * automatic and manual. The constructor fills the rows from the stored settings, and Message
 * routes the OK button and the fields' signals. The member values holds the current numbers: they
 * refill a field left empty and stand in for it on OK. CheckAndWrite stores the settings only
 * after its checks have passed.
 */
#include "apps/graph-app/ModifyDialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ModifySettings.h"
#include "apps/shared/MCSNameCheck.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kAutoId = 2500;
constexpr unsigned short kManualId = 2501;
constexpr unsigned short kFirstFieldId = 3000;

std::string TextOf(LineEdit* f) { return f && f->GetText() ? f->GetText() : ""; }

} // namespace

ModifyDialog::ModifyDialog() : InputDialogFields(1, 0, GetLangText(749), IsSideway() ? KeypadBehind : 8) {
    ReadModifyReals(values);
    const KitRect c = clientRect;
    // OK answers 1020: the graph window tells it from the other dialogs.
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), kOkModify, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), kCancel, 0x8080, 0xFFFF),
        0);
    short right = 0;
    AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 6), GetLangText(751), &right);
    autoButton = new KitRadioButton(static_cast<short>(right + 5), c.top, GetLangText(114), kAutoId, 0x8000);
    Add(autoButton, 0);
    manualButton = new KitRadioButton(static_cast<short>(autoButton->fullRect.right + 5), c.top, GetLangText(134),
                                      kManualId, 0x8000);
    Add(manualButton, 0);
    (IsModifyAuto() ? autoButton : manualButton)->SetSelected(1);

    // The rows start below the radio buttons, whose height therefore moves the whole block down.
    const short frameTop = static_cast<short>(autoButton->fullRect.bottom + 2);
    static const int kLabels[kRows] = {752, 717, 715, 802, 752, 717, 715, 802};
    short widest = 0;
    for (int row = 0; row < kRows; ++row) {
        short r = 0;
        AddLabel(static_cast<short>(c.left + (IsNameRow(row) ? 3 : 11)), static_cast<short>(frameTop + 4 + 21 * row),
                 GetLangText(kLabels[row]), &r);
        // Measured over all rows first, because the second loop places markers and fields to the
        // right of the longest label.
        widest = std::max(widest, r);
    }
    for (int row = 0; row < kRows; ++row) {
        const short y = static_cast<short>(frameTop + 21 * row);
        short markerRight = 0;
        if (IsNameRow(row))
            AddLabel(widest, static_cast<short>(y + 5), row == 0 ? "\xEE\x88\xEE\x86 :" : "\xEE\x85\xEE\x87 :",
                     &markerRight);
        else
            AddLabel(static_cast<short>(widest + 27), static_cast<short>(y + 5), ":", &markerRight);
        char text[64] = {};
        if (IsNameRow(row))
            std::strncpy(text, ReadModifyName(row == 0 ? 0 : 1).c_str(), 8);
        else
            InputDialogValueText(values[ValueSlot(row)], text, sizeof text);
        // Row 0 ends at frameTop + 21 and row 1 starts at frameTop + 20, so the borders of
        // neighbouring fields overlap. The field id is kFirstFieldId plus the row, which Message
        // reverses.
        LineEdit* f = AddField(KitRect(markerRight, static_cast<short>(y - 1), static_cast<short>(c.right - 3),
                                       static_cast<short>(y + 21)),
                               text, static_cast<unsigned short>(kFirstFieldId + row), IsNameRow(row) ? 8 : 1365, 1,
                               0x2101);
        // Bit 2 lets the field send signal 2, on which Message calls RestoreEmptyField.
        f->signalMask = static_cast<unsigned short>(f->signalMask | (1u << 2));
        if (row == 0)
            SetDefaultFocus(f);
    }
}

// Refills one empty field per call, the lowest on the dialog: a name from its stored setting, a
// number from values. It does nothing when every field has text.
void ModifyDialog::RestoreEmptyField() {
    for (int row = kRows - 1; row >= 0; --row) {
        LineEdit* f = Field(row);
        if (!f || f->Length() > 0)
            continue;
        // The zeroed buffer ends the string even when strncpy copies a full 8 bytes without a
        // terminator.
        char text[64] = {};
        if (IsNameRow(row))
            std::strncpy(text, ReadModifyName(row == 0 ? 0 : 1).c_str(), 8);
        else
            InputDialogValueText(values[ValueSlot(row)], text, sizeof text);
        f->DataSetBackup(text);
        if (Screen())
            Screen()->Invalidate(f->fullRect);
        f->Draw();
        return;
    }
}

unsigned short ModifyDialog::Message(const KitMessage& m) {
    // Only a positive result passes the message on to QDDialog; after 0 or -1 it is swallowed here
    // and the user can correct the input.
    if (m.type == SignalType(kOkModify)) {
        const int ok = CheckAndWrite();
        if (ok > 0)
            return QDDialog::Message(m);
        if (ok == 0)
            actionKeys.ResetKeyPushedStatus();
        return 0;
    }
    if (m.type >= 128) {
        // A signal type is 128 + 16 * id + signal number: 48130 gives id 3000 and signal 2, hence
        // row 0.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        const unsigned short n = static_cast<unsigned short>(m.type & 15);
        const int row = id - kFirstFieldId;
        if (row >= 0 && row < kRows) {
            if (n == 2) {
                RestoreEmptyField();
                return 0;
            }
            // An invalid name keeps the focus in its row. An empty one may be left here, though
            // CheckAndWrite refuses it on OK.
            if (n == 13 && IsNameRow(row)) {
                LineEdit* f = Field(row);
                if (f->Length() > 0 && MCSNameCheck(TextOf(f).c_str()) != 0) {
                    FocusField(row);
                    return 0;
                }
                FocusField(row + 1 < kRows ? row + 1 : kRows);
                return 0;
            }
        }
    }
    return InputDialogFields::Message(m);
}


int ModifyDialog::CheckAndWrite() {
    // Results are gathered in a copy, so a row that fails later leaves the stored settings as they
    // were. Going upwards, the lowest faulty row is reported first.
    obcd checked[6];
    std::copy(std::begin(values), std::end(values), checked);
    for (int row = kRows - 1; row >= 0; --row) {
        LineEdit* f = Field(row);
        if (IsNameRow(row)) {
            if (f->Length() == 0 || MCSNameCheck(TextOf(f).c_str()) != 0) {
                FocusField(row);
                return 0;
            }
            continue;
        }
        // An empty number is no error: its slot keeps what was copied from values.
        if (f->Length() == 0)
            continue;
        obcd v{};
        if (EvaluateField(row, v, true))
            return 0;
        checked[ValueSlot(row)] = v;
    }
    // The two names must differ; otherwise error 38 is shown and the focus goes to the first name.
    if (TextOf(Field(0)) == TextOf(Field(4))) {
        ErrWin(38, 0);
        FocusField(0);
        return -1;
    }
    SetModifyAuto(autoButton->IsSelected() ? 1 : 0);
    // Steps are stored without their sign: -2 becomes 0 - (-2) = 2.
    for (int s : {kModifyStep1, kModifyStep2})
        if (graphbcd::IsNegative(checked[s]))
            checked[s] = graphbcd::Sub(graphbcd::Num(0), checked[s]);
    std::copy(std::begin(checked), std::end(checked), values);
    for (int i = 0; i < kModifyRealCount; ++i)
        WriteModifyReal(i, values[i]);
    WriteModifyName(1, TextOf(Field(4)).c_str());
    WriteModifyName(0, TextOf(Field(0)).c_str());
    return 1;
}

// Keeps an accepted number as the row's new fallback: after 5 was committed, clearing the field
// brings back 5, not the number first loaded. Names have no slot in values and are skipped.
void ModifyDialog::Committed(int row, const obcd& value) {
    if (!IsNameRow(row))
        values[ValueSlot(row)] = value;
}
