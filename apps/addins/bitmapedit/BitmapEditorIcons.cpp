/*
 * Builds the button lists and menu tables that tie the editor's command ids to icons and texts. A
 * button list is filled on the first call of its getter, stays for the life of the program and
 * ends with an entry that has no icon. Icons are generated on demand into a cache keyed by id, so
 * an id used in several lists shares one bitmap. The menus are static arrays in which the bar
 * points to its submenus.
 */
#include "apps/addins/bitmapedit/BitmapEditorIcons.h"

#include <array>
#include <map>
#include <memory>

#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "core/KitBitmap.h"

namespace {

constexpr int kIconSide = 24;
constexpr int kIconRow = kIconSide / 8;

// Keeps the bits next to the bitmap made from them, so that both live equally long.
struct Icon {
    std::array<unsigned char, kIconRow * kIconSide> bits{};
    KitBitmap bitmap;
};

// A framed square filled with a sample of a fill pattern picked by the id,
// so that neighbouring buttons look apart.
KitBitmap* iconFor(unsigned short id) {
    static std::map<unsigned short, std::unique_ptr<Icon>> icons;
    // Looking up a new id inserts an empty pointer, which is the sign that the icon still has to
    // be drawn.
    auto& slot = icons[id];
    if (!slot) {
        slot = std::make_unique<Icon>();
        // Ids 2275 to 2284 show their own pattern, 0 to 9. Other ids get a pattern from 1 to 9:
        // 2254 % 9 is 4, so it takes pattern 5 and 2255 takes 6. Ids nine apart look the same.
        const int pattern = id >= 2275 && id <= 2284 ? id - 2275 : id % 9 + 1;
        for (int y = 0; y < kIconSide; ++y)
            for (int x = 0; x < kIconSide; ++x) {
                // The frame lines are at 2 and 21 and the filling covers 3 to 20. As one matching
                // coordinate is enough, the lines run across the full icon and cross at the
                // corners.
                const bool edge = x == 2 || y == 2 || x == kIconSide - 3 || y == kIconSide - 3;
                const bool inside = x > 2 && y > 2 && x < kIconSide - 3 && y < kIconSide - 3;
                // The icon uses 3 bytes per row with the leftmost pixel in the high bit: (10, 5)
                // sets bit 0x20 in byte 5 * 3 + 1 = 16.
                if (edge || (inside && FillPatternBlack(pattern, x, y)))
                    slot->bits[static_cast<size_t>(y * kIconRow + x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
            }
        slot->bitmap = KitConstBitmap1(slot->bits.data(), kIconSide, kIconSide, 0x0000);
    }
    return &slot->bitmap;
}

template <size_t N> struct List {
    // One place more than the buttons, for the closing entry.
    QDMultiButtonDescription items[N + 1];
};

template <size_t N>
const QDMultiButtonDescription* makeList(List<N>& list, const std::array<std::pair<unsigned short, const char*>, N>& entries,
                                         unsigned short closing) {
    for (size_t i = 0; i < N; ++i)
        list.items[i] = {iconFor(entries[i].first), entries[i].first, entries[i].second};
    // The closing entry has neither icon nor text but still carries an id. The returned pointer
    // leads into the list, so the list passed in must be static.
    list.items[N] = {nullptr, closing, nullptr};
    return list.items;
}

// Buttons appear in the order given here and not by id, which is why 2260 can stand last.
constexpr std::array<std::pair<unsigned short, const char*>, 11> kTools = {{
    {2254, "DrawPencil"}, {2255, "DrawErase"}, {2256, "DrawLine"}, {2257, "DrawArrowLine"}, {2258, "DrawHVLine"},
    {2259, "DrawPolyLine"}, {2261, "DrawRect"}, {2262, "DrawSquare"}, {2263, "DrawEllipse"}, {2264, "DrawCircle"},
    {2260, "DrawText"},
}};
constexpr std::array<std::pair<unsigned short, const char*>, 4> kView = {{
    {2252, "SelectDrag"}, {2253, "Pan"}, {2299, "ZoomIn"}, {2300, "ZoomOut"},
}};

} // namespace

const QDMultiButtonDescription* BitEditFloatingToolbarList() {
    static List<15> list;
    // The view entries take places 0 to 3 and the tools 4 to 14. The sizes are written out, so a
    // new tool changes the 11 here and in BitEditToolsList as well as the 15.
    static const QDMultiButtonDescription* made = [] {
        std::array<std::pair<unsigned short, const char*>, 15> all{};
        for (size_t i = 0; i < 4; ++i)
            all[i] = kView[i];
        for (size_t i = 0; i < 11; ++i)
            all[4 + i] = kTools[i];
        return makeList(list, all, 2251);
    }();
    return made;
}

const QDMultiButtonDescription* BitEditViewList() {
    static List<4> list;
    // The static initialiser runs once; later calls return the same pointer.
    static const QDMultiButtonDescription* made = makeList(list, kView, 2265);
    return made;
}

const QDMultiButtonDescription* BitEditToolsList() {
    static List<11> list;
    static const QDMultiButtonDescription* made = makeList(list, kTools, 2251);
    return made;
}

const QDMultiButtonDescription* BitEditWidthList() {
    static List<4> list;
    static const QDMultiButtonDescription* made = makeList<4>(
        list, {{{2267, "Thick1"}, {2268, "Thick2"}, {2269, "Thick3"}, {2270, "Thick4"}}}, 2266);
    return made;
}

const QDMultiButtonDescription* BitEditColorList() {
    static List<2> list;
    static const QDMultiButtonDescription* made = makeList<2>(list, {{{2273, "LineBlack"}, {2272, "LineWhite"}}}, 2271);
    return made;
}

const QDMultiButtonDescription* BitEditPatternList() {
    // These ids are the range that iconFor maps straight to patterns, so a button shows the
    // filling it stands for.
    static List<10> list;
    static const QDMultiButtonDescription* made = makeList<10>(
        list,
        {{{2275, "Fill0"}, {2276, "Fill1"}, {2277, "Fill2"}, {2278, "Fill3"}, {2279, "Fill4"}, {2280, "Fill5"},
          {2281, "Fill6"}, {2282, "Fill7"}, {2283, "Fill8"}, {2284, "FillTransparent"}}},
        2274);
    return made;
}

const QDMultiButtonDescription* BitEditShortPatternList() {
    static List<3> list;
    // Reuses three ids and the closing id of the full pattern list, so both lists send the same
    // commands and share icons.
    static const QDMultiButtonDescription* made =
        makeList<3>(list, {{{2275, "Fill0"}, {2276, "Fill1"}, {2284, "FillTransparent"}}}, 2274);
    return made;
}

KitBitmap* BitEditIcon(unsigned short id) { return iconFor(id); }

namespace {
constexpr unsigned short kItem = 0x8000, kCheck = 0x8200, kSeparator = 0x0100;
constexpr KitMenuDescriptionML item(uint32_t text, unsigned short id, unsigned short style = kItem) {
    return {nullptr, text, KitMenuIdStyle(id, style), nullptr};
}
// A separator is told from the closing entry by its text number, 0xFFFFFFFF against 0.
constexpr KitMenuDescriptionML separator() { return {nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, kSeparator), nullptr}; }
// A submenu title has id 0, as it opens a menu and sends no command of its own.
constexpr KitMenuDescriptionML sub(uint32_t text, KitMenuDescriptionML* menu) {
    return {nullptr, text, KitMenuIdStyle(0, kItem), menu};
}
constexpr KitMenuDescriptionML end() { return {nullptr, 0, 0, nullptr}; }

// In an item the text number comes first and the command id second. Apart from 2303 the ids are
// those of kTools, so menu and buttons send the same commands. The order is reversed, so an entry
// meant for the top goes just before end().
KitMenuDescriptionML gDraw[] = {
    item(1685, 2303, kCheck), separator(), item(150, 2260), item(1167, 2263), item(704, 2264), item(1188, 2261),
    item(1682, 2262), item(1209, 2259), item(1203, 2257), item(1683, 2256), item(1681, 2255), item(1680, 2254),
    end(),
};
KitMenuDescriptionML gView[] = {item(1684, 2301, kCheck), end()};
// 3846 is also the command that the backspace key queues in BitmapEditorModes.cpp, so the two must
// stay equal.
KitMenuDescriptionML gEdit[] = {
    item(48, 1031), separator(), item(1692, 2292), item(1686, 2293), item(1689, 2297), item(1688, 2294),
    item(1687, 2295), separator(), item(47, 1030), item(46, 1028), item(45, 1027), item(44, 1026), separator(),
    item(52, 3846), end(),
};
KitMenuDescriptionML gFile[] = {item(1194, 2290), item(143, 2288), item(137, 2287), end()};
KitMenuDescriptionML gBar[] = {sub(845, gDraw), sub(178, gView), sub(41, gEdit), sub(53, gFile), end()};
} // namespace

KitMenuDescriptionML* BitEditMenu() { return gBar; }
