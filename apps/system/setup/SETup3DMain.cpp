/*
 * Moves the 3D settings between the set-up flags and the dialog's controls. The constructor builds
 * the controls, fills the background list and then loads the flags through SetDataComboBox;
 * WriteSettings applies the reverse mapping. ShowDefaults alters only the controls, so defaults
 * reach the flags only once WriteSettings runs. A change in the background list is handled in
 * Message, and other messages go on to SetupDialog.
 */
#include "apps/system/setup/SETup3DMain.h"

#include "apps/system/setup/SetupChosenData.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/kit/KitSignal.h"

namespace {

short d3(int v) { return static_cast<short>(v); }

// A negative index means nothing is selected; it is stored as entry 0.
short First0(KitComboBox* box) { return SelectedIndex(box) < 0 ? 0 : SelectedIndex(box); }

} // namespace

SETup3DMain::SETup3DMain() : SetupDialog(222, 2) {
    AddButtons(true);
    const KitRect c = clientRect;
    const short x = d3(c.left + 10), right = d3(c.right - 10), t = c.top;
    KitPrompt* coordLabel = AddLabel(this, x, d3(t + 4), 225);
    KitPrompt* axesLabel = AddLabel(this, x, d3(t + 54), 226);
    KitPrompt* labelsLabel = AddLabel(this, x, d3(t + 104), 227);
    KitPrompt* backgroundLabel = AddLabel(this, x, d3(t + 154), 277);
    controller = AddCheck(this, d3(c.left + 6), d3(t + 204), 273, ControllerId);
    // The lists are added from the bottom one up, so that an open list covers the controls below
    // it.
    background = AddCombo(this, backgroundLabel, x, right, 112, BackgroundId, {});
    labels = AddCombo(this, labelsLabel, x, right, 88, LabelsId, {141, 140});
    axes = AddCombo(this, axesLabel, x, right, 112, AxesId, {141, 115, 140});
    coord = AddCombo(this, coordLabel, x, right, 112, CoordId, {282, 283, 140});
    // The background list was created empty, so it has to be filled before SetDataComboBox selects
    // an entry in it.
    FillChosenDataList(background, 140, false, SetupPictRecord, 0, 20, 280);
    SetDataComboBox();
}

KitComboBox* SETup3DMain::Box(unsigned short id) const {
    for (KitComboBox* b : {coord, axes, labels, background})
        if (b->id == id)
            return b;
    // Only the four lists are searched, so ControllerId also ends here.
    return nullptr;
}

void SETup3DMain::SetDataComboBox() {
    SelectIndex(coord, GetGSETUP_FLAG(27));
    const int a = GetGSETUP_FLAG(28);
    // The list order differs from the flag values: flag 1 is entry 0, flag 2 is entry 1, and other
    // values show entry 2. WriteSettings must stay the exact inverse.
    SelectIndex(axes, a == 2 ? 1 : a == 1 ? 0 : 2);
    SelectIndex(labels, GetGSETUP_FLAG(29) == 1 ? 0 : 1);
    SelectIndex(background, GetGSETUP_FLAG(19));
    Check(controller, GetGSETUP_FLAG(23) != 0);
}

void SETup3DMain::WriteSettings() {
    SetGSETUP_FLAG(27, First0(coord));
    const short a = First0(axes);
    // Entry 2 is stored as 0, entry 1 as 2 and entry 0 as 1.
    SetGSETUP_FLAG(28, a == 2 ? 0 : a == 1 ? 2 : 1);
    SetGSETUP_FLAG(29, First0(labels) == 1 ? 0 : 1);
    SetGSETUP_FLAG(19, First0(background));
    SetGSETUP_FLAG(23, Checked(controller) ? 1 : 0);
}

void SETup3DMain::ShowDefaults() {
    SelectIndex(coord, 0);
    // These are list positions, not flag values: axes entry 2 and labels entry 1 are both written
    // back as flag 0.
    SelectIndex(axes, 2);
    SelectIndex(labels, 1);
    SelectIndex(background, 0);
    Check(controller, false);
}

unsigned short SETup3DMain::Message(const KitMessage& m) {
    if (m.type == SignalType(BackgroundId, 13)) {
        ChosenDataListChanged(background, 1, 140, false, SetupPictRecord, 0, 20, 19, 280);
        return 0;
    }
    return SetupDialog::Message(m);
}
