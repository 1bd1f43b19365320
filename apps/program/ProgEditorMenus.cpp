/*
 * Describes the menus as nested Node lists and turns them, on first use, into the record tables
 * that the menu widgets read. pemBuild walks a list, hands out the item ids in sequence and parks
 * tables and texts in two function-local deques, so the raw pointers inside the records stay valid
 * until the program ends. pemMenus runs this once, keyword menus first and then the bar that
 * points to them. The way back starts from a message type: GetProgCommandStr picks the menu by
 * range, pemFind finds the record, and the catalogue entry of its keyword decides which blanks or
 * parenthesis are added.
 */
#include "apps/program/ProgEditorMenus.h"

#include <cstring>
#include <deque>
#include <vector>

#include "mathedit/intermediate/Catalogue.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// A menu in display order: an item is a keyword (its id given in order
// from the menu's range) or a submenu; an empty text is a separator.
struct Node {
    std::string text;
    // A non-empty list is what makes a node a submenu for pemBuild. A sub() given an empty list
    // would become an ordinary item and use up an id.
    std::vector<Node> children;
    bool separator = false;
};

Node kw(const char* text) { return Node{text, {}, false}; }
Node sub(const char* text, std::vector<Node> children) { return Node{text, std::move(children), false}; }
Node sep() { return Node{"", {}, true}; }

// Owns the finished tables. A deque does not move its elements on push_back, so a table's address,
// stored as subMenu in its parent, survives the tables added later.
std::deque<std::vector<KitMenuDescriptionML>>& pemTables() {
    static std::deque<std::vector<KitMenuDescriptionML>> t;
    return t;
}
// Owns the item texts for the same reason: a short string keeps its characters inside the string
// object, so in a vector a reallocation would leave the c_str() pointers in the records dangling.
std::deque<std::string>& pemTexts() {
    static std::deque<std::string> t;
    return t;
}

// Builds the table of one menu level in table order (reversed display
// order), numbering items depth first: submenus first, then the item.
KitMenuDescriptionML* pemBuild(const std::vector<Node>& nodes, unsigned short& nextId) {
    std::vector<KitMenuDescriptionML> display;
    for (const Node& n : nodes) {
        if (n.separator) {
            // A separator takes no id. In "Setup(1)" DefaultSetup gets 3221 and SetStandard, after
            // the separator, 3222.
            display.push_back({nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, 0x0100), nullptr});
            continue;
        }
        // The nodes are temporaries that die soon after the build, so the record must point at the
        // stored copy and not at n.text.
        pemTexts().push_back(n.text);
        const char* text = pemTexts().back().c_str();
        if (!n.children.empty()) {
            // The recursion shares nextId by reference, so numbering runs on through the submenu
            // and continues after it. The submenu's own record has id 0 and thus cannot be
            // mistaken for a command.
            KitMenuDescriptionML* child = pemBuild(n.children, nextId);
            display.push_back({text, 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), child});
        } else {
            display.push_back({text, 0xFFFFFFFF, KitMenuIdStyle(nextId++, 0x8000), nullptr});
        }
    }
    // Ids were given in display order before this reversal, so the stored table runs from the
    // highest id down. The zero record must be added after the reversal, since loops over the
    // table stop there.
    std::vector<KitMenuDescriptionML> table(display.rbegin(), display.rend());
    table.push_back({nullptr, 0, 0, nullptr});
    pemTables().push_back(std::move(table));
    // Moving the vector hands over its buffer, and the table is not changed afterwards, so data()
    // remains valid for the caller to keep.
    return pemTables().back().data();
}

// The order here fixes the ids: ":" is 3025, Lbl 3027, Goto 3028, and Define, the last, 3064,
// which is PROG_CTRL_LAST. One more keyword would get 3065, outside the ranges GetProgCommandStr
// tests, and two more would run into 3066, the id of Input. Adding keywords therefore means moving
// the range constants too.
std::vector<Node> pemCtrl() {
    return {kw(":"), kw("\xEE\x0F"),
            sub("Jump", {kw("Lbl"), kw("Goto")}),
            sub("If", {kw("If"), kw("Then"), kw("ElseIf"), kw("Else"), kw("IfEnd")}),
            sub("For", {kw("For"), kw("To"), kw("Step"), kw("Next")}),
            sub("Do", {kw("Do"), kw("LpWhile")}),
            sub("While", {kw("While"), kw("WhileEnd")}),
            sub("Switch", {kw("Switch"), kw("Case"), kw("Default"), kw("SwitchEnd")}),
            sub("Control", {kw("Skip"), kw("Return"), kw("Break"), kw("Stop"), kw("Wait"), kw("Pause")}),
            sub("Logic", {kw("="), kw("\xEE\x11"), kw("<"), kw(">"), kw("\xEE\x12"), kw("\xEE\x13"), kw("and"),
                          kw("or"), kw("xor"), kw("not")}),
            sub("Misc", {kw("'"), kw("\""), kw("Define")})};
}

// Nested submenus are numbered where they stand: Plot and its neighbours take 3095 to 3099, the
// Pixel items 3100 to 3103, and Distance follows with 3104. The last item, ColorYellow, gets 3128.
std::vector<Node> pemIO() {
    return {sub("Input", {kw("Input"), kw("InputStr"), kw("InputFunc"), kw("GetKey"), kw("GetPen")}),
            sub("Output", {kw("Print"), kw("Locate"), kw("Message"), kw("PrintNatural")}),
            sub("Display", {kw("DispText"), kw("DispFTable"), kw("DispSmryTbl"), kw("DispSeqTbl"), kw("DispDfrTbl"),
                            kw("DispQutTbl"), kw("DispDQTbl"), kw("DispFibTbl"), kw("DispListEditor"),
                            kw("DispStat")}),
            sub("Draw", {kw("DrawGraph"), kw("DrawShade"), kw("DrawFTGCon"), kw("DrawFTGPlot"), kw("DrawSeqCon"),
                         kw("DrawSeqPlt"), kw("DrawSeqEtrCon"), kw("DrawSeqEtrPlt"), kw("DrawConics"),
                         kw("DrawStat")}),
            sub("Sketch", {sub("Plot", {kw("Plot"), kw("PlotChg"), kw("PlotOff"), kw("PlotOn"), kw("plotTest")}),
                           sub("Pixel", {kw("PxlChg"), kw("PxlOff"), kw("PxlOn"), kw("pxlTest")}), kw("Distance"),
                           kw("Line"), kw("Circle"), kw("Horizontal"), kw("Vertical"), kw("TangentLine"),
                           kw("NormalLine"), kw("Inverse"), kw("Text")}),
            sub("Clear", {kw("Cls"), kw("ClrText"), kw("ClrGraph")}),
            sub("Communication", {kw("OpenComPort38k"), kw("CloseComPort38k"), kw("Send38k"), kw("Receive38k"),
                                  kw("SendVar38k"), kw("GetVar38k")}),
            sub("Color", {kw("ColorBlack"), kw("ColorBlue"), kw("ColorRed"), kw("ColorMagenta"), kw("ColorGreen"),
                          kw("ColorCyan"), kw("ColorYellow")})};
}

// Numbered from 3131 to 3256, inside the range that ends at 3270. The literal of the last item is
// split in two because a hex escape takes as many hex digits as follow, and the "d" of "disp"
// would be read as part of it.
std::vector<Node> pemMisc() {
    return {
        sub("Statistics(1)",
            {kw("StatGraph"), kw("StatGraphSel"),
             sub("Graph", {kw("Scatter"), kw("xyLine"), kw("NPPlot"), kw("Histogram"), kw("MedBox"), kw("ModBox"),
                           kw("NDist"), kw("Broken")}),
             sub("Regression", {kw("LinearR"), kw("MedMed"), kw("QuadR"), kw("CubicR"), kw("QuartR"), kw("LogR"),
                                kw("ExpR"), kw("abExpR"), kw("PowerR"), kw("SinR"), kw("LogisticR")})}),
        sub("Statistics(2)", {kw("Square"), kw("Cross"), kw("Ldot"), kw("Dot"), kw("DefaultListEditor")}),
        sub("Graph&Table(1)",
            {kw("GraphType"), kw("Intersection"), kw("Union"), kw("GTSelOn"), kw("GTSelOff"), kw("SmryTSelOn"),
             kw("ViewWindow"), kw("LogP"), kw("CallUndef"), sub("Zoom", {kw("ZFactor"), kw("ZAuto")}),
             sub("Plot Type", {kw("PTDot"), kw("PTNormal"), kw("PTBrokenThck"), kw("PTThick"), kw("PTThin")}),
             sub("Sheet", {kw("SheetActive"), kw("SheetName"), kw("ClearSheet")})}),
        sub("Graph&Table(2)", {kw("StoGMem"), kw("StoPict"), kw("StoVWin"), kw("RclGMem"), kw("RclPict"),
                               kw("RclVWin"), kw("ClrPict")}),
        sub("Sequence", {kw("SeqSelOn"), kw("SeqSelOff"), kw("SeqType")}),
        sub("Variable", {sub("Folder", {kw("NewFolder"), kw("DelFolder"), kw("LockFolder"), kw("UnlockFolder"),
                                        kw("GetFolder"), kw("SetFolder")}),
                         kw("MoveVar"), kw("CopyVar"), kw("Rename"), kw("DelVar"), kw("Clear_a_z"), kw("Lock"),
                         kw("Unlock"), kw("GetType"), kw("Local")}),
        sub("String(1)", {kw("ChrToNum"), kw("ExpToStr"), kw("NumToChr"), kw("NumToStr"), kw("StrJoin"),
                          kw("StrCmp"), kw("StrInv"), kw("StrLeft"), kw("StrLen")}),
        sub("String(2)", {kw("StrLwr"), kw("StrMid"), kw("StrRight"), kw("StrRotate"), kw("StrShift"), kw("StrSrc"),
                          kw("strToExp"), kw("StrUpr"), kw("#")}),
        sub("Setup(1)", {kw("On"), kw("Off"), kw("DefaultSetup"), sep(), kw("SetStandard"), kw("SetDecimal"),
                         kw("SetReal"), kw("SetComplex"), kw("SetDegree"), kw("SetRadian"), kw("SetGrad")}),
        sub("Setup(2)", {kw("SetNormal"), kw("SetFix"), kw("SetSci"), kw("SetDrawCon"), kw("SetDrawPlt"),
                         kw("SetSimulGraph"), kw("SetDispGCon"), kw("SetAxes"), kw("SetCoord"), kw("SetGrid"),
                         kw("LineType"), kw("SetLabel")}),
        sub("Setup(3)", {kw("SetDeriv"), kw("SetFunc"), kw("SetLeadCursor"), kw("SetTVariable"), kw("TableInput"),
                         kw("SetSmryTable"), kw("VWin"), kw("SetSmryTableQD")}),
        sub("Setup(4)", {kw("SetInequalityPlot"), kw("SetSketchColor"), kw("SetGraphColor"), kw("SetStatWinAuto"),
                         kw("SetCellWidth"), kw("SetSequence"), kw("StepDisp"), kw("Set\xEC\x78" "disp")}),
    };
}

struct PemMenus {
    // Indexed as in ProgKeywordMenu: 0 Ctrl, 1 I/O, 2 Misc. The bar's submenus are these same
    // tables, not copies, so an item has the same id in both.
    KitMenuDescriptionML* keyword[3];
    KitMenuDescriptionML* bar;
};

const PemMenus& pemMenus() {
    // A static local is initialised only once, even when several threads arrive together, so
    // repeated calls neither add tables to the deques nor change the pointers handed out.
    static const PemMenus menus = [] {
        PemMenus m{};
        // The counter is set anew for each menu, so a keyword added to one menu does not shift the
        // ids of the next.
        unsigned short id = PROG_CTRL_FIRST;
        m.keyword[0] = pemBuild(pemCtrl(), id);
        id = PROG_IO_FIRST;
        m.keyword[1] = pemBuild(pemIO(), id);
        id = PROG_MISC_FIRST;
        m.keyword[2] = pemBuild(pemMisc(), id);
        // A record names its label in one of two ways: a literal text with number 0xFFFFFFFF, or a
        // null text with a number.
        auto entry = [](const char* text, uint32_t number, unsigned short id) {
            return KitMenuDescriptionML{text, number, KitMenuIdStyle(id, 0x8000), nullptr};
        };
        // Same reversal and end record as in pemBuild, for menus whose ids are fixed by hand
        // instead of counted.
        auto table = [](std::vector<KitMenuDescriptionML> display) {
            std::vector<KitMenuDescriptionML> t(display.rbegin(), display.rend());
            t.push_back({nullptr, 0, 0, nullptr});
            pemTables().push_back(std::move(t));
            return pemTables().back().data();
        };
        const KitMenuDescriptionML separator{nullptr, 0xFFFFFFFF, KitMenuIdStyle(0, 0x0100), nullptr};
        // The submenu tables come first because the edit table stores their addresses.
        KitMenuDescriptionML* save = table({entry(nullptr, 1194, 3009), entry(nullptr, 1076, 3010)});
        KitMenuDescriptionML* mode =
            table({entry("\xEE\x86Normal", 0xFFFFFFFF, 3011), entry("\xEE\x86Text", 0xFFFFFFFF, 3012)});
        KitMenuDescriptionML* search = table({entry(nullptr, 1102, 3015),
                                              entry(nullptr, 1103, 3016), separator,
                                              entry(nullptr, 1104, 3017),
                                              entry(nullptr, 1105, 3018)});
        // The ids from 3000 up repeat the command constants of ProgEditor, such as 3007 for
        // kNewFile and 3847 for kSelectAll, and have to change together with them.
        KitMenuDescriptionML* edit = table({
            entry(nullptr, 1072, 3007),
            entry(nullptr, 1073, 3008),
            {nullptr, 1074, KitMenuIdStyle(0, 0x8000), save},
            entry(nullptr, 1099, 3014),
            separator,
            {nullptr, 1100, KitMenuIdStyle(0, 0x8000), mode},
            entry(nullptr, 1101, 3013),
            separator,
            entry(nullptr, 44, 1026),
            entry(nullptr, 45, 1027),
            entry(nullptr, 46, 1028),
            entry(nullptr, 47, 3847),
            separator,
            {nullptr, 146, KitMenuIdStyle(0, 0x8000), search},
            separator,
            entry(nullptr, 48, 3000),
        });
        m.bar = table({
            {nullptr, 41, KitMenuIdStyle(0, 0x8000), edit},
            {"Ctrl", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), m.keyword[0]},
            {"I/O", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), m.keyword[1]},
            {"Misc", 0xFFFFFFFF, KitMenuIdStyle(0, 0x8000), m.keyword[2]},
        });
        return m;
    }();
    return menus;
}

const CatalogueEntry* pemCatalogue(const std::string& name) {
    // A linear, case-sensitive search that returns the first match. Entries with a null name are
    // skipped because comparing a std::string with a null pointer is undefined.
    for (const CatalogueEntry& e : CatalogAll)
        if (e.name && name == e.name) return &e;
    return nullptr;
}

// Searches depth first and writes *text only on success. The text may still be null then, as for
// the Edit items labelled by number, so callers must check it as well as the result.
bool pemFind(KitMenuDescriptionML* menu, unsigned short messageType, const char** text) {
    for (KitMenuDescriptionML* r = menu; r && !KitMenuIsEndRecord(r->idStyle) ; ++r) {
        if (r->subMenu && pemFind(r->subMenu, messageType, text)) return true;
        const unsigned short id = KitMenuRecordId(r->idStyle);
        // Separators and submenu records have id 0 and are passed over; without this test their id
        // would be turned into a message type and compared like a command's.
        if (id && !r->subMenu && SignalType(id) == messageType) {
            *text = r->text;
            return true;
        }
    }
    return false;
}

} // namespace

KitMenuDescriptionML* ProgEditorMenu() { return pemMenus().bar; }

KitMenuDescriptionML* ProgKeywordMenu(int which) {
    return which >= 0 && which < 3 ? pemMenus().keyword[which] : nullptr;
}

int ProgEchoMenuString(KitMenuDescriptionML* menu, unsigned short messageType, std::string* out) {
    const char* text = nullptr;
    // On failure *out keeps its old content. A record found without a literal text counts as a
    // failure too, since there is nothing to insert.
    if (!menu || !pemFind(menu, messageType, &text) || !text) return 0;
    const std::string keyword = text;
    const CatalogueEntry* e = pemCatalogue(keyword);
    // A keyword with no catalogue entry is handled as kind 0. As an example of the forms, "and"
    // listed as CAT_SHOW_BLANKS is inserted as " and ", which keeps it apart from the operands on
    // both sides.
    switch (e ? e->kind : 0) {
    case CAT_SHOW_CALL: *out = keyword + "("; break;
    case CAT_SHOW_BLANK_AFTER: *out = keyword + " "; break;
    case CAT_SHOW_BLANKS: *out = " " + keyword + " "; break;
    default: *out = keyword; break;
    }
    return 1;
}

int GetProgCommandStr(unsigned short messageType, std::string* out) {
    // The bounds are ids while the argument is a message type, so they are converted first. With
    // 136 + 16 x id, the Ctrl range 3025 to 3064 becomes 48536 to 49160, and Goto (3028) arrives
    // as 48584.
    auto typeOf = [](unsigned short id) { return SignalType(id); };
    if (messageType >= typeOf(PROG_CTRL_FIRST) && messageType <= typeOf(PROG_CTRL_LAST))
        return ProgEchoMenuString(ProgKeywordMenu(0), messageType, out);
    if (messageType >= typeOf(PROG_IO_FIRST) && messageType <= typeOf(PROG_IO_LAST))
        return ProgEchoMenuString(ProgKeywordMenu(1), messageType, out);
    if (messageType >= typeOf(PROG_MISC_FIRST) && messageType <= typeOf(PROG_MISC_LAST))
        return ProgEchoMenuString(ProgKeywordMenu(2), messageType, out);
    return 0;
}
