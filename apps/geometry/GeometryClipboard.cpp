/*
 * Offers a list of geometry objects to the clipboard as the list itself, as text or as math input.
 * For the last two, a selection is built from the list on each request, and that selection does
 * the conversion. Other formats are left to the base class.
 */
#include "apps/geometry/GeometryClipboard.h"

#include <memory>

#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "mathedit/CLinearMathObject.h"

namespace {

// The selection the listed objects make (the caller's), or null.
GeometrySelection* SelectionOf(gob_list* list) {
    // Callers must be ready for null, which is the result when there is no list.
    if (!list) return nullptr;
    GeometryObjectSelector selector(list, GeometryObjectSelector::kEverything);
    return selector.get_current_selection();
}

} // namespace

GeometryClipboard::GeometryClipboard(GeometryDocument* s, gob_list* l, bool owns) : source(s), list(l), ownsList(owns) {}

GeometryClipboard::~GeometryClipboard() {
    // A list that is only borrowed stays with its owner and must outlive this item.
    if (ownsList) delete list;
}

bool GeometryClipboard::FormatIsAvailable(int format) {
    if (format == FormatText || format == FormatMathInput || format == kFormatGeometry) return true;
    return QDClipboard::FormatIsAvailable(format);
}

void GeometryClipboard::AsFormat(void* target, int format) {
    if (format == kFormatGeometry) {
        // The receiver gets the pointers and not copies, so it must not delete the list.
        if (auto* contents = static_cast<Contents*>(target)) {
            contents->source = source;
            contents->list = list;
        }
        return;
    }
    QDClipboard::AsFormat(target, format);
}

bool GeometryClipboard::AsString(QDString& out) {
    // A counted selection: the handle frees it.
    PGeometrySelection selection(SelectionOf(list));
    // False leaves the caller's string untouched.
    if (!selection.Get()) return false;
    out = selection->DefaultString();
    return true;
}

void GeometryClipboard::AsMathInput(CLinearMathObject& math) {
    PGeometrySelection selection(SelectionOf(list));
    if (selection.Get()) selection->AsMathInput(math);
}
