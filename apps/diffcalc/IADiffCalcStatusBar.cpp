/*
 * Shows the angle unit and the real or complex mode, and on a tap steps the mode, announces the
 * change and redraws the bar.
 */
#include "apps/diffcalc/IADiffCalcStatusBar.h"

#include "apps/diffcalc/IADiffCalcModules.h"
#include "cas/kernel/Modes.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDWindowServices.h"

IADiffCalcStatusBar::IADiffCalcStatusBar() {
    AddTextField(50, FieldAngle, "");
    AddTextField(52, FieldResult, "");
}

void IADiffCalcStatusBar::UpdateStatus() {
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    // Flag 0 picks text 67, flag 2 picks 1526, and any other value falls to 68.
    SetAngleField(GetLangText(angle == 0 ? 67 : angle == 2 ? 1526 : 68));
    SetResultField(GetLangText(GetGSETUP_FLAG(GSETUP_COMPLEX) == 1 ? 76 : 75));
}

unsigned short IADiffCalcStatusBar::Message(const KitMessage& m) {
    if (m.type == SignalType(FieldAngle)) {
        // Degrees, grads, radians, round again; the stored angles follow.
        const int a = alg_get_angle_mode();
        // The mode runs 0, 2, 1 and back to 0; a value outside 0 to 2 is left alone.
        if (a >= 0 && a <= 2)
            alg_set_angle_mode(a == 0 ? 2 : a == 1 ? 0 : 1);
        alg_update_system_angles_from_mode();
    } else if (m.type == SignalType(FieldResult)) {
        const int r = alg_get_result_mode();
        // Swaps 1 and 2 and leaves any other mode unchanged.
        if (r == 1 || r == 2)
            alg_set_result_mode(r == 1 ? 2 : 1);
    } else {
        return KitButtonStatusBar::Message(m);
    }
    PushSysChangedMessage(1911);
    UpdateStatus();
    RedrawNow(this);
    return 0;
}
