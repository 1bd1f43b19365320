/*
 * Places an invisible one-pixel widget at the midpoint of the rectangle that CentringArea picks,
 * which the constructor works out once.
 */
#include "host/EmptyWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

EmptyWidget::EmptyWidget(bool onTop, Qt::WindowFlags flags, QWidget* parent) : QWidget(parent) {
    setWindowOpacity(0.0);
    setWindowFlags(onTop ? flags | Qt::WindowStaysOnTopHint : flags);
    const QRect area = CentringArea();
    // QRect's right edge is inclusive, so an area from 0 to 1919 gives x = 959.
    setGeometry(QRect((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2, 1, 1));
}

QRect EmptyWidget::CentringArea() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->objectName() != QLatin1String("mainwindow"))
            continue;
        const QRect r = w->geometry();
        if (r.right() >= r.left() && r.bottom() >= r.top())
            return r;
        // A matching window with an invalid rectangle ends the search, and the screen is used
        // instead.
        break;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        screen = screens.first();
    return screen ? screen->availableGeometry() : QRect();
}
