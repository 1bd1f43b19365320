// The dialog in which the user chooses the home folder: the folder is shown
// in a path field that only the Browse chooser can change (typed or pasted
// text is put back at once), and OK creates a folder that does not exist yet.
#pragma once

#include <QDialog>
#include <QString>

class QResizeEvent;
class Ui_QuandrelHomeFolderDialog;

class QuandrelHomeFolderDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuandrelHomeFolderDialog(QString path, QWidget* parent = nullptr);
    ~QuandrelHomeFolderDialog() override;

    // The chosen folder.
    QString GetPlainTextEditText() const;
    void SetPlainTextEditText(QString path);

    // Opens the directory chooser; a chosen folder replaces the path.
    void on_browse();

public slots:
    void on_buttonBox__accepted();
    void onEdited();
    void onPosChanged(int oldPosition);

protected:
    // Fixes the size once the dialog has one: it cannot be resized.
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui_QuandrelHomeFolderDialog* ui;
    QString folderPath;
    int cursorPosition;
};
