// The drawing commands of programs and sketches on an offscreen graph
// window, with arbitrary numbers and texts, and an arbitrary list "Modify"
// loaded into the Dynamic Graph dialog: each must end with a result code,
// never a crash or a hang.
//
// Byte 0: bits 0-3 the figure, bits 4-5 set-up flag 26 (equation display),
// bit 6 logarithmic x. Byte 1: bits 0-6 a pixel column, byte 2 a pixel
// row. The rest: up to five fields separated by ';' (four numbers and a
// text); with figure 15, the rest is the raw bytes of the list "Modify".
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ModifyDialog.h"
#include "apps/graph-app/SketchFigures.h"
#include "apps/graph/DrawShadePopUp.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ModifySettings.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

long breakTestsLeft = 0;

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out(5);
    size_t start = 0;
    for (int i = 0; i < 5; ++i) {
        const size_t end = i == 4 ? std::string::npos : text.find(';', start);
        out[static_cast<size_t>(i)] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

void check(int code) {
    if (code != 0 && code != 16)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3 || size > 200)
        return 0;
    static GraphWindow* window = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        const obcd zero{};
        for (int i = 0; i < 11; ++i)
            CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        for (int i = 0; i < kModifyRealCount; ++i)
            CreateSystemReal(ModifyRealName(i), &zero);
        InitialViewWin();
        auto* w = new GraphWindow(KitRect(0, 28, 319, 460), nullptr, false);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    const unsigned setup = data[0];
    const int column = data[1] & 0x7F;
    const int row = data[2];
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    breakTestsLeft = 2000;
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    SetGSETUP_FLAG(GSETUP_SKETCH_MODE, static_cast<int>((setup >> 4) & 3));
    SetXLog((setup >> 6) & 1);

    GraphDraw& engine = *window->drawEngine;
    engine.style = engine.Set_wStyle();
    engine.GetVWin(engine.viewWindow, 0);
    const unsigned figure = setup & 15;
    if (figure == 15) {
        // An arbitrary list "Modify": the names read back are at most 8
        // bytes, whatever the list holds.
        BMCSDeleteVariable("system", "Modify");
        const uint32_t elements = rest.size() / 12 + 1;
        if (ClibCreateList(const_cast<char*>("system"), const_cast<char*>("Modify"), 12, elements, MCS_TYPE_STRING) ==
            0)
            for (uint32_t i = 0; i < elements && 12 * i < rest.size(); ++i) {
                unsigned char element[12] = {};
                std::memcpy(element, rest.data() + 12 * i, std::min<size_t>(12, rest.size() - 12 * i));
                ClibSetListData("system", "Modify", 12, i, MCS_TYPE_STRING, element);
            }
        for (int e = 0; e < 2; ++e)
            if (ReadModifyName(e).size() > 8)
                std::abort();
        auto* dialog = new ModifyDialog();
        delete dialog;
    } else {
        if (rest.find('\0') != std::string::npos)
            return 0;
        const std::vector<std::string> f = Fields(rest);
        obcd v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = graphbcd::Text(f[static_cast<size_t>(i)].c_str());
        switch (figure) {
        case 0: check(CommadPlot(column, row, window, 0xF986, 1, 0)); break;
        case 1: check(CommadPlot(v[0], v[1], window, 0xF986, 1, 1)); break;
        case 2: check(CommadPlot1Px(column, row, window, 0x0000, 1, 0)); break;
        case 3: check(CommadVertical(v[0], window, 0x633F, 1)); break;
        case 4: check(CommadHorizontal(v[0], window, 0x633F, 1)); break;
        case 5: check(CommadLine(v[0], v[1], v[2], v[3], window, 0x633F, 1, column & 1, column & 2)); break;
        case 6: check(CommadDistance(v[0], v[1], v[2], v[3], window)); break;
        case 7: check(CommadCircle(v[0], v[1], v[2], window, 0x0660, 1)); break;
        case 8: DispLine(v[0], v[1], v[2], v[3], window); break;
        case 9: DispCircle(v[0], v[1], v[2], window); break;
        default: {
            QDString a, b, c, d;
            DrawShadeText(f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), &a, &b, &c, &d);
            break;
        }
        }
        window->CloseEvent(0, true, false, false);
    }
    SetXLog(0);
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
    do_free_all();
    return 0;
}
