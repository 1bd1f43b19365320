// A light framed widget with the input hooks and the focus behaviour of a
// window: the base of the drawing windows of the math and graph layers.
#pragma once

#include "toolkit/kit/KitThing.h"

// The bevelled background of product controls: a white rectangle framed
// 0x8410 with three light rows along its top and a grey left column.
void DrawProductBk(KitThing* thing, const KitRect& r);

class QDFrameWindow : public KitThing {
public:
    enum : unsigned char { TypeFrameWindow = 150 };

    QDFrameWindow(const KitRect& rect, unsigned short style);
    explicit QDFrameWindow(unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* child, int draw) override;
    void Resize(KitRect r) override;

    virtual void DrawFrame(int fill);
    virtual void OnLButtonDown(const KitPoint& p);
    virtual void OnLButtonUp(const KitPoint& p);
    virtual void OnPointerMove(const KitPoint& p);
    virtual void OnChar(const KitMessage& m);

    // The bevelled background of product controls.
    void DrawBk(const KitRect& r);
    void MoveFocusToFirstClientChild();

    // Nonzero: the plain frame starts 3 rows lower.
    int frameOffset = 0;
};
