// The product's notebook whose tab row is always four tabs wide, over the
// client's width, with no tab scroller.
#pragma once

#include "toolkit/widgets/KitNotebook.h"

class QDHNotebook : public KitNotebook {
public:
    QDHNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount, unsigned char tabExtraWidth);

    void DrawFrame(int fill) override;
    void CalculateTabPositions() override;
};
