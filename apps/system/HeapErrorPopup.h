// The memory-error popup: "ERROR!" with "Insufficient System Memory to
// Run" and an OK, centred on the screen. The main frame keeps one ready;
// the start-up screens show one with the start-sequence flag, which tells
// them when it closes. Tests may put their own run in place of the modal
// one.
#pragma once

#include "apps/system/dialogs/StartupPopups.h"
#include "toolkit/kit/KitDialog.h"

class HeapErrorPopup : public KitDialog {
public:
    explicit HeapErrorPopup(bool startSequence);
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    // Runs the popup through the installed run (modal unless replaced).
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;
    void ResetKeyPushedStatus() {}
    // The modal run itself.
    unsigned short RunModal(bool flush, bool destroyAfter);

    StartStepNotice notice;
    // The arguments of the run under way.
    bool runFlush = false;
    bool runDestroyAfter = false;
};

using HeapErrorPopupRun = int (*)(HeapErrorPopup* popup);
// Null restores the modal run. Answers the previous run.
HeapErrorPopupRun SetHeapErrorPopupRun(HeapErrorPopupRun run);
