// The hook tables through which a lower layer reaches a higher one: once the
// program runs as main starts it, every entry holds its owner's function. An
// entry left at its default answers 0, null or nothing and no one notices; the
// entries that keep their default on purpose are listed below with why.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "OffscreenProgram.h"
#include "apps/ezettel/BitEditContainer.h"
#include "apps/ezettel/EZettelStripHooks.h"
#include "apps/ezettel/eZetSetupFlags.h"
#include "apps/geometry/GeometryFileHooks.h"
#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphConicsHooks.h"
#include "apps/graph/GraphTableHooks.h"
#include "apps/graph/GraphWindowHooks.h"
#include "apps/graphics/SliderWindowHooks.h"
#include "apps/pictureplot/PicturePlotTrace.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatListEditorHooks.h"
#include "apps/stat-engine/StatSheetHooks.h"
#include "apps/stat-engine/DistributionSource.h"
#include "apps/system/LauncherHooks.h"
#include "cas/kernel/FinancialHooks.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/ProgramCalls.h"
#include "core/CoreHooks.h"
#include "core/PlatformHooks.h"
#include "core/SystemHooks.h"
#include "mathedit/windows/MathWindowHooks.h"
#include "numbers/format/FormatHooks.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/ShellHooks.h"
#include "toolkit/kit/KitHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

using Entry = void (*)();

// The entries (numbered from 0 in declaration order) that still hold what a
// freshly made table holds: the lower layer's default.
template <class Table>
std::set<std::size_t> entriesAtDefault(const Table& live) {
    // Standard layout keeps the members in declaration order with no vtable pointer in front, so a
    // byte offset divided by the entry size gives the entry's number. The offsetof in HOOK_ENTRY
    // depends on the same property.
    static_assert(std::is_standard_layout_v<Table>);
    // Without a remainder the loop below reaches the last byte of the table and never reads past
    // it.
    static_assert(sizeof(Table) % sizeof(Entry) == 0, "a hook table holds only function pointers");
    // The empty braces apply the defaults written in the table's declaration. An entry declared
    // without one is null here, so a live entry that is still null also counts as left at its
    // default.
    const Table fresh{};
    std::set<std::size_t> same;
    // With 8-byte pointers, entry 2 is read from bytes 16 to 23 of both tables.
    for (std::size_t i = 0; i < sizeof(Table) / sizeof(Entry); ++i) {
        Entry a;
        Entry b;
        // The entries have different signatures, so their bytes are copied into a common pointer
        // type instead of being read through a wrong one. The copies are only compared, never
        // called.
        std::memcpy(&a, reinterpret_cast<const char*>(&live) + i * sizeof(Entry), sizeof a);
        std::memcpy(&b, reinterpret_cast<const char*>(&fresh) + i * sizeof(Entry), sizeof b);
        if (a == b)
            same.insert(i);
    }
    return same;
}

// Gives the same number that entriesAtDefault counts: with 8-byte pointers a member at offset 24
// is entry 3. Naming the member keeps the exception list right when entries are inserted or moved.
#define HOOK_ENTRY(Table, name) (offsetof(Table, name) / sizeof(Entry))

// Compares whole sets, so it fails in both directions: for an entry at its default that is not
// listed, and for a listed entry that has been given another function in the meantime. In a
// failure message the numbers count from 0 in declaration order.
template <class Table>
void expectFilled(const char* name, const Table& live, const std::set<std::size_t>& keptOnPurpose = {}) {
    EXPECT_EQ(entriesAtDefault(live), keptOnPurpose) << name << ": the entries listed first still hold their default";
}

class HookTables : public host_test::OffscreenProgram {};

TEST_F(HookTables, EveryEntryHoldsItsOwnersFunctionOnceTheProgramRuns) {
    // The tables are compared only after this start, because the functions expected in them are
    // put there on the way up.
    startProgram();

    // The table type is deduced from the argument, and the text serves only the failure message.
    // Nothing collects the tables by itself: a new hook table is checked only once it has its own
    // line here.
    expectFilled("CoreHooks", coreHooks());
    expectFilled("CorePlatformHooks", corePlatformHooks());
    expectFilled("SystemHooks", systemHooks());
    expectFilled("NumberFormatHooks", numberFormatHooks());
    expectFilled("KitHooks", kitHooks());
    expectFilled("ShellHooks", shellHooks());
    expectFilled("MathWindowHooks", mathWindowHooks());
    expectFilled("NumericKernelHooks", numericKernelHooks());
    expectFilled("FinancialHooks", financialHooks());
    expectFilled("ProgramCallHooks", programCallHooks());
    expectFilled("GraphConicsHooks", graphConicsHooks());
    expectFilled("GraphTableHooks", graphTableHooks());
    expectFilled("GraphWindowHooks", graphWindowHooks());
    expectFilled("SliderWindowHooks", sliderWindowHooks());
    expectFilled("ModuleWindowHooks", moduleWindowHooks());
    expectFilled("RegistryGroupHooks", registryGroupHooks());
    expectFilled("StatCalculationHooks", statCalculationHooks());
    expectFilled("StatSheetHooks", statSheetHooks());
    expectFilled("StatDistributionHooks", statDistributionHooks());
    expectFilled("LauncherHooks", launcherHooks());
    expectFilled("BitEditHooks", bitEditHooks());
    expectFilled("EZettelStripHooks", ezettelStripHooks());
    expectFilled("EZettelSetupHooks", ezettelSetupHooks());
    expectFilled("StatListEditorHooks", statListEditorHooks());
    expectFilled("StatGraphWindowHooks", statGraphWindowHooks());
    expectFilled("GeometryFileHooks", geometryFileHooks());
    expectFilled("ProgramDrawHooks", programDrawHooks());
    expectFilled("PicturePlotTraceHooks", picturePlotTraceHooks());
    expectFilled("ToolkitHostHooks", toolkitHostHooks());
    // The one table with exceptions; the others must have no entry left at its default. The order
    // of the names does not matter, since they go into a set.
    expectFilled("CalculatorHooks", calculatorHooks(),
                 {
                     // The runtime's own services: their defaults are the
                     // real thing, and tests put counters or fixed answers
                     // in their place.
                     HOOK_ENTRY(CalculatorHooks, initSystem),
                     HOOK_ENTRY(CalculatorHooks, destroySystem),
                     HOOK_ENTRY(CalculatorHooks, resetFlashImage),
                     HOOK_ENTRY(CalculatorHooks, clearFlashSaveCallback),
                     HOOK_ENTRY(CalculatorHooks, commandPauseSymbolGet),
                     HOOK_ENTRY(CalculatorHooks, batteryCheckDisp),
                     HOOK_ENTRY(CalculatorHooks, setDebugInformationDisplayFlag),
                     HOOK_ENTRY(CalculatorHooks, checkExistVexo2),
                     HOOK_ENTRY(CalculatorHooks, checkExistQuarkel),
                     HOOK_ENTRY(CalculatorHooks, getSoftkeyType),
                 });

    // EXPECT lets the loop go on after a null entry, so one run names all applications that lack a
    // start function.
    for (int app = 0; app < kAppCount; ++app)
        EXPECT_NE(gAppTable[app], nullptr) << "application " << app << " has no start function";
    // The launcher's start function is a variable of its own, which the loop over the application
    // table does not reach.
    EXPECT_NE(gLauncherStart, nullptr);
}

} // namespace
