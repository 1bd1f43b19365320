#include "host/QuandrelMessageBox.h"

#include "host/QuandrelTypedSettings.h"

namespace {
QMessageBox::StandardButton showShellBox(QMessageBox::Icon icon, const QString& text,
                                         const QString& title, int width) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setStyleSheet(QString("QLabel { min-width: %1px; }").arg(width > 0 ? width : 0));
    if (QuandrelSettingsInt("WindowSettings2", "App", "AlwaysOnTop", 0, true) == 1)
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
}

QMessageBox::StandardButton QuandrelMessageBox::warning(const QString& text, const QString& title,
                                                        int width) {
    return showShellBox(QMessageBox::Warning, text, title, width);
}

QMessageBox::StandardButton QuandrelMessageBox::information(const QString& text,
                                                            const QString& title, int width) {
    return showShellBox(QMessageBox::Information, text, title, width);
}
