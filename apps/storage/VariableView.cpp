// The variable screen's view of one variable: the popup that suits its
// type (a number or text, an expression laid out, a picture, what a memory
// variable belongs to). With the debug information display on, numbers say
// their kind and types without a view show their bytes.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableViewPopups.h"
#include "apps/storage/ViewBitmapPOPUP.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibMemVariable.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDBitmap.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace variable_view {

// The dump shows at most this many bytes, and never more than the variable
// holds.
constexpr uint32_t kDumpBytes = 15360;

std::string hexDump(const unsigned char* data, uint32_t size) {
    static const char digits[] = "0123456789ABCDEF";
    const uint32_t n = size < kDumpBytes ? size : kDumpBytes;
    std::string out;
    out.reserve(n * 2);
    for (uint32_t i = 0; data && i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// The display text of a stored value with two-dimensional results on, from
// the CAS heap (free with do_free).
char* displayText(const char* folder, const char* name) {
    const int before = get_DisplayFlagFor2D();
    set_DisplayFlagFor2D(1);
    char* text = MCSDataToDispCode(folder, name);
    set_DisplayFlagFor2D(before);
    return text;
}

void noText() { ErrWin(BreakCheck() ? 1 : 4, 0); }

std::string converted(const char* code) {
    std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0;
    if (InterMediate_ConvertReverse(code, out.data(), &length, (int)out.size()) != 0) return "";
    return out.data();
}

void show(const std::string& title, const std::string& text) {
    SmartKitWindow popup(new ViewValDataPOPUP(title.c_str(), text.c_str()));
    popup.DoModal();
}

struct CasText {
    char* text;
    ~CasText() {
        if (text) do_free(text);
    }
};

} // namespace variable_view

void VariableDispMain::ViewVariableData(const char* folder, const char* name) {
    using namespace variable_view;
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) != 0) return;
    CalcBusyDispON();
    const bool debug = GetDebugInformationDisplayON() != 0;
    std::string title = converted(name);
    if (title.empty()) title = name;
    std::string text;
    switch (type) {
    case 1: {
        obcd x{};
        std::memcpy(&x, data, size < sizeof x ? size : sizeof x);
        char digits[QD_TEXT_SIZE] = {};
        QD_15digit_OBC(&x, digits);
        text = digits;
        if (debug) text += "(OBCD)";
        break;
    }
    case 2: {
        cbcd z{};
        std::memcpy(&z, data, size < sizeof z ? size : sizeof z);
        char digits[QD_CTEXT_SIZE] = {};
        QD_15digit_CMP(&z, digits);
        text = digits;
        if (debug) text += "(CBCD)";
        break;
    }
    case 5: case 6: case 10: {
        CasText shown{displayText(folder, name)};
        if (!shown.text) {
            noText();
            return;
        }
        text = shown.text;
        break;
    }
    case 12: case 18: {
        CasText shown{displayText(folder, name)};
        if (!shown.text) {
            noText();
            return;
        }
        SmartKitWindow popup(new ViewNaturalDisplayPOPUP(title.c_str(), shown.text, IsSideway() ? 1 : 2));
        popup.DoModal();
        return;
    }
    case 71: case 72: {
        const unsigned char* body = nullptr;
        const unsigned char* rest = nullptr;
        int kind = IM_DISP_NONE;
        if (InterMediate_VarDisp2(data, size, type, &body, &rest, &kind) != 0) kind = IM_DISP_NONE;
        const char* code = reinterpret_cast<const char*>(body);
        if (kind == IM_DISP_PROGRAM || kind == IM_DISP_PLAIN || kind == IM_DISP_TYPE2) {
            text = code ? code : "";
        } else if (kind == IM_DISP_TYPE3 || kind == IM_DISP_GRAPH) {
            if (!code) return;
            text = converted(code);
            if (text.empty() && *code) return;
        } else if (debug) {
            text = hexDump(data, size);
        } else {
            return;
        }
        break;
    }
    case 77: {
        QDBitmap picture;
        if (!picture.MCSRead(name, folder)) return;
        SmartKitWindow popup(new ViewBitmapPOPUP(name, picture.bitmap));
        popup.DoModal();
        return;
    }
    case 78: {
        // Each part is at most 255 bytes and is copied without its end.
        unsigned char application[257] = {}, dataType[257] = {};
        const int r = ClibMCSGetMemVariableAppName(folder, name, application, dataType);
        if (r == 161) {
            ErrWin(138, 0);
            return;
        }
        if (r != 0) {
            ErrWin(23, 0);
            return;
        }
        text = std::string(GetLangText(1405)) + "\n" + reinterpret_cast<char*>(application) + "\n\n" +
               GetLangText(1406) + "\n" + reinterpret_cast<char*>(dataType);
        break;
    }
    default:
        if (!debug) return;
        text = hexDump(data, size);
        break;
    }
    show(title, text);
}
