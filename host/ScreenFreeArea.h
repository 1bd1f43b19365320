// The room a window's contents may take on its screen: the screen's free
// area (task bars left out) less the window's frame. The zooms offered
// and the sizes a zoom gives are held to it.
#pragma once

#include <QSize>

class QWindow;

QSize ScreenFreeArea(const QWindow* window);

// A screen of this size stands in for the real one (the headless platform
// has one screen of a fixed size); an empty size brings the real one back.
void SetScreenFreeAreaStandIn(QSize size);
