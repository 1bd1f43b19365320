// Lets the interactive document's bitmap strips open the bitmap editor
// add-in: the launcher is the one folder that sees both.
#include "apps/addins/bitmapedit/BitmapEditorModule.h"
#include "apps/ezettel/BitEditContainer.h"

namespace {

QDModuleWindow* OpenEmbeddedBitmapEditor(const KitRect& rect, QDMainFrame* frame, const char* folder,
                                         const char* name) {
    return new BitmapEditorModule(rect, frame, folder, name, false);
}

[[maybe_unused]] const bool bitEditHooksInstalled = [] {
    bitEditHooks().OpenEditor = &OpenEmbeddedBitmapEditor;
    return true;
}();

} // namespace
