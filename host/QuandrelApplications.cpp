/*
 * Starts calculator applications by number and tells the user interface which of those numbers it
 * may offer. Both paths depend on the calculator being idle: a start is dropped when it is not,
 * while the list falls back to the built-in rows. The list is filled by matching names against a
 * fixed table whose positions are the list indices.
 */
#include "host/QuandrelApplications.h"

#include <cstring>

#include "apps/system/AppList.h"
#include "host/CalculatorPort.h"
#include "host/QuandrelFile.h"
#include "runtime/Singleton.h"

namespace {

// position is used as an index into the flag list, so it must stay below kApplicationCount.
struct ApplicationRow {
    const char* name;
    int position;
    bool landscape;
};

// The applications' untranslated names as the calculator defines them.
constexpr ApplicationRow kApplicationRows[] = {
    {"Main", 1, true},          {"eZettel", 2, false},       {"Statistics", 3, false},
    {"Spreadsheet", 4, false},  {"Graph&Table", 5, true},    {"3D Graph", 6, false},
    {"Geometry", 7, false},     {"PicturePlot", 8, false},   {"Derivative", 9, false},
    {"Conics", 10, true},       {"DiffEq-Graph", 11, false}, {"NumSolve", 12, false},
    {"Sequence", 13, false},    {"Finacial", 14, false},     {"Program", 15, false},
    {"Communication", 16, false}, {"System", 17, false},     {"Quarkel", 18, true},
    {"Vexo 2", 19, false},
};

// Counts the leading rows, Main to System; the two add-in rows must stay behind them.
constexpr int kBuiltInCount = 17;

// Names are compared exactly, and one without a row changes nothing. With isLandscape set,
// "Conics" turns on entry 10 while "Geometry" leaves entry 7 false.
void offer(QVariantList& list, const char* name, bool isLandscape) {
    for (const ApplicationRow& row : kApplicationRows)
        if (std::strcmp(row.name, name) == 0) {
            if (!isLandscape || row.landscape)
                list[row.position] = true;
            return;
        }
}

} // namespace

QuandrelApplications::QuandrelApplications(QObject* parent) : QObject(parent) {}

void QuandrelApplications::OnApplication(int n) const {
    if (n < 0 || n >= kApplicationCount) return;
    CalculatorPort& port = TheCalculatorPort();
    if (!port.IsInKitIdleFunction()) return;
    if (n == 0) Singleton<QuandrelFile>::Instance()->AutoBackup();
    port.BuiltinExecute(n);
}

QVariantList QuandrelApplications::LoadApplicationsList(bool isLandscape) const {
    QVariantList list;
    // All 20 entries must exist before offer writes to them by index.
    list.append(true);
    for (int i = 1; i < kApplicationCount; ++i)
        list.append(false);
    // Whether the add-ins are installed is read from the calculator's
    // storage, so only while it is held still; meanwhile the built-in
    // applications alone are offered.
    ShellParkScope park;
    if (!park.Parked()) {
        for (int i = 0; i < kBuiltInCount; ++i)
            offer(list, kApplicationRows[i].name, isLandscape);
        return list;
    }
    const int count = Glib_ApplicationNum();
    for (int i = 0; i < count; ++i) {
        char name[kAppNameBufferSize] = {};
        Glib_ApplicationDefName(i, name, sizeof name);
        offer(list, name, isLandscape);
    }
    return list;
}
