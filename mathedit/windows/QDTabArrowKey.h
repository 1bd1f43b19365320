// The arrow key of an entry line: shown pressed while the pen holds it or
// while the content scrolls its way; held, it clicks at once, again after
// 18 ticks and then every 9.
#pragma once

#include "mathedit/keyboard/QDKey.h"

class QDTabArrowKey : public QDKey {
public:
    enum : unsigned short { RepeatTimer = 1, FirstDelay = 18, SlideDelay = 9, RepeatPeriod = 9 };

    QDTabArrowKey(const KitRect& rect, KitBitmap* bitmap, unsigned short id);
    ~QDTabArrowKey() override;

    unsigned short Message(const KitMessage& m) override;
    void RecordMouseMessage(const KitMessage& m) override { RecordUIMouseMessage(m, 0); }
    int IsStuckDown() override { return heldDown; }
    // Shows the key pressed (or not) while the content scrolls its way.
    void LatchDown(bool down);

    unsigned char heldDown = 0;
    unsigned char latched = 0;

private:
    void StartRepeat(int firstDelay);
    void StopRepeat();
};
