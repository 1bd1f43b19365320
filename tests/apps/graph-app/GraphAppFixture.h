// Graph application tests: a started CAS over a fresh main memory holding
// the graph lists of "system" as a reset of the graph data leaves them,
// and graph function records stored as the editor stores them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/graph/GraphFunctionRecords.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "system/SetupFlags.h"

namespace graphtest {

inline const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

class GraphAppTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        savedType = GetGSETUP_FLAG(GSETUP_GRAPH_TYPE);
        for (const char* word : {"Sheet", "Sheet3D", "Graph2D", "ViewWindow", "Graph3D", "Sequence", "f1-f100"})
            Regist_GraphInitTokubetuCode(U("system"), U(word));
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_GRAPH_TYPE, savedType);
        NumericTest::TearDown();
    }

    // Stores text as the record name with the given flags; 0 or the error.
    static int Store(const char* name, const char* text, short type, unsigned char checked = 0,
                     uint16_t colour = 0x633F, unsigned char lineType = 0) {
        _GRAPHTYPE flags;
        flags.type = type;
        flags.lineType = lineType;
        flags.checked = checked;
        flags.color = colour;
        unsigned char bytes[8];
        std::memcpy(bytes, &flags, 8);
        int position = 0;
        return InterMediate_ConvertMacro2("system", name, text, InterMediate_GraphArg(name), bytes, &position);
    }
    static bool Exists(const char* name) {
        return BMCSSearchVariable("system", name, nullptr, nullptr, nullptr, nullptr) == 0;
    }

private:
    int savedType = 0;
};

} // namespace graphtest
