// The shell's modal message boxes: text, title and an OK button, at least a
// given width, kept on top while "Always on top" is set.
#pragma once

#include <QMessageBox>
#include <QString>

class QuandrelMessageBox {
public:
    static QMessageBox::StandardButton warning(const QString& text, const QString& title, int width);
    static QMessageBox::StandardButton information(const QString& text, const QString& title,
                                                   int width);
};
