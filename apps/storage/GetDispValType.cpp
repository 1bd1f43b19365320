/*
 * Offers the variable types in a drop-down list and writes the picked code straight into the
 * caller's byte. The constructor fills the list from one table, giving each item its code, and
 * presets the byte; Message then overwrites it on each choice signal.
 */
#include "apps/storage/GetDispValType.h"

#include "apps/storage/VariableDispList.h"
#include "apps/storage/StorageDialogButtons.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {
// The offered filters in their order; code 10 (pictures) is not offered.
const struct {
    const char* text;
    unsigned char code;
} kOffered[] = {{"ALL", DispTypeAll},   {"EXPR", DispTypeExpr}, {"LIST", DispTypeList}, {"MAT", DispTypeMat},
                {"FUNC", DispTypeFunc}, {"PRGM", DispTypePrgm}, {"GEO", DispTypeGeo},   {"TEXT", DispTypeText},
                {"STR", DispTypeStr},   {"GMEM", DispTypeGMem}, {"EXE", DispTypeExe},   {"MEM", DispTypeMem}};
} // namespace

GetDispValType::GetDispValType(unsigned char* out) : QDDialog(1, 1, GetLangText(179), nullptr, 0, KeypadLeave), result(out) {
    const KitRect& c = clientRect;
    AddOkCancelButtons(this);
    auto* combo = new KitComboBox(KitRect((short)(c.left + 7), (short)(c.top + 20), (short)(c.left + 303), (short)(c.top + 199)),
                                  IdList, 2);
    combo->SetScrollMode(2);
    for (const auto& o : kOffered)
        combo->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), o.text, o.code,
                                                  41025),
                        0);
    Add(combo, 0);
    combo->SetSelected(static_cast<short>(0));
    // Only the address is kept, so the byte must outlive the dialog. Presetting it matches the
    // entry selected above.
    if (result) *result = DispTypeAll;
}

unsigned short GetDispValType::Message(const KitMessage& m) {
    if (m.type == MsgChosen) {
        // Data outside the offered codes, the picture code included, leaves the byte unchanged,
        // but the signal still counts as handled.
        if (result && m.data >= DispTypeAll && m.data <= DispTypeMem && m.data != DispTypePict)
            *result = static_cast<unsigned char>(m.data);
        return 0;
    }
    return QDDialog::Message(m);
}
