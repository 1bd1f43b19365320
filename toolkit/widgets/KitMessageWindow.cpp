#include "toolkit/widgets/KitMessageWindow.h"

KitMessageWindow::KitMessageWindow(const char* t, const char* t2, const char* m, unsigned short s, unsigned short i,
                                   KitBitmap* b, unsigned short e, MessageWindowTypeEnum k)
    : KitWindow(s), title(t), text2(t2), message(m), bitmap(b), extra(e), kind(k) {
    type = TypeMessageWindow;
    id = i;
}

unsigned short KitMessageWindow::Execute() { return 1002; }
