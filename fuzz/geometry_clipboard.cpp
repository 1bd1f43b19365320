// What reaches a drawing through the clipboard and hot links: geometry
// objects read from a stored engine record and carried by a geometry
// clipboard item, or a text; each is pasted into a drawing (into the
// drawing the objects come from, or into another), asked for as text and
// math input, and handed to a hot link's geometry end as the other end's
// data.
//
// Byte 0: bit 0 picks the way in (objects, or text), bit 1 a paste into the
// objects' own drawing, bit 2 selects every object first. The rest is the
// input.
#include "FuzzGeometry.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/geometry/GeometryClipboard.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/graphics/PlaneReals.h"
#include "core/QDClipboard.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/CLinearMathObject.h"

#include <string>

namespace {

s_vector Offset() { return s_vector(plane::Int(1), plane::Int(2)); }

// A point of a second drawing linked to a point of a third; the item is
// what the other end published.
void ToHotLink(QDClipboard* item) {
    GeometryDocument a;
    GeometryDocument b;
    gpoint* p = a.CreatePoint(s_point(plane::Int(1), plane::Int(1)), true);
    gpoint* q = b.CreatePoint(s_point(plane::Int(3), plane::Int(4)), true);
    auto* mine = new QDHotLinkGeometryClient(&a, p);
    auto* theirs = new QDHotLinkGeometryClient(&b, q);
    QDHotLinkServer* server = QDHotLinkServer::CreateServer(mine, theirs);
    if (!server) return;
    server->SetClipboard(item);
    mine->LocalDataSameAsRemote();
    mine->GetRemoteData();
    a.engine.resolve_constraints();
    fuzz::writeEngine(a.engine);
}

void Objects(const uint8_t* data, size_t size, bool same, bool selectAll) {
    fuzz::startCasHeap();
    GeometryDocument source;
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion(10);
        file.SetDocumentVersion(10);
        source.engine.Read(file);
    }
    if (selectAll) source.SelectAll1();
    {
        GeometryClipboard item(&source, &source.engine.display_list, false);
        QDString text;
        item.AsString(text);
        CLinearMathObject math;
        item.AsMathInput(math);
        GeometryDocument other;
        (same ? source : other).Paste(&item, Offset());
        fuzz::writeEngine(other.engine);
    }
    fuzz::writeEngine(source.engine);
    ToHotLink(source.Copy());
}

void Text(const uint8_t* data, size_t size) {
    fuzz::startCasHeap();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes = bytes.substr(0, bytes.find('\0'));
    GeometryDocument target;
    QDTextClipboard item(bytes.c_str());
    target.Paste(&item, Offset(), s_region(plane::Int(-5), plane::Int(-3), plane::Int(5), plane::Int(3)));
    target.engine.resolve_constraints();
    fuzz::writeEngine(target.engine);
    ToHotLink(new QDTextClipboard(bytes.c_str()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    if (data[0] & 1) Text(data + 1, size - 1);
    else Objects(data + 1, size - 1, data[0] & 2, data[0] & 4);
    return 0;
}
