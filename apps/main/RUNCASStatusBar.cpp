/*
 * Shows the CAS modes as text fields on a status bar and turns a field's message into a change of
 * the matching mode. Message recognises the field, switchMode changes the kernel mode, and
 * afterSwitch announces the change, rewrites the texts and redraws. The texts are read from the
 * kernel modes and the setup flag at each update, so the bars hold no copy that could go stale.
 */
#include "apps/main/RUNCASStatusBar.h"

#include "cas/kernel/Modes.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Each id both names a text field and, through SignalType, identifies the message that field
// sends.
enum : unsigned short { FieldAlgebra = 2, FieldCalculation = 3, FieldResult = 4, FieldAngle = 5 };

const char* algebraText() { return GetLang(GetGSETUP_FLAG(GSETUP_ASSISTANT) ? 74 : 73); }
const char* calculationText() { return GetLang(alg_get_calc_mode() == 0 ? 69 : 70); }
const char* resultText() { return GetLang(alg_get_result_mode() == 1 ? 76 : 75); }
const char* angleText() {
    const int a = alg_get_angle_mode();
    return GetLang(a == 0 ? 67 : a == 2 ? 1526 : 68);
}

// A template because bars of different classes share it. The texts stay empty until UpdateStatus
// fills them.
template <class Bar>
void addFields(Bar* bar, bool withAlgebraField) {
    if (withAlgebraField) bar->AddTextField(66, FieldAlgebra, "");
    bar->AddTextField(96, FieldCalculation, "");
    bar->AddTextField(48, FieldResult, "");
    bar->AddTextField(44, FieldAngle, "");
}

void redraw(KitThing* bar) {
    KitScreen* scr = KitThing::Screen();
    if (!scr || !bar->IsVisible()) return;
    scr->Invalidate(bar->fullRect);
    scr->BeginDraw(bar);
    bar->Draw();
    scr->EndDraw();
}

// The four mode texts; the assistant has no calculation mode and keeps the
// CAS exact.
void showModes(KitStatusBar* bar) {
    bar->SetTextField(FieldAngle, angleText());
    bar->SetTextField(FieldResult, resultText());
    bar->SetTextField(FieldAlgebra, algebraText());
    // Updating the display also writes a mode here: with the assistant on, a calculation mode just
    // switched from 0 to 1 is back at 0 once afterSwitch has run UpdateStatus.
    if (GetGSETUP_FLAG(GSETUP_ASSISTANT)) {
        bar->SetTextField(FieldCalculation, "");
        alg_set_calc_mode(0);
    } else {
        bar->SetTextField(FieldCalculation, calculationText());
    }
}

} // namespace

RUNCASButtonStatusBar::RUNCASButtonStatusBar() : RUNCASButtonStatusBar(true) {}

RUNCASButtonStatusBar::RUNCASButtonStatusBar(bool withAlgebraField) { addFields(this, withAlgebraField); }

void RUNCASButtonStatusBar::UpdateStatus() { showModes(this); }

// True means the message belonged to one of these three fields, even if the mode held an
// unexpected value and was left alone.
bool RUNCASButtonStatusBar::switchMode(unsigned short type) {
    if (type == SignalType(FieldCalculation)) {
        const int c = alg_get_calc_mode();
        if (c == 0 || c == 1) alg_set_calc_mode(1 - c);
        return true;
    }
    if (type == SignalType(FieldResult)) {
        const int r = alg_get_result_mode();
        // 3 - r swaps the two values: 1 gives 2, 2 gives 1.
        if (r == 1 || r == 2) alg_set_result_mode(3 - r);
        return true;
    }
    if (type == SignalType(FieldAngle)) {
        // Deg -> Gra -> Rad -> Deg.
        const int a = alg_get_angle_mode();
        if (a >= 0 && a <= 2) alg_set_angle_mode(a == 0 ? 2 : a == 1 ? 0 : 1);
        return true;
    }
    return false;
}

void RUNCASButtonStatusBar::afterSwitch() {
    PushSysChangedMessage(1911);
    UpdateStatus();
    redraw(this);
}

unsigned short RUNCASButtonStatusBar::Message(const KitMessage& m) {
    if (m.type == SignalType(FieldAlgebra)) {
        const int assistant = GetGSETUP_FLAG(GSETUP_ASSISTANT);
        // Under the base-N lock the message is consumed with nothing changed.
        if (baseNLock) return 0;
        if (assistant) {
            SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        } else {
            // Only turning the assistant on asks first; any answer but 1002 writes back the old 0.
            const bool yes = ConfirmationWindow(GetLang(234), GetLang(161)) == 1002;
            SetGSETUP_FLAG(GSETUP_ASSISTANT, yes ? 1 : assistant);
        }
        afterSwitch();
        return 0;
    }
    if (switchMode(m.type)) {
        // The system angles must follow the new mode before afterSwitch announces it.
        if (m.type == SignalType(FieldAngle)) alg_update_system_angles_from_mode();
        afterSwitch();
        return 0;
    }
    return KitButtonStatusBar::Message(m);
}

SequenceRUNCASButtonStatusBar::SequenceRUNCASButtonStatusBar() : RUNCASButtonStatusBar(false) {}

// Unlike showModes, this leaves the calculation mode untouched and redraws by itself.
void SequenceRUNCASButtonStatusBar::UpdateStatus() {
    SetTextField(FieldAngle, angleText());
    SetTextField(FieldResult, resultText());
    SetTextField(FieldCalculation, calculationText());
    redraw(this);
}

unsigned short SequenceRUNCASButtonStatusBar::Message(const KitMessage& m) {
    // This bar has no algebra field, so the assistant flag is not switched here.
    if (m.type == SignalType(FieldAlgebra)) return KitButtonStatusBar::Message(m);
    if (!switchMode(m.type)) return KitButtonStatusBar::Message(m);
    // An angle change shows only when it rescaled the stored angles.
    if (m.type != SignalType(FieldAngle) || alg_update_system_angles_from_mode() == 1) afterSwitch();
    return 0;
}

RUNCASStatusBar::RUNCASStatusBar() { addFields(this, true); }

void RUNCASStatusBar::UpdateStatus() { showModes(this); }
