// What another window drops on a geometry drawing, as the geometry window's
// drop takes it (`GeometryModuleWindow::DoDrop`, through the drawing's
// `TakeDroppedLink`) but without the window: a hot link to the other
// window's figure becomes a linked object, anything else is pasted into the
// drawing over its view. The dragged item is geometry objects read from a
// stored engine record (the other drawing's own list, with a hot link to
// its one selected object when asked), or text. A stored window stream is
// also read through the geometry window's factories as File > Open does, so
// every type they make (the drawing, hot-link ends, strips) meets crafted
// bytes; a drawing read whole is dropped into itself. After the drop the
// drawing is solved, the same item dropped again, undone and written. (The
// window's own drop, its highlighting and redraws, are left to the tests.)
//
// Byte 0: bit 0 picks the way in (dragged objects or text, or a stored
// stream); bit 1 attaches a hot link; bit 2 selects every dragged object;
// bit 3 drags text instead of objects. The rest is the input.
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzGeometry.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleFactory.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/graphics/PlaneReals.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// What the window dragged from hands over: its text, or its drawing's
// objects with a hot link to its one selected object when asked.
QDClipboard* DraggedItem(GeometryDocument* source, const std::string& text, bool link) {
    if (!source) return new QDTextClipboard(text.c_str());
    auto* item = new GeometryClipboard(source, &source->engine.object_list, false);
    if (link) {
        gobject *first = nullptr, *second = nullptr;
        if (source->GetSelected(first, second) == 1 && first && first->get_linkable_object())
            item->linkedObject = new QDHotLinkGeometryClient(source, first);
    }
    return item;
}

// The item dropped on the drawing as the window's drop takes it.
void DropInto(GeometryDocument* d, QDClipboard* item) {
    d->SaveStateForUndo();
    if (item->FormatIsAvailable(QDClipboard::FormatHotLink) &&
        d->TakeDroppedLink(item, nullptr) != GeometryDocument::DroppedLink::None)
        return;
    // The view the window shows the drawing in.
    const s_region world = d->view_window.valid ? d->view_window : s_region(plane::Int(-10), plane::Int(-7), plane::Int(10), plane::Int(7));
    d->Paste(item, s_vector(), world);
    d->OnChangedData(nullptr);
}

void Drop(GeometryDocument* d, GeometryDocument* source, const std::string& text, bool link) {
    std::unique_ptr<QDClipboard> item(DraggedItem(source, text, link));
    DropInto(d, item.get());
    d->engine.resolve_constraints();
    item.reset(DraggedItem(source, text, link));
    DropInto(d, item.get());
    item.reset();
    d->Undo();
    d->OnChangedData(nullptr);
    d->FindCurrentSelection();
    d->engine.reset_caches();
    fuzz::writeEngine(d->engine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        // Errors are counted, not shown: a modal window would wait.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        return true;
    }();
    (void)started;
    const uint8_t mode = data[0];
    ++data;
    --size;
    const bool link = (mode & 2) != 0;
    if (mode & 1) {
        // A stored window stream; what is not a drawing read whole is
        // dropped, and an empty drawing takes its place.
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("geometry", "fuzz");
        if (!file.m_factory.HaveFactory(GeometryModuleFactory::kType)) file.m_factory.AddFactory(new GeometryModuleFactory);
        QDSequenceableObject* object = file.ReadObject();
        auto* read = dynamic_cast<GeometryDocument*>(object);
        if (object && !read) delete object;
        PQDDocument held(read && file.IsNotError() ? static_cast<QDDocument*>(read) : new GeometryDocument);
        if (read && !file.IsNotError()) PQDDocument dropped(read);
        auto* d = static_cast<GeometryDocument*>(held.Get());
        d->FindCurrentSelection();
        d->SelectAll1();
        Drop(d, d, std::string(), link);
        d->DeleteHotLinks();
    } else {
        PQDDocument held(new GeometryDocument);
        auto* d = static_cast<GeometryDocument*>(held.Get());
        if (mode & 8) {
            std::string text(reinterpret_cast<const char*>(data), size);
            text = text.substr(0, text.find('\0'));
            Drop(d, nullptr, text.empty() ? " " : text, link);
        } else {
            auto source = std::make_unique<GeometryDocument>();
            {
                QDReadFile file(new fuzz::InputBackEnd(data, size, false));
                file.Set("geometry", "fuzz");
                gobject_factory::Install(file);
                file.SetObjectVersion(10);
                file.SetDocumentVersion(12);
                source->engine.Read(file);
            }
            source->engine.resolve_constraints();
            if (mode & 4) source->SelectAll1();
            Drop(d, source.get(), std::string(), link);
            // Links to the drawing dragged from end with it.
            d->DeleteHotLinks();
            source->DeleteHotLinks();
        }
        d->DeleteHotLinks();
    }
    do_free_all();
    return 0;
}
