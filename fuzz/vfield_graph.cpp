// A differential-equation graph record comes from a document in main
// memory, which a loaded state file may have filled: any bytes, read as the
// record of any stored version, or as one of its lists alone (equations,
// initial conditions), must end in a graph that keeps its steps to 1 .. 40,
// writes and reads back the same, and draws (field, curves, markers) under
// a budget of break tests, never a crash or a hang.
//
// Byte 0 picks the stored version (low nibble) and the list kind (high
// nibble); byte 1 picks the reader: the whole record, an equation list, or
// the list of initial conditions. The rest is the record.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/diffeq/IC.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VGraphList.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

constexpr short kVersions[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21};

template <typename Content>
std::vector<uint8_t> written(Content content) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("vfield", "fuzz");
    content(file);
    file.Realize();
    content(file);
    return out->Bytes();
}

// Reads the newest stored form into value.
template <typename Value>
void readNewest(const std::vector<uint8_t>& bytes, Value& value) {
    QDReadFile in(new fuzz::InputBackEnd(bytes.data(), bytes.size(), false));
    in.Set("vfield", "fuzz");
    gobject_factory::Install(in);
    in.SetObjectVersion(20);
    in.SetDocumentVersion(20);
    value.Read(in);
    if (!in.IsNotError()) std::abort();
}

// Written and read back at the newest version (which may tidy what an
// older layout left, such as two equal axes), then written and read once
// more: the last two writes are the same.
template <typename Value>
void roundTrip(Value& first, Value& again) {
    const std::vector<uint8_t> a = written([&](QDWriteFile& f) { first.Write(f); });
    Value tidy;
    readNewest(a, tidy);
    const std::vector<uint8_t> b = written([&](QDWriteFile& f) { tidy.Write(f); });
    readNewest(b, again);
    const std::vector<uint8_t> c = written([&](QDWriteFile& f) { again.Write(f); });
    if (b != c) std::abort();
}

SCWorldWindow* worldWindow() {
    static SCWorldWindow* world = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        auto* w = new SCWindow(KitRect(0, 28, 319, 220), 0, 0, KitThing::BorderNone);
        KitThing::Presentation()->Add(w, 0);
        return new SCWorldWindow(w, s_region(SCReal(real_one), SCReal(real_one), SCReal(real_one), SCReal(real_one)), 0);
    }();
    return world;
}

void draw(VFieldGraph& g) {
    SCWorldWindow* w = worldWindow();
    g.worldWindow = w;
    breakTestsLeft = 3000;
    KitScreen* screen = KitThing::Screen();
    screen->BeginDraw(w->window);
    g.DrawGraph(*w);
    g.DrawFlowPoints(*w);
    screen->EndDraw();
    CalcBusyDispOFF();
    g.worldWindow = nullptr;
    if (KitMessageQueue* queue = KitThing::MessageQueue()) queue->Purge(static_cast<unsigned short>(3888));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    worldWindow();
    const short version = kVersions[data[0] & 0x0F];
    const int kind = (data[0] >> 4) % 3;
    const int reader = data[1] % 3;
    QDReadFile file(new fuzz::InputBackEnd(data + 2, size - 2, false));
    file.Set("vfield", "fuzz");
    gobject_factory::Install(file);
    file.SetObjectVersion(version);
    file.SetDocumentVersion(static_cast<unsigned short>(version));
    if (reader == 0) {
        VFieldGraph g;
        g.Read(file);
        if (g.xSteps < 1 || g.xSteps > 40 || g.ySteps < 1 || g.ySteps > 40) std::abort();
        VFieldGraph again;
        roundTrip(g, again);
        draw(again);
    } else if (reader == 1) {
        VGraphList* list = kind == 1 ? new VGraphDField() : kind == 2 ? new VGraphPPlane() : new VGraphList();
        list->Read(file);
        if (list->xAxis < 0 || list->xAxis > 102 || list->yAxis < 0 || list->yAxis > 102) std::abort();
        const int h = list->GetXAxisIndex();
        const int v = list->GetYAxisIndex();
        // An n-th order list names positions among its entries (the curve
        // refuses one beyond its state vector).
        if (h < 0 || v < 0 || (kind == 0 && (h > list->GetSize() || v > list->GetSize()))) std::abort();
        QDString label;
        list->GetXLabel(label);
        list->GetYLabel(label);
        VGraphList again;
        roundTrip(*list, again);
        delete list;
    } else {
        ICList conditions;
        conditions.Read(file);
        conditions.SetIndices(data[0] & 7, (data[0] >> 3) & 7);
        for (int i = 0; i < conditions.GetSize(); ++i)
            if (IC* c = conditions.ICAt(i)) {
                s_point p{SCReal(real_zero), SCReal(real_zero)};
                c->SetCache(c->cache);
                c->ClosestPoint(p);
            }
        ICList again;
        roundTrip(conditions, again);
        conditions.DeleteSelected();
    }
    do_free_all();
    return 0;
}
