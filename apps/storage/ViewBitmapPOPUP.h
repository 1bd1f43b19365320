// A popup that shows a picture under a title, centred, with one OK.
#pragma once

#include "mathedit/windows/QDDialog.h"

struct KitBitmap;

class ViewBitmapPOPUP : public QDDialog {
public:
    // The picture stays the caller's and must outlive the popup.
    ViewBitmapPOPUP(const char* title, const KitBitmap* picture);
    void Draw() override;
    // The keypad is neither shown nor hidden over the picture.
    unsigned short ExecuteDispatch(KitMessage& m) override;

    const KitBitmap* picture;
};
