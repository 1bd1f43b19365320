// The slider records live in "system", which whole-state files and
// documents fill: any bytes may stand there. Reading every record, the
// new-slider range of a variable, and opening the slider window over a
// drawn function must answer, never read past a record nor loop.
//
// Input: records as [record byte][size byte][size bytes] while bytes
// remain; the record byte picks SLD_GRA1-3, SLD_GEO1-4, SLD_INFO or the
// scratch record, its top bit the number stored into the variable a
// ([12 bytes] follow).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

int noWindow(const char*, const char*, bool) { return 1002; }

const char* const kRecords[] = {"SLD_GRA1", "SLD_GRA2", "SLD_GRA3", "SLD_GEO1", "SLD_GEO2",
                                "SLD_GEO3", "SLD_GEO4", "SLD_INFO", "SLD_GRAS"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    SetErrorWindowPresenter(noWindow);
    do_free_all();
    if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
    char folder[9] = {};
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    size_t i = 0;
    while (i + 2 <= size) {
        const uint8_t pick = data[i];
        const size_t length = data[i + 1];
        i += 2;
        if (pick & 0x80) {
            if (i + 12 > size) break;
            obcd v;
            std::memcpy(v.b, data + i, 12);
            i += 12;
            char f[9] = {}, n[9] = "a";
            std::memcpy(f, folder, 9);
            ClibWriteValOBCD(f, n, &v);
            continue;
        }
        const size_t take = length < size - i ? length : size - i;
        // An exact-size copy, so a read past the variable is caught.
        const std::vector<unsigned char> bytes(data + i, data + i + take);
        i += take;
        const char* name = kRecords[pick % 9];
        BMCSDeleteVariable("system", name);
        BMCSCreateVariable("system", name, kSliderRecordType, static_cast<uint32_t>(bytes.size()), bytes.data());
    }
    for (const char* name : kRecords) {
        SLIDER_DATA r;
        if (MCSGetVarData(name, &r) == 0 && r.name[8] != 0) std::abort();
        SLIDER_INFO info;
        MCSGetSliderInfo(name, &info);
    }
    SLIDER_DATA r;
    GetVarSliderData(&r, "a", folder);
    GetVarSliderData(&r, "b", nullptr);
    {
        // A drawn y = a x + b: the window builds its sliders from the
        // records, draws them and closes.
        _GRAPHTYPE flags;
        flags.type = 3123;
        flags.checked = 1;
        flags.color = 0x633F;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        int position = 0;
        InterMediate_ConvertMacro2("system", "y1", "a*x+b", InterMediate_GraphArg("y1"), bytes, &position);
        int error = 0;
        auto* window = new QDFloatSliderWindowMain(KitRect(0, 28, 319, 460), nullptr, SliderKindGraph, 0, error,
                                                   QDString(""));
        if (error == 0) {
            KitThing::Presentation()->Add(window, 1);
            KitMessage step(31, window, nullptr, 609);
            window->expanded = 1;
            window->Message(step);
            KitThing::MessageQueue()->Flush();
        }
        delete window;
    }
    QD_destroy_system();
    BMCSFreeBlock();
    return 0;
}
