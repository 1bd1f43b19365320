/*
 * A dialog with one OK button draws a borrowed picture over its own background. Draw opens the
 * screen's bracket, lets QDDialog paint first and then places the picture, so the picture ends up
 * on top. ExecuteDispatch keeps two message types from reaching the base class.
 */
#include "apps/storage/ViewBitmapPOPUP.h"

#include "core/KitBitmap.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"

ViewBitmapPOPUP::ViewBitmapPOPUP(const char* title, const KitBitmap* shown)
    : QDDialog(3, 0, title, nullptr, 0, KeypadLeave), picture(shown) {
    const KitRect& c = clientRect;
    const short left = static_cast<short>(c.left + c.Width() / 2 - 48);
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(left, top, static_cast<short>(left + 97), static_cast<short>(top + 34)),
                          GetLangText(93), 1002, 0x8080, 0xFFFF),
        0);
}

void ViewBitmapPOPUP::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The picture goes into the same drawing bracket as the dialog: once the
    // bracket closes, its invalid area is spent and nothing more is drawn.
    scr->BeginDraw(this);
    QDDialog::Draw();
    if (picture && picture->data) {
        const KitRect& c = clientRect;
        const short x = static_cast<short>(c.left + (c.Width() - picture->width) / 2);
        // The 44 sets aside the button's strip, whose top is 40 above the bottom. A client height
        // of 244 and a picture height of 100 give an offset of 50.
        const short y = static_cast<short>(c.top + (c.Height() - 44 - picture->height) / 2);
        // A picture larger than the space gives a negative offset, so it is pinned to the client
        // area's left or top edge instead.
        scr->Bitmap(this, KitPoint(x > c.left ? x : c.left, y > c.top ? y : c.top), picture, 0, 0);
    }
    scr->EndDraw();
}

unsigned short ViewBitmapPOPUP::ExecuteDispatch(KitMessage& m) {
    if (m.type == 46 || m.type == 872) return 0;
    return QDDialog::ExecuteDispatch(m);
}
