// Pictures of the 3D graph window: the drawn picture stored as a picture
// variable and read back into the window, and the sketch text placed on it.
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/KitBitmap.h"
#include "core/storage/MCSStore.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/QDBitmap.h"

int (*gDDDSketchTextDialog)(char* buffer, int maxLength) = nullptr;

int DDDGraphWindow::StorePicture(const char* folder, const char* name) {
    KitBitmap* layer = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    if (!layer || !layer->data)
        return 4;
    // The picture keeps the drawn colours: the variable holds the layer's
    // 16-bit pixels (its own transparent colour with them), which the
    // picture reader draws back as they are.
    KitBitmap view = *layer;
    view.flags = KitBitmap::NotOwned;
    QDBitmap picture(&view);
    const bool stored = picture.MCSWrite(name, folder);
    picture.ReleaseBitmap();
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
