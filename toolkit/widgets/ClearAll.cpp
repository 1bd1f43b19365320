#include "toolkit/widgets/ClearAll.h"

#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

unsigned short ClearAll() {
    KitMessageWindow box(GetLang(48), nullptr, GetLang(161), 0x422, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}
