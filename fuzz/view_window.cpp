// The view window lives in main memory as twelve system reals and the flags
// of the list "ViewWindow", which whole-state files, documents and the
// program command fill: any bytes may stand there. Loading them into a draw
// engine must answer a result or an error number, and the mappings must
// answer a side code, never crash or hang.
//
// Bytes 0-143: the twelve reals (xmin ... tθstep, then the angle unit they
// were stored under). Byte 144: bit 0 undefined flag, bit 1 log x, bit 2
// log y, bit 3 full screen, bits 4-5 the angle unit. Then 12-byte values
// and 2-byte pixels for the mappings, zeros past the input.
#include <cstdlib>
#include <cstring>

#include "FuzzToolkit.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

namespace {

struct Input {
    const uint8_t* p;
    const uint8_t* end;
    uint8_t next() { return p < end ? *p++ : 0; }
    obcd real() {
        obcd v;
        for (unsigned char& b : v.b) b = next();
        return v;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::startToolkit();
    if (BMCSInitial() != 0) std::abort();
    Input in{data, data + size};
    for (int i = 0; i < 11; ++i) {
        const obcd v = in.real();
        CreateSystemReal(ViewWindowRealName(i), &v);
    }
    const obcd unit = in.real();
    CreateSystemReal(ViewWindowAngleUnitName(), &unit);
    const uint8_t flags = in.next();
    SetUndefined(flags & 1);
    SetXLog((flags >> 1) & 1);
    SetYLog((flags >> 2) & 1);
    SetGSETUP_FLAG(GSETUP_ANGLE, (flags >> 4) & 3);
    {
        GraphDraw engine(nullptr);
        engine.style = engine.Set_wStyle();
        const int fullScreen = (flags >> 3) & 1;
        _ViewWindow w = engine.viewWindow;
        if (engine.GetVWin(w, fullScreen) == 0) engine.viewWindow = w;
        for (int k = 0; k < 4; ++k) {
            const obcd v = in.real();
            int column = 0, row = 0;
            engine.Xotoi(column, v);
            engine.Yotoi(row, v);
            engine.Xotoi2(column, v);
            engine.Yotoi2(row, v);
            const int pixel = static_cast<int16_t>(in.next() | in.next() << 8);
            obcd x, y;
            engine.Xitoo(x, pixel);
            engine.Yitoo(y, pixel);
        }
        _ViewWindow stored = engine.viewWindow;
        engine.SetVWin(stored);
        _ViewWindow again{};
        LoadVWin(again);
    }
    BMCSFreeBlock();
    return 0;
}
