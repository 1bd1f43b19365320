// The CSV format dialog: the separator (comma or semicolon) and the decimal
// mark (period or comma) of the CSV files, preselected from and stored into
// the format record of CSVModule. A comma for both is refused (error 157)
// and the dialog stays open.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitComboBox;

class CSVFormatDialog : public QDDialog {
public:
    static constexpr unsigned short kSeparatorBoxId = 3001;
    static constexpr unsigned short kMarkBoxId = 3002;

    CSVFormatDialog();
    unsigned short Message(const KitMessage& m) override;

    KitComboBox* SeparatorBox() const { return separatorBox; }
    KitComboBox* MarkBox() const { return markBox; }

private:
    KitComboBox* separatorBox = nullptr;
    KitComboBox* markBox = nullptr;
};
