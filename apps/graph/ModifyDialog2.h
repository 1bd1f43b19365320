// The step of constant editing ("Modify"): one number field over the
// instructions. OK stores the step, made positive, in E4 28.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class ModifyDialog2 : public InputDialogFields {
public:
    ModifyDialog2();
    unsigned short Message(const KitMessage& m) override;

    obcd step{};

protected:
    int CheckAndWrite() override;
};
