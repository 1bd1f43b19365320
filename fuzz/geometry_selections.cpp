// Selections of a geometry drawing as a document reads them: a run of
// selection records (over the objects of an engine record that comes
// first), each read into an empty handle, asked for its texts and objects
// and written again; and typed text as the measurement box reads it: pairs
// split and evaluated, and figures made from it (a typed equation, dropped
// text).
//
// Also the data table's document record, its columns copied to the
// clipboard item and given as text, a matrix and a caption code.
//
// Byte 0: bit 0 picks the way in (records, or typed text), bit 3 with bit 0
// clear a table document instead; for records bits 1-2 the document version
// (9, 10, 11 or 12), for text the figure maker's two switches. The rest is
// the input.
#include "FuzzGeometry.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry-objects/GeometrySelectionText.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/GeometrySelectionKinds.h"
#include "apps/geometry/TableClipboard.h"
#include "apps/graphics/SVector.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

#include <string>
#include <vector>

namespace {

void Records(const uint8_t* data, size_t size, unsigned short version) {
    constraint_engine engine;
    // Objects first met inside a selection record are held here for the
    // run, as a drawing holds its objects: edges keep plain pointers to
    // their ends, so an end must outlive the edges that name it.
    std::vector<SCGObject> held;
    std::vector<PGeometrySelection> read;
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion(10);
        file.SetDocumentVersion(version);
        engine.Read(file);
        // The application's kinds, as a drawing's document reads them.
        PGeometrySelection::SetKindMaker(&MakeGeometrySelection);
        gobject::begin_read_collection();
        for (int i = 0; i < 16 && !file.ErrorFlag(); ++i) {
            PGeometrySelection s;
            s.Read(file);
            if (s) read.push_back(s);
        }
        for (gobject* o : gobject::end_read_collection()) held.emplace_back(o);
    }
    for (PGeometrySelection& s : read) {
        s->AsString(s->DisplayType());
        s->Title(s->DisplayType());
        s->DefaultString();
        for (int n = 0; s->Object(n) && n < 4; ++n) s->MemberIsMarkedForDeletion();
        s->IsLocked(&engine);
        s->IsScalar();
        CLinearMathObject math;
        s->AsMathInput(math);
    }
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        for (PGeometrySelection& s : read) s.Write(file);
        if (pass == 0) file.Realize();
    }
}

void TypedText(const uint8_t* data, size_t size, bool functionsOnly, bool asEquation) {
    fuzz::startCasHeap();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes = bytes.substr(0, bytes.find('\0'));
    QDString text(bytes.c_str());
    QDString x;
    QDString y;
    StringAsPoint(&text, x, y);
    s_vector v;
    StringAsPoint(&text, v);
    SCGObject made(GeomFactory(text.Text(), functionsOnly, asEquation).CreateObject());
    constraint_engine engine;
    GeomFactory(text.Text(), functionsOnly, asEquation).CreateObject(&engine);
    engine.resolve_constraints();
}

void TableDocument(const uint8_t* data, size_t size) {
    GeomTableDocument document;
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, false));
        file.Set("geometry", "fuzz");
        document.Read(file);
    }
    document.SelectAll();
    auto* copies = new GeomTableList;
    document.CopySelected(*copies);
    TableClipboard item(copies);
    QDString text;
    item.AsString(text);
    item.GetTitle();
    document.MoveSelectedToFront();
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        document.Write(file);
        if (pass == 0) file.Realize();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static const unsigned short versions[] = {9, 10, 11, 12};
    if (!(data[0] & 1) && (data[0] & 8)) TableDocument(data + 1, size - 1);
    else if (data[0] & 1) TypedText(data + 1, size - 1, data[0] & 2, data[0] & 4);
    else Records(data + 1, size - 1, versions[(data[0] >> 1) & 3]);
    return 0;
}
