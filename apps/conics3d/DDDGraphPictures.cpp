// Pictures of the 3D graph window: the drawn picture stored as a picture
// variable and read back into the window, and the sketch text placed on it.
#include <cstring>

#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph-app/GraphBitmapWindow.h"
#include "apps/graph-app/StoreDialog.h"
#include "apps/graph/GraphDraw.h"
#include "apps/system/CMNPUPInputType1.h"
#include "core/storage/MCSStore.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/QDBitmap.h"

int (*gDDDSketchTextDialog)(char* buffer, int maxLength) = nullptr;

int DDDGraphWindow::StorePicture(const char* folder, const char* name) {
    KitBitmap* layer = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    if (!layer || !layer->data)
        return 4;
    // Picture variables hold one bit a pixel, which is what the reader
    // reads back: the drawn picture is converted (anything not white is
    // ink), so the variable is sized for the whole picture and no 16-bit
    // pixel data is ever copied into it.
    QDBitmap picture(static_cast<short>(layer->width), static_cast<short>(layer->height));
    if (!picture.bitmap || !picture.bitmap->data) {
        ErrWin(4, 0);
        return 4;
    }
    const int rowBytes = (layer->width + 7) / 8;
    auto* bits = static_cast<unsigned char*>(picture.bitmap->data);
    const auto* pixels = static_cast<const unsigned char*>(layer->data);
    for (int y = 0; y < layer->height; ++y)
        for (int x = 0; x < layer->width; ++x) {
            const size_t i = 2 * (static_cast<size_t>(y) * layer->width + x);
            if ((pixels[i] | pixels[i + 1] << 8) != 0xFFFF)
                bits[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x & 7));
        }
    const bool stored = picture.MCSWrite(name, folder);
    if (!stored) {
        ErrWin(4, 0);
        return 4;
    }
    return 0;
}

int DDDGraphWindow::RecallPicture(const char* folder, const char* name) {
    KitBitmap* layer = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    if (!layer || !ReadIntoBitmap(bitmapWindow, layer, name, folder, 4))
        return 1;
    bitmapWindow->Draw();
    return 0;
}

void DDDGraphWindow::PictureCommand(bool store) {
    unsigned char folder[9] = {}, name[9] = {};
    if (RunStoreDialog(GetLang(store ? 89 : 87), folder, name, MCS_TYPE_PICTURE, store ? 0 : 1, false) != 1002)
        return;
    if (store)
        StorePicture(reinterpret_cast<char*>(folder), reinterpret_cast<char*>(name));
    else
        RecallPicture(reinterpret_cast<char*>(folder), reinterpret_cast<char*>(name));
}

bool DDDGraphWindow::AskSketchText() {
    char buffer[204] = {};
    int answer = 0;
    if (gDDDSketchTextDialog) {
        answer = gDDDSketchTextDialog(buffer, 100);
    } else {
        auto* dialog = new CMNPUPInputType1(GetLang(893), nullptr, buffer, 100, QDDialog::KeypadBehind);
        answer = dialog->ExecuteFlush(true, false);
        delete dialog;
    }
    buffer[sizeof buffer - 1] = 0;
    if (answer != 1002 || !buffer[0])
        return false;
    sketchText = buffer;
    return true;
}
