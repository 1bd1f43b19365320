// The language test dialog: a list of the five message-table languages and
// a Set button that switches the table directly. Nothing in the system
// opens it; it stays for trying the translated texts on the screen.
#pragma once

#include "toolkit/kit/KitDialog.h"

class KitVertList;

class dbLanguagePopup : public KitDialog {
public:
    static constexpr unsigned short SetId = 1002;
    static constexpr unsigned short EscId = 1003;

    explicit dbLanguagePopup(KitThing* owner);
    unsigned short Message(const KitMessage& m) override;

    KitVertList* list = nullptr;
};
