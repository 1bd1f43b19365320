#include "apps/ezettel/eZetStatusBar.h"

#include "cas/kernel/Modes.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"

eZetStatusBar::eZetStatusBar() {
    // Main's fields are rebuilt with the lock mark in front.
    while (first) Delete(first, 0);
    lastField = nullptr;
    AddTextField(10, FieldLock, " ");
    AddTextField(kAlgebraWidth, FieldAlgebra, "");
    AddTextField(96, FieldCalculation, "");
    AddTextField(48, FieldResult, "");
    AddTextField(44, FieldAngle, "");
    // Field 2 widens over field 3 in assistant mode: it lies in front.
    if (KitPrompt* algebra = GetPrompt(FieldAlgebra)) Add(algebra, 0);
}

void eZetStatusBar::UpdateeZetStatus(bool on) {
    locked = on;
    UpdateStatus();
}

void eZetStatusBar::UpdateStatus() {
    KitDrawBracket bracket(this);
    // The lock mark of the calculator's character set.
    SetTextField(FieldLock, locked ? "\xEE\x7B" : " ");
    KitPrompt* algebra = GetPrompt(FieldAlgebra);
    KitPrompt* calculation = GetPrompt(FieldCalculation);
    if (algebra && calculation) {
        const short left = algebra->fullRect.left;
        const short width = alg_is_algebra_mode_MCS() ? kAlgebraWidth : kAssistantWidth;
        algebra->Resize(KitRect(left, algebra->fullRect.top, static_cast<short>(left + width - 1), algebra->fullRect.bottom));
        calculation->Resize(KitRect(static_cast<short>(left + width + 3), calculation->fullRect.top,
                                    static_cast<short>(left + kCalculationEnd), calculation->fullRect.bottom));
    }
    RUNCASButtonStatusBar::UpdateStatus();
    if (KitScreen* scr = Screen(); scr && IsVisible()) {
        scr->Invalidate(clientRect);
        Draw();
    }
}

unsigned short eZetStatusBar::Message(const KitMessage& m) {
    // A tap on the lock mark changes nothing.
    if (m.type == SignalType(FieldLock)) return 0;
    return RUNCASButtonStatusBar::Message(m);
}
