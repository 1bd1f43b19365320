#include "host/QuandrelMessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QSpacerItem>
#include <QWindow>

#include "host/EmptyWidget.h"
#include "host/QuandrelTypedSettings.h"

namespace {
// The window whose keys the box takes: the one with the keyboard, else the
// shown main window.
QWindow* keyboardOwner() {
    if (QWindow* w = QGuiApplication::focusWindow())
        return w;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->objectName() == QLatin1String("mainwindow"))
            return w;
    return nullptr;
}

int showBox(QMessageBox::Icon icon, QMessageBox::StandardButtons buttons, const QString& text,
            const QString& title, int width, const QString& okText = QString()) {
    const bool onTop = QuandrelMessageBox::AlwaysOnTop();
    EmptyWidget parent(onTop, Qt::WindowFlags(), nullptr);
    QMessageBox box(&parent);
    if (onTop)
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    if (!okText.isEmpty())
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setText(okText);
    return QuandrelMessageBox::exec(box, text, title, width);
}
} // namespace

QuandrelMessageBox::QuandrelMessageBox(QWidget* parent) : QWidget(parent) {}

int QuandrelMessageBox::exec(QMessageBox& box, const QString& text, const QString& title, int width) {
    box.setText(text);
    box.setWindowTitle(title);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
    const QPointer<QWindow> keys = keyboardOwner();
    const int answer = box.exec();
    if (keys && keys->isVisible())
        keys->requestActivate();
    return answer;
}

int QuandrelMessageBox::information(const QString& text, const QString& title, int width) {
    return showBox(QMessageBox::Information, QMessageBox::Ok, text, title, width);
}

int QuandrelMessageBox::question(const QString& text, const QString& title, int width) {
    return showBox(QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, text, title, width);
}

int QuandrelMessageBox::warning(const QString& text, const QString& title, int width) {
    return showBox(QMessageBox::Warning, QMessageBox::Ok, text, title, width);
}

int QuandrelMessageBox::warning(const QString& text, const QString& title, int width, const QString& okText) {
    return showBox(QMessageBox::Warning, QMessageBox::Ok, text, title, width, okText);
}

int QuandrelMessageBox::attention(const QString& text, const QString& title, int width) {
    return showBox(QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, text, title, width);
}

int QuandrelMessageBox::critical(const QString& text, const QString& title, int width) {
    return showBox(QMessageBox::Critical, QMessageBox::Ok, text, title, width);
}

QString QuandrelMessageBox::ProgramTitle() {
    return QCoreApplication::translate("QObject", "Quandrel Manager Subscription for Quandrel II");
}

bool QuandrelMessageBox::AlwaysOnTop() {
    return QuandrelSettingsInt("WindowSettings2", "App", "AlwaysOnTop", 0, true) != 0;
}
