/*
 * Shows the angle unit, the result mode and the convergence criterion, and turns a tap on either
 * of the first two into a mode change. Message changes the system setting, announces it and
 * rereads the set-up through UpdateStatus, so the fields follow the real settings rather than a
 * copy kept here.
 */
#include "apps/addins/numsolve/NumericSolverStatusBar.h"

#include "cas/kernel/Modes.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDWindowServices.h"

NumericSolverStatusBar::NumericSolverStatusBar() {
    AddTextField(50, FieldAngle, "");
    AddTextField(52, FieldResult, "");
    AddTextField(100, FieldCriterion, "");
}

const char* NumericSolverStatusBar::FieldText(unsigned short field) {
    KitPrompt* p = GetPrompt(field);
    return p && p->GetText() ? p->GetText() : "";
}

void NumericSolverStatusBar::UpdateStatus(const obcd* criterion) {
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetTextField(FieldAngle, GetLangText(angle == 0 ? 67 : angle == 2 ? 1526 : 68));
    SetTextField(FieldResult, GetLangText(GetGSETUP_FLAG(GSETUP_COMPLEX) == 1 ? 76 : 75));
    if (criterion) {
        char text[QD_TEXT_SIZE] = {};
        // A local copy, because the formatter takes a pointer it may write through and the
        // caller's criterion is const.
        obcd c = *criterion;
        QD_Norm_OBC(&c, text, 2, sizeof text);
        SetTextField(FieldCriterion, text);
    }
}

unsigned short NumericSolverStatusBar::Message(const KitMessage& m) {
    if (m.type == SignalType(FieldAngle)) {
        // Degrees, then grads, then radians; the stored angles follow.
        const int a = GetGSETUP_FLAG(GSETUP_ANGLE);
        // The cycle runs 0, 2, 1 and back to 0; a value outside this range is left alone.
        if (a >= 0 && a <= 2) {
            alg_set_angle_mode(a == 0 ? 2 : a == 1 ? 0 : 1);
            alg_update_system_angles_from_mode();
        }
    } else if (m.type == SignalType(FieldResult)) {
        const int r = GetGSETUP_FLAG(GSETUP_COMPLEX);
        if (r == 1 || r == 2)
            alg_set_result_mode(r == 1 ? 2 : 1);
    } else {
        return KitButtonStatusBar::Message(m);
    }
    PushSysChangedMessage(1911);
    // Without an argument the criterion field keeps its text, as this class does not store the
    // number.
    UpdateStatus();
    if (KitScreen* scr = Screen(); scr && IsVisible()) {
        scr->Invalidate(fullRect);
        scr->BeginDraw(this);
        Draw();
        scr->EndDraw();
    }
    return 0;
}
