// The room a window's contents may take on its screen: the screen's free
// area (task bars left out) less the window's frame. The zooms offered
// and the sizes a zoom gives are held to it; windows are placed in it.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWindow;

QSize ScreenFreeArea(const QWindow* window);

// The free area of the screen that holds window's top-left corner (the
// first screen when none does), less the window's frame: where its
// contents may lie, in the coordinates of its position.
QRect ScreenFreeRect(const QWindow* window);

// A screen of this size stands in for the real one (the headless platform
// has one screen of a fixed size); an empty size brings the real one back.
void SetScreenFreeAreaStandIn(QSize size);

// Each screen's whole and free rectangles, in the same order; the stand-in,
// when set, is the only screen, free up to its edges.
void ScreenAreas(QList<QRect>* screens, QList<QRect>* free);
