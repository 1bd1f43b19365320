/*
 * Keeps a differential-equation graph as a stored item and serves it to the editors as numbered
 * lines. Saving writes under a scratch name and then renames; opening registers the object
 * factories, reads the stream and answers a document only after a complete read. The editing
 * methods turn line n into index n - 1 and hand the work to the graph. The initial-condition
 * document borrows the main document's graph and first translates a window's column into a
 * position within the condition.
 */
#include "apps/diffeq/VFieldDocument.h"

#include "apps/geometry-engine/GObject.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Where a save is written before it takes the stored item's place.
constexpr const char* kScratchName = "VFWrite";

QDMEMFileHeader ItemHeader() { return QDMEMFileHeader("DiffEqGraph", "Graph", 1, 0); }

} // namespace

VFieldDocument::VFieldDocument() : graph(new VFieldGraph()) {}

// A companion only borrows the graph: ownsGraph is false, so its destructor leaves the graph
// alone. A null main gives a document without a graph, so methods have to test the pointer.
VFieldDocument::VFieldDocument(VFieldDocument* main) : mainDocument(main), ownsGraph(false) {
    graph = main ? main->graph : nullptr;
}

VFieldDocument::~VFieldDocument() {
    if (ownsGraph) delete graph;
}

// Takes ownership of g and deletes the graph owned until now. Without the early return, passing
// the current graph again would delete the very object that is then kept.
void VFieldDocument::SetGraph(VFieldGraph* g) {
    if (g == graph) return;
    if (ownsGraph) delete graph;
    graph = g;
    ownsGraph = true;
}

QDEquationDocument* VFieldDocument::GetMainDocument() {
    auto* main = static_cast<VFieldDocument*>(mainDocument.Get());
    return main ? main : this;
}

void VFieldDocument::Read(QDReadFile& file) {
    QDDocument::Read(file);
    if (!file.IsNotError() || !graph) return;
    // The file carries this document's version while the graph reads and then gets its former one
    // back, so that later objects in the stream are not read under it.
    const short remembered = file.SetObjectVersion(static_cast<short>(VersionRead()));
    graph->Read(file);
    file.SetObjectVersion(remembered);
}

void VFieldDocument::WriteRawData(QDWriteFile& file) {
    if (graph) graph->Write(file);
}

// Makes the same calls before and after Realize, the second time only if the file is then open for
// writing. Both passes must give the same fields in the same order, so change them together.
void VFieldDocument::Save(QDWriteFile& file, bool withHeader) {
    QDMEMFileHeader header = ItemHeader();
    if (withHeader) header.Write(file);
    file.WriteObject(this);
    file.Realize();
    if (file.IsWriting() && file.IsOpen()) {
        if (withHeader) header.Write(file);
        file.WriteObject(this);
    }
}

VFieldDocument* VFieldDocument::Open(QDReadFile& file, bool withHeader) {
    if (!file.m_factory.HaveFactory(VFieldObjectFactory::kType)) file.m_factory.AddFactory(new VFieldObjectFactory);
    gobject_factory::Install(file);
    if (!file.IsNotError() || !file.FileExists()) return nullptr;
    if (withHeader) {
        QDMEMFileHeader header = ItemHeader();
        header.Read(file);
        if (!file.IsNotError()) return nullptr;
    }
    // Collection starts after the last early return, so that both ways out below can close it with
    // end_read_collection.
    gobject::begin_read_collection();
    QDSequenceableObject* object = file.ReadObject();
    auto* document = dynamic_cast<VFieldDocument*>(object);
    if (document && file.IsNotError()) {
        gobject::end_read_collection();
        for (QDSequenceableObject* o : gobject::take_foreign()) delete o;
        document->headerFlag = withHeader ? 1 : 0;
        return document;
    }
    // Only a document read whole is answered. Anything else is dropped with
    // every object its reading made that nothing holds.
    auto* top = dynamic_cast<gobject*>(object);
    // The holder lives for this statement only and releases the document with it. That comes
    // before the orphan search, which picks objects by a reference count of 0 and so must see the
    // counts after the release. A gobject read at the top is not deleted here but left to that
    // search.
    if (document) PQDDocument dropped(document);
    else if (!top) delete object;
    gob_list orphans;
    for (gobject* o : gobject::end_read_collection())
        if (o->referenceCount == 0) orphans.add(o);
    orphans.clear();
    for (QDSequenceableObject* o : gobject::take_foreign()) delete o;
    return nullptr;
}

int VFieldDocument::SaveLast() {
    if (KitScreen* screen = KitThing::Screen()) screen->CalcDisplay(1);
    if (name.IsEmpty() || folder.IsEmpty()) return 0;
    int code = 0;
    {
        // The error code is taken before Close, and the block ends the writer's life before the
        // same scratch item is opened again for the rename.
        QDWriteMCSFile file(kScratchName, folder.Text(), kDataType);
        Save(file, headerFlag != 0);
        code = file.GetErrorCode();
        file.Close();
    }
    QDReadMCSFile written(kScratchName, folder.Text(), kDataType);
    if (code == 0) {
        code = written.ForceRename(name.Text(), folder.Text());
    } else if (written.FileExists()) {
        written.Delete();
    }
    return code;
}

VFieldDocument* VFieldDocument::OpenLast() {
    if (name.IsEmpty() || folder.IsEmpty()) return nullptr;
    QDReadMCSFile file(name.Text(), folder.Text(), kDataType);
    if (!file.FileExists()) return nullptr;
    VFieldDocument* document = Open(file, headerFlag != 0);
    // Open sets the header flag but not the place. Without these copies SaveLast on the new
    // document would find empty names and return 0 without writing.
    if (document) {
        document->name = name;
        document->folder = folder;
    }
    return document;
}

void VFieldDocument::SendChangedData() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!frame || !queue) return;
    KitMessage m(3887, frame, nullptr, 0);
    m.pointer = this;
    queue->Fold(&m);
}

int VFieldDocument::GetCount() {
    VGraphList* list = graph ? graph->CurrentList() : nullptr;
    const int n = list ? list->GetSize() : 0;
    return n < kMaxEquations ? n : kMaxEquations;
}

bool VFieldDocument::IsEmpty(int line) {
    if (line == 0) return false;
    // This also covers a missing graph: GetCount is then 0, so lines from 1 up return before graph
    // is used.
    if (line > GetCount()) return true;
    const VGraphEquation* e = graph->CurrentList()->EquationAt(line - 1);
    return !e || !e->IsUsable();
}

bool VFieldDocument::SetExpression(const QDExpression& e, int line, int, bool clear) {
    if (line <= 0 || !graph) return false;
    if (e.HasUsableExpression()) {
        if (graph->SetExpression(line - 1, e)) {
            graph->SetSelected(line - 1, true);
            return line < kMaxEquations;
        }
        return false;
    }
    if (clear) graph->SetExpression(line - 1, QDExpression());
    return false;
}

bool VFieldDocument::SelectAt(bool on, int line) {
    if (line > 0 && graph) graph->SetSelected(line - 1, on);
    return on;
}

bool VFieldDocument::DeleteExpression(int line, int) {
    if (line <= 0 || line > GetCount() || IsEmpty(line)) return false;
    return graph->DeleteVGraphEquation(line - 1);
}

int VFieldDocument::GetGraphType(int) { return graph ? graph->GetType() : 0; }

bool VFieldDocument::ChangeGraphType(int, int type) {
    if (!graph || graph->GetType() == type) return false;
    return graph->SetType(type);
}

// ---- initial conditions

int VFieldICDocument::GetCount() {
    if (!graph) return 0;
    graph->SyncConditions();
    return graph->conditions.GetSize();
}

bool VFieldICDocument::IsEmpty(int line) {
    if (line == 0) return false;
    if (line > GetCount()) return true;
    const IC* c = graph->conditions.ICAt(line - 1);
    const int equations = graph->CurrentList() ? graph->CurrentList()->GetSize() : 0;
    // Position 0, the independent variable, is not looked at, so a line holding only a value for
    // it still counts as empty.
    for (int k = 1; c && k <= equations; ++k)
        if (SCReal(c->GetAt(k)).IsFinite()) return false;
    return true;
}

bool VFieldICDocument::SetExpression(const QDExpression& e, int line, int column, bool) {
    const obcd v = e.AsReal();
    if (SCReal(v).IsFinite()) SetValue(v, line, column);
    return true;
}

void VFieldICDocument::SetValue(const obcd& v, int line, int column) {
    if (!graph) return;
    VGraphList* list = graph->CurrentList();
    if (line > 0) {
        if (graph->GetType() == 0 && list) {
            // Each window of an n-th order line shows the value at its own
            // equation's place; the edit goes to that same place, whichever
            // equations are selected (t first when it has a window here).
            const int k = list->UseTMinMax() ? column : column - 1;
            // With t shown and equations 1 and 3 selected, column 0 gives k = -1 and stays
            // position 0, while column 2 gives k = 1 and ends at position 3. The && chain stops
            // before seen for unselected equations, so they are not counted.
            if (k >= 0) {
                int position = -1;
                for (int i = 0, seen = 0; i < list->GetSize(); ++i) {
                    const VGraphEquation* e = list->EquationAt(i);
                    if (e && e->IsSelected() && seen++ == k) {
                        position = i + 1;
                        break;
                    }
                }
                if (position < 0) return;
                column = position;
            }
        } else if (graph->GetType() == 2 || (list && list->UseTMinMax())) {
            // The first window here shows position 1, so column 0 has to become 1.
            ++column;
        }
        graph->SetICAt(line - 1, column, v);
        if (!SCReal(v).IsFinite()) graph->SelectICPoint(line - 1, false);
        return;
    }
    if (!list) return;
    obcd t0 = list->t0;
    obcd a = list->tMin;
    obcd b = list->tMax;
    if (column == 0) t0 = v;
    else if (column == 1) a = v;
    else if (column == 2) b = v;
    graph->SetTMinMax(t0, a, b);
}

bool VFieldICDocument::DeleteExpression(int line, int column) {
    if (line <= 0 || !graph) return false;
    if (column < 0) {
        graph->RemoveFlowLine(line - 1);
        return true;
    }
    // SetExpression ignores values that are not finite, so clearing goes straight to SetValue,
    // which then also deselects the condition.
    SetValue(SCReal(SC_INDETERMINATE).Value(), line, column);
    return true;
}

bool VFieldICDocument::SelectAt(bool on, int line) {
    if (!graph || line <= 0) return false;
    graph->SelectICPoint(line - 1, on);
    const IC* c = graph->conditions.ICAt(line - 1);
    return c && c->IsDrawable();
}

int VFieldICDocument::GetLineStyle(int line) { return graph && line > 0 ? graph->GetLineStyle(line - 1) : 1; }

void VFieldICDocument::ChangeLineStyle(int line, int style) {
    if (graph && line > 0) graph->ChangeLineStyle(line - 1, style);
}

QDSequenceableObject* VFieldObjectFactory::CreateObjectOfType(int type) {
    return type == 235 || type == 239 ? new VFieldDocument() : nullptr;
}
