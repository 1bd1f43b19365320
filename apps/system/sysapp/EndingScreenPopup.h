// The ending-screen popup: shows the picture chosen for the moment the
// power goes off (the built-in one on the desktop), lets the user pick a
// picture file and preview either. Storing the choice needs the calculator.
#pragma once

#include <string>

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitComboBox;

class EndingScreenPopup : public QDDialog {
public:
    enum : unsigned short { ComboId = 100, ViewId = 150 };
    EndingScreenPopup();
    unsigned short Message(const KitMessage& m) override;
    // The combo's three items for the current choice.
    void FillCombo();
    // The picture file as the second item shows it.
    std::string ChosenPath() const;

    KitComboBox* combo = nullptr;
    QDString fileName;
    QDString folder;
};
