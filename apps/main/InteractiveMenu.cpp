/*
 * Builds the menu table from nested entry lists and looks commands up in it by message type. The
 * lists are written in screen order and converted once, level by level, into the reversed and
 * terminated record arrays of the widget; the arrays then stay in a static store because parent
 * records point into them. The lookup walks the same records recursively and yields both name and
 * id, which the wrapping of a selection and the command builder rely on. The popup labels are a
 * separate table indexed by id.
 */
#include "apps/main/InteractiveMenu.h"

#include <deque>
#include <string>
#include <vector>

#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Stands in the message field of records that show their own text; submenu records do the reverse,
// with a null text and a message number.
constexpr uint32_t ia_kTextOnly = 0xFFFFFFFF;
constexpr unsigned short ia_kEnabled = 0x8000;
constexpr unsigned short ia_kSeparator = 0x0100;

// One entry in screen order: an item, a submenu (message number and
// entries) or a separator.
struct ia_Entry {
    // The kind is not stored but follows from the fields: a filled ia_sub makes a submenu,
    // otherwise a name makes an item, and with neither the entry is a separator.
    const char* name = nullptr;
    unsigned short id = 0;
    uint32_t message = 0;
    std::vector<ia_Entry> ia_sub;
};

ia_Entry ia_item(const char* name, unsigned short id) { return {name, id, 0, {}}; }
// The message number only labels the submenu and is no item id: 593 labels a submenu here and is
// also the id of cExpand. The entries must not be empty, or ia_build takes the result for a
// separator.
ia_Entry ia_sub(uint32_t message, std::vector<ia_Entry> entries) { return {nullptr, 0, message, std::move(entries)}; }
ia_Entry ia_sep() { return {}; }

// Owns the record arrays of all levels. Submenu pointers lead into these arrays, so a stored one
// must not grow or be removed; a deque leaves its existing elements in place when another is
// appended.
std::deque<std::vector<KitMenuDescriptionML>>& ia_tables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// A level as the menu widget reads it: reversed, then the end record.
KitMenuDescriptionML* ia_build(const std::vector<ia_Entry>& level) {
    std::vector<KitMenuDescriptionML> records;
    // Walking backwards gives the reversed order: entries A, B, C become the records C, B, A and
    // the end record.
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        // The recursive call stores the submenu's array before this level stores its own, so
        // children always precede their parent in ia_tables().
        if (!it->ia_sub.empty())
            records.push_back({nullptr, it->message, KitMenuIdStyle(0, ia_kEnabled), ia_build(it->ia_sub)});
        else if (it->name)
            records.push_back({it->name, ia_kTextOnly, KitMenuIdStyle(it->id, ia_kEnabled), nullptr});
        else
            records.push_back({"", ia_kTextOnly, KitMenuIdStyle(0, ia_kSeparator), nullptr});
    }
    // Loops over a level have no count and stop at this record, so it has to be the last one. Its
    // idStyle is 0, while separators and submenus, which also have id 0, carry a style bit.
    records.push_back({nullptr, 0, 0, nullptr});
    ia_tables().push_back(std::move(records));
    // back() is this level's array, since the nested calls have finished by now. Moving the vector
    // into the store kept its buffer, and the address stays good as long as the store does.
    return ia_tables().back().data();
}

// Names repeat across groups with different ids, such as augment with 535, 552 and 567, so that
// the id and not the text tells the commands apart. Where an id occurs twice, as 513, 512, 530 and
// 529 do, the name must be the same in both places, because a lookup returns whichever it meets
// first.
std::vector<ia_Entry> ia_interactiveEntries() {
    // Built apart only to keep the nesting below readable; it becomes the last submenu of the list
    // group, whereas distribution and financial are top-level groups.
    const ia_Entry listCalculation =
        ia_sub(1246, {ia_item("dim", 603), ia_item("sum", 541), ia_item("prod", 540), ia_item("cuml", 602), ia_item("\xEE\x78list", 601),
                   ia_item("percent", 600), ia_item("polyEval", 539), ia_sep(), ia_item("sequence", 538), ia_item("sumSeq", 537)});
    const ia_Entry distribution = ia_sub(
        2638, {ia_sub(2738, {ia_item("normPDf", 637), ia_item("normCDf", 638), ia_item("tPDf", 640), ia_item("tCDf", 641),
                          ia_item("chiPDf", 642), ia_item("chiCDf", 643), ia_item("fPDf", 644), ia_item("fCDf", 645)}),
               ia_sub(2739, {ia_item("binomialPDf", 646), ia_item("binomialCDf", 647), ia_item("poissonPDf", 648),
                          ia_item("poissonCDf", 649), ia_item("geoPDf", 650), ia_item("geoCDf", 651), ia_item("hypergeoPDf", 673),
                          ia_item("hypergeoCDf", 674)}),
               ia_sub(697, {ia_item("invNormCDf", 639), ia_item("invTCDf", 653), ia_item("invChiCDf", 652), ia_item("invFCDf", 654),
                         ia_item("invBinomialCDf", 655), ia_item("invPoissonCDf", 656), ia_item("invGeoCDf", 657),
                         ia_item("invHypergeoCDf", 675)})});
    const ia_Entry financial = ia_sub(
        1567, {ia_sub(1731, {ia_item("simpInt", 678), ia_item("simpFV", 679)}),
               ia_sub(1732, {ia_item("cmpdN", 680), ia_item("cmpdIR", 681), ia_item("cmpdPV", 682), ia_item("cmpdPmt", 683),
                          ia_item("cmpdFV", 684)}),
               ia_sub(1733, {ia_item("cashNPV", 685), ia_item("cashIRR", 686), ia_item("cashPBP", 687), ia_item("cashNFV", 688)}),
               ia_sub(1734, {ia_item("amortBal", 689), ia_item("amortInt", 690), ia_item("amortPrn", 691), ia_item("amortSumInt", 692),
                          ia_item("amortSumPrn", 693)}),
               ia_sub(1735, {ia_item("convEff", 694), ia_item("convNom", 695)}),
               ia_sub(1736, {ia_item("priceCost", 696), ia_item("priceSell", 697), ia_item("priceMargin", 698)}),
               ia_item("dayCount", 699),
               ia_sub(1739, {ia_item("bondPriceDate", 700), ia_item("bondYieldDate", 701), ia_item("bondPriceTerm", 702),
                          ia_item("bondYieldTerm", 703)})});
    return {
        ia_sub(1245, {ia_item("approx", 588), ia_item("simplify", 587), ia_item("expand", 504),
                   ia_sub(2629, {ia_item("factor", 586), ia_item("rFactor", 585), ia_item("factorOut", 503)}),
                   ia_item("combine", 584), ia_item("collect", 502), ia_sep(), ia_item("tExpand", 583), ia_item("tCollect", 582), ia_sep(),
                   ia_item("expToTrig", 581), ia_item("trigToExp", 580), ia_sep(),
                   ia_sub(2630, {ia_item("toFrac", 579), ia_item("propFrac", 578)}),
                   ia_sub(2631, {ia_item("dms", 501), ia_item("toDMS", 577)})}),
        ia_sub(1570, {ia_item("solve", 513), ia_item("dSolve", 512), ia_sep(), ia_item("taylor", 511), ia_item("laplace", 510),
                   ia_item("invLaplace", 509), ia_item("fourier", 508), ia_item("invFourier", 507), ia_item("FFT", 506),
                   ia_item("IFFT", 505)}),
        ia_sub(1246, {ia_item("diff", 528), ia_item("impDiff", 527), ia_item("\xEE\x53", 526), ia_item("lim", 525),
                   ia_item("\xEE\x51", 524), ia_item("\xEE\x52", 523), ia_item("rangeAppoint", 522), ia_item("mod", 521), ia_sep(),
                   ia_sub(2633, {ia_item("tanLine", 520), ia_item("normal", 519), ia_item("arcLen", 518)}),
                   ia_sub(2634, {ia_item("fMin", 517), ia_item("fMax", 516)}), ia_sub(2635, {ia_item("gcd", 515), ia_item("lcm", 514)}),
                   ia_sub(2725, {ia_item("denominator", 590), ia_item("numerator", 589)})}),
        ia_sub(1247, {ia_item("arg", 597), ia_item("conjg", 596), ia_item("re", 595), ia_item("im", 594), ia_item("cExpand", 593), ia_sep(),
                   ia_item("compToPol", 592), ia_item("compToTrig", 591), ia_item("compToRect", 705)}),
        ia_sub(593, {ia_sub(2736, {ia_item("seq", 536), ia_item("augment", 535), ia_item("fill", 534), ia_item("subList", 533), ia_sep(),
                             ia_item("shift", 532), ia_item("rotate", 531), ia_sep(), ia_item("sortA", 599), ia_item("sortD", 598),
                             ia_sep(), ia_item("listToMat", 530), ia_item("matToList", 529)}),
                  ia_sub(2, {ia_item("min", 549), ia_item("max", 548), ia_item("mean", 547), ia_item("median", 546), ia_item("mode", 545),
                          ia_item("Q\xEC\xF1", 544), ia_item("Q\xEC\xF3", 543), ia_item("percentile", 542), ia_sep(),
                          ia_item("stdDev", 605), ia_item("variance", 604)}),
                  listCalculation}),
        ia_sub(2081, {ia_sub(2736, {ia_item("trn", 608), ia_item("augment", 552), ia_item("ident", 607), ia_item("fill", 551),
                              ia_item("subMat", 550), ia_item("diag", 606), ia_sep(), ia_item("listToMat", 530),
                              ia_item("matToList", 529)}),
                   ia_sub(1246, {ia_item("dim", 620), ia_item("det", 619), ia_item("norm", 618), ia_item("rank", 617), ia_sep(),
                              ia_item("ref", 616), ia_item("rref", 615), ia_sep(), ia_item("eigVl", 614), ia_item("eigVc", 613), ia_sep(),
                              ia_item("LU", 558), ia_item("QR", 557)}),
                   ia_sub(2737, {ia_item("swap", 556), ia_item("mRow", 555), ia_item("mRowAdd", 554), ia_item("rowAdd", 553),
                              ia_item("rowDim", 612), ia_item("rowNorm", 611), ia_item("colDim", 610), ia_item("colNorm", 609)})}),
        ia_sub(1203, {ia_item("augment", 567), ia_item("fill", 566), ia_item("dim", 622), ia_item("unitV", 621), ia_sep(),
                   ia_item("angle", 565), ia_item("norm", 623), ia_sep(), ia_item("crossP", 564), ia_item("dotP", 563), ia_sep(),
                   ia_item("toRect", 562), ia_item("toPol", 561), ia_item("toSph", 560), ia_item("toCyl", 559)}),
        ia_sub(1252, {ia_item("solve", 513), ia_item("dSolve", 512), ia_sep(), ia_item("rewrite", 629), ia_item("exchange", 628),
                   ia_item("eliminate", 572), ia_item("absExpand", 627), ia_item("andConnect", 571), ia_sep(), ia_item("getRight", 626),
                   ia_item("getLeft", 625), ia_sep(),
                   ia_sub(1132, {ia_item("and", 570), ia_item("or", 569), ia_item("xor", 568), ia_item("not", 624)})}),
        ia_sub(1253, {ia_item("arrange", 631), ia_item("replace", 630), ia_item("invert", 573), ia_item("apply", 632)}),
        distribution,
        financial,
        ia_item("Define", 574),
    };
}

} // namespace

// The first call builds the table and later calls return the same pointer, so item texts obtained
// from it may be kept.
KitMenuDescriptionML* RUNCASIntractiveMenu() {
    static KitMenuDescriptionML* menu = ia_build(ia_interactiveEntries());
    return menu;
}

// A depth-first search in record order, that is from the bottom of the screen upwards. Type 8344
// belongs to id 513, and its solve is found in group 1252 before the one in group 1570 is reached.
// Without a match *id keeps its old value, so callers test the returned text first; id itself may
// be null.
const char* GetMenuString(KitMenuDescriptionML* menu, unsigned short type, unsigned short* id) {
    for (KitMenuDescriptionML* r = menu; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        // A submenu record is never a match itself; when nothing inside fits, the search goes on
        // with the next record.
        if (r->subMenu) {
            if (const char* t = GetMenuString(r->subMenu, type, id)) return t;
            continue;
        }
        const unsigned short rid = KitMenuRecordId(r->idStyle);
        // Separators have id 0 and must be skipped explicitly, since id 0 would otherwise answer
        // to type 136.
        if (!rid || SignalType(rid) != type) continue;
        if (id) *id = rid;
        return r->text;
    }
    return nullptr;
}

// The line is cast without a check, so the caller must pass a MathWindowQD;
// RUNCASIntractiveCommand makes sure of that and of an existing selection. With x+1 selected, the
// item factor gives factor(x+1).
int EchoIntractiveMenuString(KitThing* line, KitMenuDescriptionML* menu, unsigned short type) {
    unsigned short id = 0;
    const char* text = GetMenuString(menu, type, &id);
    if (!text) return 0;
    static_cast<MathWindowQD*>(line)->InsertTextAroundSelection(QDString((std::string(text) + "(").c_str()),
                                                                QDString(")"));
    return 1;
}

// For instance unitV, id 621, reads entry 41 and gets 1303, while not, id 624, gets -1. The table
// depends on the item ids: renumbering items in the menu means moving their labels as well.
int InteractiveVerifyLabel(unsigned short id) {
    // Indexed by id - 580 for the ids 580..629.
    static const short labels[50] = {
        2006, 2005, 2006, 2006, -1,   -1,   -1,   -1,   -1,   2007,  // 580-589
        2007, 2008, 2008, 2008, 2008, 2008, 2008, 2008, 1996, 1996,  // 590-599
        1996, 1996, 1996, 1996, 1996, 1996, 2010, 2009, 1292, 1292,  // 600-609
        1292, 1292, 1292, 2010, 2010, 1292, 1292, 1292, 1292, 2010,  // 610-619
        1292, 1303, 1303, 1303, -1,   2011, 2011, 1310, 2011, 2011,  // 620-629
    };
    // Must come before the indexing. Wrapped items outside the table, such as 579 or 705, end here
    // with no label.
    if (id < 580 || id > 629) return -1;
    return labels[id - 580];
}
