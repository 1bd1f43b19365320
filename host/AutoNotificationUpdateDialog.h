// The dialog that says a newer version exists: a link to the update page
// and a box that turns the start-up check off.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class AutoNotificationUpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoNotificationUpdateDialog(QWidget* parent = nullptr);
    ~AutoNotificationUpdateDialog() override;

    bool isChecked() const;
    void setChecked(bool checked);

    // The form: its widgets, named as the tests and styles find them.
    struct Form {
        QLabel* label1 = nullptr;
        QLabel* label2 = nullptr;
        QLabel* label3 = nullptr;
        QLabel* label4 = nullptr;
        QCheckBox* checkBox = nullptr;
        QPushButton* pushButton = nullptr;
        void setupUi(QDialog* dialog);
    };

private:
    Form* form;
};
