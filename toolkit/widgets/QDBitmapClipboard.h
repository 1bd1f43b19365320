// The clipboard item of a picture, and the stored form of every item's
// picture, which the clipboard in core/ reaches through core/CoreHooks.h.
#pragma once

#include "core/QDClipboard.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/widgets/QDBitmap.h"

class QDBitmapClipboard : public QDClipboard {
public:
    QDBitmapClipboard() = default;
    // A copy of the area of source.
    QDBitmapClipboard(QDBitmap& source, KitRect& area);
    // A copy of the whole of source.
    explicit QDBitmapClipboard(QDBitmap& source);

    bool FormatIsAvailable(int format) override;
    void AsFormat(void* target, int format) override;
    void CaptureBitmap(QDBitmap& source, KitRect& area);

    QDBitmap bitmap;
};
