// What another window drops on the geometry window: the pen pressed
// elsewhere and lifted over the drawing (`GeometryWaitForDropMode`, then
// `GeometryModuleWindow::DoDrop`). The dragged item is geometry objects
// read from a stored engine record (the other drawing's own list, with a
// hot link to its one selected object when asked), or text. A stored
// window stream is also read through the window's factories as File >
// Open does, so every type they make (the drawing, hot-link ends, strips)
// meets crafted bytes. After the drop the drawing is solved, drawn, the
// same item dropped again, undone and written.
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
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/graphics/GeomWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// The window dragged from: asked for its item, it hands over a new one.
class DragSource : public KitThing {
public:
    DragSource() : KitThing(KitRect(0, 0, 0, 0), 0, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 3854 && m.pointer) static_cast<QDDragAndDropObject*>(m.pointer)->Replace(make());
        return 0;
    }
    QDClipboard* make() {
        if (!text.empty() || !source) return new QDTextClipboard(text.c_str());
        auto* item = new GeometryClipboard(source, &source->engine.object_list, false);
        if (link) {
            gobject *first = nullptr, *second = nullptr;
            if (source->GetSelected(first, second) == 1 && first && first->get_linkable_object())
                item->linkedObject = new QDHotLinkGeometryClient(source, first);
        }
        return item;
    }
    GeometryDocument* source = nullptr;
    std::string text;
    bool link = false;
};

// A press in the other window, the pen carried over the drawing and lifted
// there.
void DropAt(GeometryModuleWindow* w, DragSource* from, QDPoint pen) {
    KitThing::Presentation()->SetDragObject(from);
    GeomWindow* view = w->View();
    view->SetMode(w->NewDropWaitMode());
    SCEvent enter;
    enter.type = SCEvent::PenEntered;
    enter.point = pen;
    view->OnMouseEnterEvent(enter);
    SCEvent up;
    up.type = SCEvent::PenUp;
    up.point = pen;
    view->ProcessEvent(up);
    KitThing::Presentation()->SetDragObject(nullptr);
}

// What the drop queued (undo offered, redraws) is delivered, as the main
// loop would.
void Deliver() {
    KitMessage m;
    for (int n = 0; n < 200 && KitThing::MessageQueue()->PopNoIdle(&m); ++n)
        if (m.target) m.target->Message(m);
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
}

void Drop(GeometryModuleWindow* w, DragSource* from) {
    DropAt(w, from, QDPoint(150, 100));
    Deliver();
    GeometryDocument* d = w->Document();
    d->engine.resolve_constraints();
    w->FullRedraw();
    DropAt(w, from, QDPoint(20, 20));
    Deliver();
    w->Undo();
    w->FullRedraw();
    fuzz::writeEngine(d->engine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static GeometryModuleWindow* window = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        // Errors are counted, not shown: a modal window would wait.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        auto* w = new GeometryModuleWindow(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    static DragSource* from = [] {
        auto* s = new DragSource;
        KitThing::Presentation()->Add(s, 0);
        return s;
    }();
    const uint8_t mode = data[0];
    ++data;
    --size;
    if (mode & 1) {
        // A stored window stream; what is not a drawing is dropped.
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("geometry", "fuzz");
        window->Open(file);
        window->Document()->SelectAll1();
        from->source = window->Document();
        from->text.clear();
        from->link = (mode & 2) != 0;
        Drop(window, from);
    } else if (mode & 8) {
        std::string text(reinterpret_cast<const char*>(data), size);
        from->text = text.substr(0, text.find('\0'));
        if (from->text.empty()) from->text = " ";
        Drop(window, from);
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
        from->source = source.get();
        from->text.clear();
        from->link = (mode & 2) != 0;
        Drop(window, from);
        // Links to the drawing dragged from end with it.
        window->Document()->DeleteHotLinks();
        source->DeleteHotLinks();
        from->source = nullptr;
    }
    // Each input starts from an empty drawing of its own.
    window->Document()->DeleteHotLinks();
    window->SetDocument(new GeometryDocument);
    Deliver();
    do_free_all();
    return 0;
}
