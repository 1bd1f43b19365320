// Loading tests: the drawing-pass fixture with the graph application's
// records (sheets, functions stored as the graph editor stores them) and
// the error messages shown recorded instead of shown.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "GraphPassFixture.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace graphtest {

// The texts of the error messages shown, in order.
inline std::vector<std::string> gShown;

inline int recordShown(const char*, const char* text, bool) {
    gShown.push_back(text);
    return 1002;
}

class GraphLoadTest : public GraphPassTest {
protected:
    void SetUp() override {
        GraphPassTest::SetUp();
        Qd_SetLangNo(1);
        gShown.clear();
        for (const char* word : {"Sheet", "Graph2D"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
        ASSERT_EQ(Sheet(0), 0);
        previous = SetErrorWindowPresenter(recordShown);
    }
    void TearDown() override {
        SetErrorWindowPresenter(previous);
        GraphPassTest::TearDown();
    }
    static const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }
    // Stores function n of the given form ("y", "x", "xt", ...) as the graph
    // editor does.
    static void Store(const char* form, int n, short type, const char* text, bool checked, uint16_t colour) {
        unsigned char name[12] = {};
        GraphFunctionName(form, n, name);
        _GRAPHTYPE flags;
        flags.type = type;
        flags.checked = checked ? 1 : 0;
        flags.color = colour;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        const char* plain = reinterpret_cast<const char*>(name);
        int position = 0;
        ASSERT_EQ(InterMediate_ConvertMacro2("system", plain, text, InterMediate_GraphArg(plain), bytes, &position), 0)
            << plain;
    }
    // Pixels of the graph layer in the colour.
    int Count(uint16_t colour) {
        GraphDraw& e = engine();
        int n = 0;
        for (int y = e.clientTop; y <= e.clientBottom; ++y)
            for (int x = e.clientLeft; x <= e.clientRight; ++x) n += Pixel(x, y) == colour;
        return n;
    }

    ErrorWindowPresenter previous = nullptr;
};

} // namespace graphtest
