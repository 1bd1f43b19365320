/*
 * Carries the value of one drawing object over a hot link in both directions. Outgoing,
 * GetLocalData wraps a copy of the object in a clipboard item. Incoming, GetRemoteObject has
 * ObjectFromClipboard turn the server's current item into a figure, which GetRemoteData copies
 * into the linked object before solving. LocalDataSameAsRemote makes the same fetch but only
 * compares.
 */
#include "apps/geometry/QDHotLinkGeometryClient.h"

#include <memory>

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "core/streams/QDHotLinkServer.h"

QDHotLinkGeometryClient::QDHotLinkGeometryClient(GeometryDocument* d, gobject* object) : QDHotLinkClient(d, object) {}

GeometryDocument* QDHotLinkGeometryClient::Document() const { return dynamic_cast<GeometryDocument*>(document); }

gobject* QDHotLinkGeometryClient::Object() const { return dynamic_cast<gobject*>(linkedObject); }

// The clone refers to the same document and the same object; the figure itself is not duplicated.
QDHotLinkClient* QDHotLinkGeometryClient::Clone() { return new QDHotLinkGeometryClient(Document(), Object()); }

QDClipboard* QDHotLinkGeometryClient::GetLocalData() {
    gobject* object = Object();
    auto* list = new gob_list;
    if (object) {
        object->clear_index_pointers();
        gobject* copy = object->copy_to_list(list);
        list->forget_copies();
        // Clearing the whole selection first leaves the copy as the only selected object, which is
        // what ObjectFromClipboard looks for at the receiving end.
        list->select_all(false);
        if (copy) copy->set_selected(true);
    }
    return new GeometryClipboard(nullptr, list, true);
}

gobject* QDHotLinkGeometryClient::ObjectFromClipboard(QDClipboard* data, bool function) {
    if (!data) return nullptr;
    // Geometry data take precedence: once that format is present, a failure returns null and the
    // text is not tried.
    if (data->FormatIsAvailable(GeometryClipboard::kFormatGeometry)) {
        GeometryClipboard::Contents contents;
        data->AsFormat(&contents, GeometryClipboard::kFormatGeometry);
        if (!contents.list) return nullptr;
        GeometryObjectSelector selector(contents.list, GeometryObjectSelector::kEverything);
        gobject* first = nullptr;
        gobject* second = nullptr;
        return selector.get_selected(first, second) == 1 ? first : nullptr;
    }
    if (data->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        data->AsFormat(&text, QDClipboard::FormatText);
        GeomFactory factory(text.Text() ? text.Text() : "", function, false);
        return factory.CreateObject();
    }
    return nullptr;
}

bool QDHotLinkGeometryClient::GetRemoteObject(SCGObject& out) {
    QDHotLinkServer* s = server;
    if (!s || !s->current) return false;
    gobject* own = Object();
    // The kind of the linked object decides how a text is read: only a function object has it read
    // as a function graph.
    const bool function = own && own->type() == gtype::kFunction;
    out = ObjectFromClipboard(s->current, function);
    return out.Get() != nullptr;
}

int QDHotLinkGeometryClient::GetRemoteData() {
    gobject* own = Object();
    GeometryDocument* doc = Document();
    SCGObject remote;
    if (!own || !doc || !GetRemoteObject(remote)) return kUnusable;
    auto* other = static_cast<gobject*>(remote.Get());
    // These two tests come before SaveStateForUndo, so refused or equal data leave no undo state
    // behind.
    if (!own->accepts_data(other)) return kUnusable;
    if (own->same_data(other)) return kAlreadyEqual;
    // The value the drawing had comes back when it cannot hold the new one.
    doc->SaveStateForUndo();
    own->copy_data(other);
    doc->engine.make_vertex_old(own);
    if (doc->engine.resolve_constraints() != 0) {
        doc->UndoFailedChange();
        doc->OnChangedData();
        return kUnusable;
    }
    // This runs only after a successful solve, so previous_value never takes on a value the
    // drawing refused.
    const graph_element_type kind = own->ce_type();
    if (kind == cetype::kLine || kind == cetype::kCircle || kind == cetype::kPoint)
        if (auto* basic = dynamic_cast<gbasic_geomobj*>(own)) basic->previous_value = basic->value;
    doc->OnChangedData();
    return kTaken;
}

bool QDHotLinkGeometryClient::LocalDataSameAsRemote() {
    gobject* own = Object();
    SCGObject remote;
    if (!own || !GetRemoteObject(remote)) return false;
    auto* other = static_cast<gobject*>(remote.Get());
    // accepts_data goes first, so same_data is not asked about a figure of an unsuitable kind.
    return own->accepts_data(other) && own->same_data(other);
}

gobject* QDHotLinkGeometryClient::CreateLinkedObject(QDHotLinkClient* other) {
    if (!other) return nullptr;
    std::unique_ptr<QDClipboard> data(other->GetLocalData());
    gobject* object = ObjectFromClipboard(data.get(), false);
    // The object may live in the item's list: it is held while the item
    // goes, and handed over unheld, as a new object is.
    if (object) object->AddReference();
    // The explicit reset makes the item go while the object is still held; left to the destructor,
    // it would go after the count is lowered.
    data.reset();
    // Lowering the count directly does not delete the object when it reaches zero, as a release
    // could.
    if (object) --object->referenceCount;
    return object;
}
