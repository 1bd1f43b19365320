// The Reset chain of the System application: the choice (ResetPopup), the
// warning with what goes (InitWarningPopup), the popup that shows the work
// running and does it on its first focus (InitializingPopup) and the end
// (FinishResetPopup); the full initialization's end and the two
// memory-management popups of the same family.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitRadioButton;

class ResetPopup : public QDDialog {
public:
    enum : unsigned short { VariablesId = 200, EZettelId = 201, StorageId = 202, AllId = 203 };
    // x and y are not used; *cleared is set when main memory was cleared.
    ResetPopup(int x, int y, bool* cleared);
    unsigned short Message(const KitMessage& m) override;

    KitRadioButton* radios[4] = {};
    bool* cleared;
};

class InitWarningPopup : public QDDialog {
public:
    explicit InitWarningPopup(int kind);
    void Draw() override;
};

class InitializingPopup : public QDDialog {
public:
    explicit InitializingPopup(int mode);
    unsigned short Message(const KitMessage& m) override;
    // The mode's work, once.
    void DoWork();

    int mode;
    bool pending = true;
};

// Adds the working popup to the presentation manager, lets it work while
// it holds the focus and takes it down again.
void RunInitializingPopup(int mode);

class FinishResetPopup : public QDDialog {
public:
    explicit FinishResetPopup(int titleMessage);
};

class FinishInitializePopup : public QDDialog {
public:
    explicit FinishInitializePopup(int mode);
    void Draw() override;
};

class MemoryManagementPopup : public QDDialog {
public:
    MemoryManagementPopup();
};

class MemoryManagementProgreeBar : public QDDialog {
public:
    MemoryManagementProgreeBar();
};
