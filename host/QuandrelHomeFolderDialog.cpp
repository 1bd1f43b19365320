#include "host/QuandrelHomeFolderDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "host/QuandrelHomeFolderDialogForm.h"
#include "host/StringResource.h"

QuandrelHomeFolderDialog::QuandrelHomeFolderDialog(QString path, QWidget* parent)
    : QDialog(parent), ui(new Ui_QuandrelHomeFolderDialog), cursorPosition(0) {
    ui->setupUi(this);
    connect(ui->pushButton_, &QPushButton::clicked, this, &QuandrelHomeFolderDialog::on_browse);
    SetPlainTextEditText(path);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    cursorPosition = path.length();

    const StringResource strings;
    ui->buttonBox_->button(QDialogButtonBox::Ok)->setText(strings.getMessage(135));
    ui->buttonBox_->button(QDialogButtonBox::Cancel)->setText(strings.getMessage(136));
    ui->textBrowser_->setText(strings.getMessage(149));
    ui->_labelFolderPath->setText(strings.getMessage(140));
    ui->pushButton_->setText(strings.getMessage(137) + "...");

    connect(ui->plainTextEdit_, &QLineEdit::textEdited, this, &QuandrelHomeFolderDialog::onEdited);
    connect(ui->plainTextEdit_, &QLineEdit::cursorPositionChanged, this, &QuandrelHomeFolderDialog::onPosChanged);
}

QuandrelHomeFolderDialog::~QuandrelHomeFolderDialog() { delete ui; }

QString QuandrelHomeFolderDialog::GetPlainTextEditText() const { return ui->plainTextEdit_->text(); }

void QuandrelHomeFolderDialog::SetPlainTextEditText(QString path) {
    folderPath = path;
    ui->plainTextEdit_->clear();
    ui->plainTextEdit_->setText(path);
}

void QuandrelHomeFolderDialog::on_browse() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("QuandrelHomeFolderDialog", "Browse for home folder"),
        ui->plainTextEdit_->text(), QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty())
        SetPlainTextEditText(chosen);
}

void QuandrelHomeFolderDialog::on_buttonBox__accepted() {
    const QString path = ui->plainTextEdit_->text();
    // A folder that cannot be made is found inaccessible by the caller.
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
}

void QuandrelHomeFolderDialog::onEdited() {
    ui->plainTextEdit_->setText(folderPath);
    ui->plainTextEdit_->setCursorPosition(cursorPosition);
}

void QuandrelHomeFolderDialog::onPosChanged(int oldPosition) { cursorPosition = oldPosition; }

void QuandrelHomeFolderDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize now = size();
    setMinimumSize(now);
    setMaximumSize(now);
}
