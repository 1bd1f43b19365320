// The widgets of the home-folder dialog, laid out in code: an explanation,
// the folder path with its Browse button, and OK and Cancel.
#pragma once

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class Ui_QuandrelHomeFolderDialog {
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGroupBox* groupBox_ = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* textBrowser_ = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* _labelFolderPath = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* plainTextEdit_ = nullptr;
    QPushButton* pushButton_ = nullptr;
    QDialogButtonBox* buttonBox_ = nullptr;

    // Builds the widgets into dialog, connects the buttons and the slots
    // named after them, and sets the form's own texts.
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
