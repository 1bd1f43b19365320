/*
 * Builds a dialog with one number field, fills it with the stored step and writes the accepted
 * step back. Leaving the field evaluates its text into the member step, and CheckAndWrite
 * evaluates it once more before storing. That member carries the value between the two, so an
 * empty field keeps the step accepted last.
 */
#include "apps/graph/ModifyDialog2.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ModifySettings.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

ModifyDialog2::ModifyDialog2() : InputDialogFields(1, 0, GetLangText(753), 8) {
    const short c = static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2);
    short d = 0;
    if (IsSideway()) {
        Resize(KitRect(static_cast<short>(c + 5), 0, static_cast<short>(c + 308), 132));
    } else {
        d = static_cast<short>((KIT_VIRTUAL_YSIZE - 528) / 2);
        auto* help = new KitTextBox(KitRect(static_cast<short>(c + 8), static_cast<short>(d + 52),
                                            static_cast<short>(c + 308), static_cast<short>(d + 196)),
                                    0, 0x441, nullptr, 1000);
        help->DataSet(GetLangText(2813));
        Add(help, 0);
        // The label and field are placed from d, so this moves them below the help box: the box
        // ends 196 under the old d, the field starts at 155 + 46 = 201.
        d = static_cast<short>(d + 155);
    }
    InitClient();
    obcd values[kModifyRealCount];
    ReadModifyReals(values);
    step = values[kModifyStep1];
    char text[64];
    InputDialogValueText(step, text, sizeof text);
    AddLabel(static_cast<short>(c + 10), static_cast<short>(d + 52), GetLangText(802));
    LineEdit* f = AddField(KitRect(static_cast<short>(c + 82), static_cast<short>(d + 46), static_cast<short>(c + 298),
                                   static_cast<short>(d + 71)),
                           text, 3000, 1365, 1, 0x102);
    SetDefaultFocus(f);
    AddOkCancel();
}

unsigned short ModifyDialog2::Message(const KitMessage& m) {
    // EXE keeps the step with its sign until OK and leaves the field.
    if (m.type == SignalType(3000, 13)) {
        LineEdit* f = Field(0);
        if (f && f->Length() > 0) {
            // A nonzero answer from EvaluateField ends the handling here, so step keeps its old
            // value and the focus is not moved on.
            obcd v{};
            if (EvaluateField(0, v, true))
                return 0;
            step = v;
            ShowValue(0, step);
            if (Screen())
                Screen()->Invalidate(fullRect);
            Draw();
        }
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
        return 0;
    }
    return InputDialogFields::Message(m);
}

int ModifyDialog2::CheckAndWrite() {
    LineEdit* f = Field(0);
    if (f && f->Length() > 0) {
        obcd v{};
        if (EvaluateField(0, v, true))
            return 0;
        step = v;
    }
    // Runs for an empty field too, since step may still carry the sign Message left in it: -0.5 is
    // stored as 0 - (-0.5) = 0.5.
    if (graphbcd::IsNegative(step))
        step = graphbcd::Sub(graphbcd::Num(0), step);
    WriteModifyReal(kModifyStep1, step);
    return 1;
}
