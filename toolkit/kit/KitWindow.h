// The container widget: a thing with a frame drawn by its border style and
// its own viewport list. Scroll bars, moving and the modal run come with
// the windows' own unit of work; this holds what the root window needs.
#pragma once

#include "toolkit/kit/KitThing.h"

class KitWindow : public KitThing {
public:
    KitWindow(const KitRect& r, unsigned short style);
    explicit KitWindow(unsigned short style);

    void Draw() override;
    virtual unsigned short ExecuteFlush(bool flush, bool destroyAfter);
    virtual unsigned short Execute();
    virtual void DrawFrame(int fill);

    void* vScroll = nullptr;
    void* hScroll = nullptr;
    int executing = 0;
    int moveFrameShown = 0;
    unsigned char scrollMode = 0;
    unsigned char moveMode = 0;
    KitPoint moveStart;
    KitPoint moveCurrent;

private:
    void InitWindow();
};
