/*
 * Places buttons relative to the dialog's client area, which must already have its size.
 */
#include "apps/storage/StorageDialogButtons.h"

#include "system/Messages.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitTextButton.h"

KitTextButton* AddBottomButton(KitDialog* d, short x, int message, unsigned short id, unsigned short style) {
    const KitRect& c = d->clientRect;
    const short top = (short)(c.bottom - 40);
    // Rectangle edges are inclusive: x = 5 spans 5 to 102, 98 pixels.
    auto* b = new KitTextButton(KitRect(x, top, (short)(x + 97), (short)(top + 34)), GetLangText(message), id, style,
                                0xFFFF);
    d->Add(b, 0);
    return b;
}

void AddOkCancelButtons(KitDialog* d) {
    AddBottomButton(d, (short)(d->clientRect.left + 5), 93, 1002);
    AddBottomButton(d, (short)(d->clientRect.right - 100), 94, 1003);
}
