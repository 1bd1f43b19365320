// The shell's modal message boxes, one static call per kind: text, title,
// the kind's icon and buttons, and a minimum width. Each box is centred over
// the main window and kept on top while the window setting "AlwaysOnTop" is
// set. The result is the standard-button code of the button that closed it
// (OK 0x400, Cancel 0x400000, Yes 0x4000, No 0x10000).
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

class QuandrelMessageBox : public QWidget {
    Q_OBJECT
public:
    // Every notice of the shell is at least this wide.
    static constexpr int kWidth = 290;

    explicit QuandrelMessageBox(QWidget* parent = nullptr);

    static int information(const QString& text, const QString& title, int width);
    static int question(const QString& text, const QString& title, int width); // Yes, No
    static int warning(const QString& text, const QString& title, int width);
    // A warning whose OK reads okText (a box in another language than the
    // installed translator's).
    static int warning(const QString& text, const QString& title, int width, const QString& okText);
    static int attention(const QString& text, const QString& title, int width); // OK, Cancel
    static int critical(const QString& text, const QString& title, int width);

    // The step the five share: text, title, the width as a spacer in a new
    // last row of the box's grid, then the modal run. The window that had
    // the keyboard (or the main window) gets it back when the box closes:
    // with no window manager nothing else gives it back.
    static int exec(QMessageBox& box, const QString& text, const QString& title, int width);

    // The program's title for the shell's notices, in the chosen language.
    static QString ProgramTitle();
    // The window setting "AlwaysOnTop" (read-only, default 0).
    static bool AlwaysOnTop();
};
