#include "host/ScreenFreeArea.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace {
// Empty means that the real screens are used.
QSize gStandIn;
}

QSize ScreenFreeArea(const QWindow* window) {
    // Without a window there is no frame to subtract, and the primary screen is measured.
    const QMargins frame = window ? window->frameMargins() : QMargins();
    QSize free = gStandIn;
    if (free.isEmpty()) {
        QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen) return QSize();
        free = screen->availableGeometry().size();
    }
    return QSize(free.width() - frame.left() - frame.right(), free.height() - frame.top() - frame.bottom());
}

void SetScreenFreeAreaStandIn(QSize size) { gStandIn = size; }

void ScreenAreas(QList<QRect>* screens, QList<QRect>* free) {
    if (!gStandIn.isEmpty()) {
        *screens = {QRect(QPoint(0, 0), gStandIn)};
        *free = *screens;
        return;
    }
    for (QScreen* s : QGuiApplication::screens()) {
        screens->append(s->geometry());
        free->append(s->availableGeometry());
    }
}

QRect ScreenFreeRect(const QWindow* window) {
    QList<QRect> screens;
    QList<QRect> free;
    ScreenAreas(&screens, &free);
    if (free.isEmpty()) return QRect();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    // position() excludes the frame, so the margins are taken off to get the frame's own corner.
    const QPoint corner = window ? window->position() - QPoint(frame.left(), frame.top()) : QPoint();
    QRect area = free.front();
    for (int i = 0; i < screens.size() && i < free.size(); ++i)
        if (screens[i].contains(corner)) {
            area = free[i];
            break;
        }
    return area.marginsRemoved(frame);
}
