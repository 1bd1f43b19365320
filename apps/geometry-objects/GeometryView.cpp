#include "apps/geometry-objects/GeometryView.h"

#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SCWorldWindow.h"

void GeometryView::DrawGraphNoAdornments(SCWorldWindow& w) {
    if (!objects) return;
    for (gobject* o : objects->live()) o->draw(&w);
    for (gobject* o : objects->live()) o->draw_highlights(&w);
}
