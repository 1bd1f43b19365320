// A message box: a window with a title, a message and the standard buttons
// that its style asks for, run modally.
#pragma once

#include "toolkit/kit/KitWindow.h"

struct KitBitmap;

// 0: the error layout (title and message); 1: two sections (text2 above
// the message).
enum MessageWindowTypeEnum { MessageWindowPlain = 0, MessageWindowTwoSection = 1 };

class KitMessageWindow : public KitWindow {
public:
    KitMessageWindow(const char* title, const char* text2, const char* message, unsigned short style,
                     unsigned short id, KitBitmap* bitmap, unsigned short extra, MessageWindowTypeEnum kind);

    // Until the modal run of windows exists the box is not shown and the
    // answer is OK (1002).
    unsigned short Execute() override;

    const char* title;
    const char* text2;
    const char* message;
    KitBitmap* bitmap;
    unsigned short extra;
    MessageWindowTypeEnum kind;
};
