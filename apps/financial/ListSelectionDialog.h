// The dialog in which the cash-flow page chooses the list variable to
// import: the drop-down of every list variable and a note that only the
// first 80 entries are taken. The list the caller's strings name (the one
// taken last) is offered first; OK hands the chosen list's folder and name
// to the caller's strings; Cancel leaves them as they were.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class QDListSelection;

class ListSelectionDialog : public QDDialog {
public:
    static constexpr unsigned short kId = 1060, kList = 3410, kOk = 1002, kCancel = 1003;

    ListSelectionDialog(QDString& folder, QDString& name);
    ~ListSelectionDialog() override;

    unsigned short Message(const KitMessage& m) override;
    QDListSelection* Selection() const { return selection; }

private:
    QDString& folder;
    QDString& name;
    QDListSelection* selection = nullptr;
    char* note = nullptr;
};
