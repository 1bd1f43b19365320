/*
 * Builds the update notice in two passes: the form first creates the widgets and layouts with
 * placeholder texts, then the constructor puts the program's numbered messages in their place and
 * connects the button. The widgets are children of the dialog, while the form holds plain pointers
 * to them. The check box acts on nothing here; its state is just passed in and out.
 */
#include "host/AutoNotificationUpdateDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "host/StringResource.h"

void AutoNotificationUpdateDialog::Form::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("AutoNotificationUpdateDialog");
    dialog->resize(285, 199);
    auto* outer = new QVBoxLayout(dialog);
    outer->setObjectName("verticalLayout_2");
    const QMargins margins = outer->contentsMargins();
    // The top margin stays the style's own; the other three are fixed.
    outer->setContentsMargins(18, margins.top(), 12, 9);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Made without a parent; addLayout below hands it to the outer layout, which then owns it.
    auto* inner = new QVBoxLayout;
    inner->setObjectName("verticalLayout");
    inner->setSpacing(16);
    label1 = new QLabel(dialog);
    label1->setObjectName("label1");
    inner->addWidget(label1);
    label2 = new QLabel(dialog);
    label2->setObjectName("label2");
    inner->addWidget(label2);
    auto* linkRow = new QHBoxLayout;
    linkRow->setObjectName("horizontalLayout_2");
    label3 = new QLabel(dialog);
    label3->setObjectName("label3");
    label3->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    linkRow->addWidget(label3);
    label4 = new QLabel(dialog);
    label4->setObjectName("label4");
    linkRow->addWidget(label4);
    // Takes the spare width of the row, so that the link stays right beside label3.
    linkRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(linkRow);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    checkBox = new QCheckBox(dialog);
    checkBox->setObjectName("checkBox");
    inner->addWidget(checkBox);
    outer->addLayout(inner);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName("horizontalLayout");
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton = new QPushButton(dialog);
    pushButton->setObjectName("pushButton");
    buttonRow->addWidget(pushButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(buttonRow);

    dialog->setWindowTitle("Dialog");
    label1->setText("TextLabel");
    label2->setText("TextLabel");
    label3->setText("TextLabel");
    label4->setText("TextLabel");
    checkBox->setText("CheckBox");
    pushButton->setText("OK");
}

AutoNotificationUpdateDialog::AutoNotificationUpdateDialog(QWidget* parent)
    : QDialog(parent), form(new Form) {
    // Must come first: until it has run, the form's pointers are null.
    form->setupUi(this);
    const StringResource strings;
    setWindowTitle(strings.getMessage(141));
    form->label1->setText(strings.getMessage(142));
    form->label2->setText(strings.getMessage(200));
    form->label3->setText(strings.getMessage(201));
    form->label3->setOpenExternalLinks(true);
    form->label4->setTextFormat(Qt::RichText);
    // All three texts go in with one arg call, so a percent sign and digit inside a message is not
    // taken for a place marker.
    form->label4->setText(QString("<a href=\"%1\">%2</a>%3")
                              .arg(strings.getMessage(9002), strings.getMessage(8024), strings.getMessage(203)));
    // Without this a click would only emit linkActivated and open nothing.
    form->label4->setOpenExternalLinks(true);
    form->checkBox->setText(strings.getMessage(144));
    form->pushButton->setText(strings.getMessage(135));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    connect(form->pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The form is no QObject, so no parent deletes it; the widgets go later, with the QDialog base.
AutoNotificationUpdateDialog::~AutoNotificationUpdateDialog() { delete form; }

bool AutoNotificationUpdateDialog::isChecked() const { return form->checkBox->isChecked(); }

void AutoNotificationUpdateDialog::setChecked(bool checked) { form->checkBox->setChecked(checked); }
