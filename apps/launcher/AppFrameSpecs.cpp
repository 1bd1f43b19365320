// The application menus and command tables of the frames. Menu tables are
// in table order (the reverse of the display order), as the menus read them.
#include <deque>
#include <vector>

#include "apps/launcher/AppFrame.h"
#include "runtime/AppTable.h"

namespace {

constexpr uint32_t kSeparatorText = 0xFFFFFFFF;
constexpr unsigned short kEnabled = 0x8000;
constexpr unsigned short kSeparator = 0x0100;

struct Item {
    unsigned short message;
    unsigned short id;
};

// A frame's window entries: one item, or a submenu of items.
struct WindowEntries {
    unsigned short submenuTitle;  // 0: a single item
    std::vector<Item> items;
};

using Table = std::vector<KitMenuDescriptionML>;

// Built once; the deque keeps every table where it was made, since the
// records point at each other.
std::deque<Table>& tables() {
    static std::deque<Table> all;
    return all;
}

KitMenuDescriptionML record(unsigned short message, unsigned short id, KitMenuDescriptionML* sub = nullptr) {
    return {nullptr, message, KitMenuIdStyle(id, kEnabled), sub};
}
KitMenuDescriptionML separator() { return {nullptr, kSeparatorText, KitMenuIdStyle(0, kSeparator), nullptr}; }
KitMenuDescriptionML endRecord() { return {nullptr, 0, 0, nullptr}; }

KitMenuDescriptionML* keep(Table t) {
    t.push_back(endRecord());
    tables().push_back(std::move(t));
    return tables().back().data();
}

KitMenuDescriptionML* applicationMenu(unsigned short keyboardMessage, const WindowEntries& windows) {
    Table items = {record(40, 3845), separator(), record(keyboardMessage, 46), separator()};
    if (!windows.items.empty()) {
        if (windows.submenuTitle) {
            Table sub;
            for (const Item& i : windows.items)
                sub.push_back(record(i.message, i.id));
            items.push_back(record(windows.submenuTitle, 0, keep(std::move(sub))));
        } else {
            items.push_back(record(windows.items[0].message, windows.items[0].id));
        }
        items.push_back(separator());
    }
    for (Item i : {Item{223, 1907}, Item{1568, 1950}, Item{1631, 1952}, Item{1679, 1953}, Item{221, 1910},
                   Item{220, 1911}})
        items.push_back(record(i.message, i.id));
    items.push_back(separator());
    items.push_back(record(155, 1905));
    items.push_back(record(154, 1904));
    return keep({record(39, 1900, keep(std::move(items)))});
}

const unsigned short kRunCasIds[] = {203};
const unsigned short kGraphIds[] = {203, 204, 208, 212, 3198};
const unsigned short kDDDGraphIds[] = {203, 207, 209};
const unsigned short kConicsIds[] = {203, 211, 3001};
const unsigned short kNumSolveIds[] = {203, 208, 209, 217};
const unsigned short kSequenceIds[] = {203, 210, 216, 3000, 3003};
const unsigned short kStatisticsIds[] = {203, 212, 3204};

template <size_t N>
AppFrameSpec spec(const char* name, AppFrameKind kind, KitMenuDescriptionML* menu, const unsigned short (&ids)[N],
                  bool sliders = true) {
    return {name, kind, menu, ids, static_cast<int>(N), sliders};
}
AppFrameSpec spec(const char* name, AppFrameKind kind, KitMenuDescriptionML* menu, bool sliders) {
    return {name, kind, menu, nullptr, 0, sliders};
}

std::vector<AppFrameSpec> buildSpecs() {
    const WindowEntries none{0, {}};
    const WindowEntries stat{1711, {{22, 3204}, {19, 204}, {1, 203}, {26, 212}}};
    const WindowEntries graph{1711, {{1, 203}, {26, 212}, {21, 3198}, {19, 204}, {22, 208}}};
    const WindowEntries numSolve{1711, {{1, 203}, {19, 204}, {7, 217}}};
    const WindowEntries pictPlot{2667, {{672, 244}, {3174, 243}}};
    const WindowEntries ddd{1711, {{1, 203}, {20, 207}, {23, 209}}};
    const WindowEntries conics{1711, {{1, 203}, {19, 3001}, {25, 211}}};
    const WindowEntries financial{1711, {{26, 212}, {1512, 228}, {1567, 3884}}};
    const WindowEntries program{1711, {{1, 504}, {34, 503}, {29, 502}, {28, 501}, {27, 500}}};
    const WindowEntries sequence{1711, {{1, 203}, {30, 216}, {19, 3000}, {21, 3003}, {24, 210}}};
    using K = AppFrameKind;
    return {
        spec("IconScreen", K::Plain, nullptr, false),
        spec("RUNCASFrame", K::RunCas, applicationMenu(984, {0, {{1, 203}}}), kRunCasIds),
        spec("EZettelApp", K::Plain, nullptr, false),
        spec("StatisticsMainFrame", K::Statistics, applicationMenu(51, stat), kStatisticsIds),
        spec("SpreadSheetApp", K::SpreadSheet, applicationMenu(984, {0, {{1416, 3884}}}), true),
        spec("GraphAplWindow", K::Graph, applicationMenu(51, graph), kGraphIds),
        spec("DDDGraphAplWindow", K::DDDGraph, applicationMenu(51, ddd), kDDDGraphIds),
        spec("GeometryAppFrame", K::Geometry, applicationMenu(51, {0, {{9, 3884}}}), true),
        spec("PicturePlotApp", K::PicturePlot, applicationMenu(984, pictPlot), true),
        spec("IADiffCalcApp", K::IADiffCalc, applicationMenu(51, none), true),
        spec("ConicsAplWindow", K::Conics, applicationMenu(51, conics), kConicsIds),
        spec("VFieldApp", K::VField, applicationMenu(984, {0, {{1581, 3884}}}), false),
        spec("NumSolveAplWindow", K::NumSolve, applicationMenu(51, numSolve), kNumSolveIds),
        spec("SequenceAplWindow", K::Sequence, applicationMenu(51, sequence), kSequenceIds),
        spec("FinancialApp", K::Financial, applicationMenu(984, financial), false),
        spec("ProgAplWindow", K::Program, applicationMenu(51, program), true),
        spec("LinkAPPFrame", K::Plain, nullptr, false),
        spec("SystemAppMainFrame", K::Plain, nullptr, false),
        spec("QUARKELFrame", K::Quarkel, applicationMenu(984, none), false),
        spec("QDMainFrame", K::Plain, nullptr, false),
    };
}

} // namespace

const AppFrameSpec& AppFrameSpecOf(int app) {
    static const std::vector<AppFrameSpec> specs = buildSpecs();
    return specs[app >= 0 && app < kAppCount ? app : 0];
}
