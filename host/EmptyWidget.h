// An invisible 1 x 1 parent for the shell's dialogs: placed at the centre of
// the main window (or of the first screen's free area when there is none),
// so a dialog parented to it opens centred there, and kept on top when asked.
// It is never shown.
#pragma once

#include <QRect>
#include <QWidget>

class EmptyWidget : public QWidget {
    Q_OBJECT
public:
    EmptyWidget(bool onTop, Qt::WindowFlags flags, QWidget* parent);

    // The rectangle whose centre it takes: the first top-level window named
    // "mainwindow" when its rectangle is valid, else the first screen's
    // available area.
    static QRect CentringArea();
};
