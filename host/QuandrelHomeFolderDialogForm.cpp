#include "host/QuandrelHomeFolderDialogForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_QuandrelHomeFolderDialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromUtf8("QuandrelHomeFolderDialog"));
    dialog->setEnabled(true);
    dialog->resize(348, 250);
    dialog->setContextMenuPolicy(Qt::NoContextMenu);
    dialog->setAutoFillBackground(true);

    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QString::fromUtf8("verticalLayout_2"));
    groupBox_ = new QGroupBox(dialog);
    groupBox_->setObjectName(QString::fromUtf8("groupBox_"));
    QSizePolicy groupPolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    groupPolicy.setHorizontalStretch(0);
    groupPolicy.setVerticalStretch(0);
    groupBox_->setSizePolicy(groupPolicy);

    verticalLayout = new QVBoxLayout(groupBox_);
    verticalLayout->setSpacing(4);
    verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
    textBrowser_ = new QLabel(groupBox_);
    textBrowser_->setObjectName(QString::fromUtf8("textBrowser_"));
    textBrowser_->setWordWrap(true);
    textBrowser_->setIndent(4);
    verticalLayout->addWidget(textBrowser_);
    verticalSpacer = new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    verticalLayout->addItem(verticalSpacer);
    _labelFolderPath = new QLabel(groupBox_);
    _labelFolderPath->setObjectName(QString::fromUtf8("_labelFolderPath"));
    verticalLayout->addWidget(_labelFolderPath);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
    plainTextEdit_ = new QLineEdit(groupBox_);
    plainTextEdit_->setObjectName(QString::fromUtf8("plainTextEdit_"));
    plainTextEdit_->setAutoFillBackground(true);
    plainTextEdit_->setStyleSheet(QString::fromUtf8("background-color: transparent "));
    horizontalLayout->addWidget(plainTextEdit_);
    pushButton_ = new QPushButton(groupBox_);
    pushButton_->setObjectName(QString::fromUtf8("pushButton_"));
    horizontalLayout->addWidget(pushButton_);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout_2->addWidget(groupBox_);

    buttonBox_ = new QDialogButtonBox(dialog);
    buttonBox_->setObjectName(QString::fromUtf8("buttonBox_"));
    buttonBox_->setLayoutDirection(Qt::LeftToRight);
    buttonBox_->setOrientation(Qt::Horizontal);
    buttonBox_->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    buttonBox_->setCenterButtons(true);
    verticalLayout_2->addWidget(buttonBox_);

    retranslateUi(dialog);
    QObject::connect(buttonBox_, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox_, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_QuandrelHomeFolderDialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("QuandrelHomeFolderDialog", "Home Folder"));
    groupBox_->setTitle(QCoreApplication::translate("QuandrelHomeFolderDialog", "Choose your home folder"));
    textBrowser_->setText(QCoreApplication::translate("QuandrelHomeFolderDialog", "Welcome"));
    _labelFolderPath->setText(QCoreApplication::translate("QuandrelHomeFolderDialog", "Folder path"));
    pushButton_->setText(QCoreApplication::translate("QuandrelHomeFolderDialog", "Browse..."));
}
