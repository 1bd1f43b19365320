/*
 * Builds the Main window's menu tables and toolbar, and types the name of a chosen Action command
 * into the focused math line. The entries are written as nested lists in screen order, and build
 * turns each level into a reversed record array that a static store keeps alive, so the menu
 * pointers stay valid. RUNCASModuleMenu puts the three top menus together, while RUNCASCommand
 * uses the Action tree a second time, as the lookup from a message type to the text to insert.
 * AddUI fills the toolbar and picks the launcher that fits the display's orientation.
 */
#include "apps/main/RUNCASMenus.h"

#include <deque>
#include <string>
#include <vector>

#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/shared/RUNCASToolbarArt.h"
#include "core/QDString.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Stands in the message field of a record that shows its own literal text, and of a separator.
// Records worded by message have a null text instead.
constexpr uint32_t kTextOnly = 0xFFFFFFFF;
constexpr unsigned short kEnabled = 0x8000;
constexpr unsigned short kSeparator = 0x0100;
// The two ends are 2864 apart for 179 ids, so 16 per id. RUNCASCommand claims the whole range, so
// an Action command given an id outside 300 to 479 would never be typed.
constexpr unsigned short kFirstCommandType = 4936;  // item 300
constexpr unsigned short kLastCommandType = 7800;   // item 479

// One entry in screen order: an item (name or message number, and id), a
// submenu (its message number and entries) or a separator (neither).
struct MenuEntry {
    const char* name = nullptr;
    unsigned short id = 0;
    uint32_t message = 0;
    // Tested before the other fields in build. An entry with an empty list therefore does not
    // become a submenu: it falls through to the message case and ends as a plain item with id 0.
    std::vector<MenuEntry> sub;
};

// The name is both what the menu shows and what EchoMenuString types into the line, so rewording
// an item here also changes the command that is entered.
MenuEntry item(const char* name, unsigned short id) { return {name, id, 0, {}}; }
// An item worded in the current language.
MenuEntry said(uint32_t message, unsigned short id) { return {nullptr, id, message, {}}; }
MenuEntry sub(uint32_t message, std::vector<MenuEntry> entries) { return {nullptr, 0, message, std::move(entries)}; }
MenuEntry sep() { return {}; }

// Owns each record array built here for the life of the program. A deque is needed because the
// menus hold raw pointers into the arrays: adding another array at the end leaves those already
// stored where they are.
std::deque<std::vector<KitMenuDescriptionML>>& tables() {
    static std::deque<std::vector<KitMenuDescriptionML>> all;
    return all;
}

// A level as the menus read it: reversed, then the end record.
KitMenuDescriptionML* build(const std::vector<MenuEntry>& level) {
    // Records are collected locally and stored only when the level is complete. A submenu met on
    // the way is built by a recursive call, which adds its own array to the store first; its
    // pointer then goes into the parent's record. For the entries A, separator, B the result is B,
    // separator, A, end record.
    std::vector<KitMenuDescriptionML> records;
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
        if (!it->sub.empty())
            records.push_back({nullptr, it->message, KitMenuIdStyle(0, kEnabled), build(it->sub)});
        else if (it->name)
            records.push_back({it->name, kTextOnly, KitMenuIdStyle(it->id, kEnabled), nullptr});
        else if (it->message)
            records.push_back({nullptr, it->message, KitMenuIdStyle(it->id, kEnabled), nullptr});
        else
            records.push_back({nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr});
    }
    // Readers walk the array without a length, so this record is what stops them. EchoMenuString
    // relies on it as well.
    records.push_back({nullptr, 0, 0, nullptr});
    // Moving the vector hands over its storage, so the records are not copied; the pointer must be
    // taken from the stored vector, as the local one is empty afterwards.
    tables().push_back(std::move(records));
    return tables().back().data();
}

// Entries are listed as they appear on the screen, top to bottom. A command may stand in several
// submenus under one id, as augment (349) does for lists, matrices and vectors. The echo stops at
// the first match, so the copies should keep the same name, or the text typed would be that of
// whichever copy is met first.
std::vector<MenuEntry> actionEntries() {
    const MenuEntry listCalculation = sub(1246, {item("dim", 368), item("sum", 362), item("prod", 361), item("cuml", 360),
                                             item("\xEE\x78list", 359), item("percent", 354), item("polyEval", 353),
                                             sep(), item("sequence", 352), item("sumSeq", 351)});
    return {
        sub(1245, {item("approx", 312), item("simplify", 317), item("expand", 316),
                   sub(2629, {item("factor", 315), item("rFactor", 314), item("factorOut", 313)}),
                   item("combine", 309), item("collect", 308), sep(), item("tExpand", 306), item("tCollect", 305),
                   sep(), item("expToTrig", 304), item("trigToExp", 303), sep(),
                   sub(2630, {item("toFrac", 311), item("propFrac", 310)}),
                   sub(2631, {item("dms", 302), item("toDMS", 301)})}),
        sub(1570, {item("solve", 410), item("dSolve", 409), sep(), item("taylor", 327), item("laplace", 415),
                   item("invLaplace", 416), item("fourier", 422), item("invFourier", 423), item("FFT", 417),
                   item("IFFT", 418)}),
        sub(1246, {item("diff", 334), item("impDiff", 427), item("\xEE\x53", 333), item("lim", 332),
                   item("\xEE\x51", 331), item("\xEE\x52", 330), item("rangeAppoint", 321), item("mod", 318), sep(),
                   sub(2633, {item("tanLine", 326), item("normal", 325), item("arcLen", 324)}),
                   sub(2634, {item("fMin", 329), item("fMax", 328)}),
                   sub(2635, {item("gcd", 323), item("lcm", 322)}),
                   sub(2725, {item("denominator", 320), item("numerator", 319)})}),
        sub(1247, {item("arg", 341), item("conjg", 340), item("re", 339), item("im", 338), item("cExpand", 337), sep(),
                   item("compToPol", 336), item("compToTrig", 335), item("compToRect", 478)}),
        sub(593, {sub(2736, {item("seq", 350), item("augment", 349), item("fill", 348), item("subList", 343), sep(),
                             item("shift", 345), item("rotate", 344), sep(), item("sortA", 347), item("sortD", 346),
                             sep(), item("listToMat", 342), item("matToList", 369)}),
                  sub(2, {item("min", 367), item("max", 366), item("mean", 365), item("median", 364), item("mode", 363),
                          item("Q\xEC\xF1", 356), item("Q\xEC\xF3", 355), item("percentile", 414), sep(),
                          item("stdDev", 358), item("variance", 357)}),
                  listCalculation}),
        sub(2081, {sub(2736, {item("trn", 373), item("augment", 349), item("ident", 372), item("fill", 348),
                              item("subMat", 371), item("diag", 370), sep(), item("listToMat", 342),
                              item("matToList", 369)}),
                   sub(1246, {item("dim", 368), item("det", 389), item("norm", 388), item("rank", 421), sep(),
                              item("ref", 384), item("rref", 385), sep(), item("eigVl", 387), item("eigVc", 386),
                              sep(), item("LU", 383), item("QR", 382)}),
                   sub(2737, {item("swap", 381), item("mRow", 380), item("mRowAdd", 379), item("rowAdd", 378),
                              item("rowDim", 377), item("rowNorm", 376), item("colDim", 375), item("colNorm", 374)})}),
        sub(1203, {item("augment", 349), item("fill", 348), item("dim", 368), item("unitV", 391), sep(),
                   item("angle", 390), item("norm", 388), sep(), item("crossP", 393), item("dotP", 392), sep(),
                   item("toRect", 397), item("toPol", 396), item("toSph", 395), item("toCyl", 394)}),
        sub(1252, {item("solve", 410), item("dSolve", 409), sep(), item("rewrite", 408), item("exchange", 407),
                   item("eliminate", 406), item("absExpand", 403), item("andConnect", 402), sep(),
                   item("getRight", 405), item("getLeft", 404), sep(),
                   sub(1132, {item("and", 401), item("or", 400), item("xor", 399), item("not", 398)})}),
        sub(1253, {item("arrange", 412), item("replace", 411), item("invert", 307), sep(), item("Clear_a_z", 413)}),
        sub(2638, {sub(2738, {item("normPDf", 428), item("normCDf", 429), item("tPDf", 431), item("tCDf", 432),
                              item("chiPDf", 434), item("chiCDf", 435), item("fPDf", 437), item("fCDf", 438)}),
                   sub(2739, {item("binomialPDf", 440), item("binomialCDf", 441), item("poissonPDf", 443),
                              item("poissonCDf", 444), item("geoPDf", 446), item("geoCDf", 447),
                              item("hypergeoPDf", 449), item("hypergeoCDf", 450)}),
                   sub(697, {item("invNormCDf", 430), item("invTCDf", 433), item("invChiCDf", 436),
                             item("invFCDf", 439), item("invBinomialCDf", 442), item("invPoissonCDf", 445),
                             item("invGeoCDf", 448), item("invHypergeoCDf", 451)})}),
        sub(1567, {sub(1731, {item("simpInt", 452), item("simpFV", 453)}),
                   sub(1732, {item("cmpdN", 454), item("cmpdIR", 455), item("cmpdPV", 456), item("cmpdPmt", 457),
                              item("cmpdFV", 458)}),
                   sub(1733, {item("cashNPV", 459), item("cashIRR", 460), item("cashPBP", 461), item("cashNFV", 462)}),
                   sub(1734, {item("amortBal", 463), item("amortInt", 464), item("amortPrn", 465),
                              item("amortSumInt", 466), item("amortSumPrn", 467)}),
                   sub(1735, {item("convEff", 468), item("convNom", 469)}),
                   sub(1736, {item("priceCost", 470), item("priceSell", 471), item("priceMargin", 472)}),
                   item("dayCount", 473),
                   sub(1739, {item("bondPriceDate", 474), item("bondYieldDate", 475), item("bondPriceTerm", 476),
                              item("bondYieldTerm", 477)})}),
        sub(1574, {item("Define", 424), item("DispStat", 425), item("Clear_a_z", 413), item("DelVar", 426), sep(),
                   said(1572, 2401)}),
    };
}

std::string echoText(const char* name, unsigned short id) {
    // Most commands are functions and get an opening parenthesis, so solve becomes "solve(". The
    // infix operators and, or and xor need a space on both sides to stand between two operands,
    // while not takes its operand in parentheses like a function. Clear_a_z, Define and DelVar are
    // followed by a space, and DispStat takes nothing at all.
    switch (id) {
    case 399:
    case 400:
    case 401: return std::string(" ") + name + " ";
    case 413:
    case 424:
    case 426: return std::string(name) + " ";
    case 425: return name;
    default: return std::string(name) + "(";
    }
}


} // namespace

KitMenuDescriptionML* RUNCASCommandsMenu() {
    // Built on the first call and shared from then on, by the menu bar and by the echo lookup
    // alike.
    static KitMenuDescriptionML* menu = build(actionEntries());
    return menu;
}

KitMenuDescriptionML* RUNCASModuleMenu() {
    static KitMenuDescriptionML* bar = [] {
        const std::vector<MenuEntry> edit = {said(52, 3846),   sep(),          said(44, 1026), said(45, 1027),
                                             said(46, 1028),   said(47, 1030), said(123, 1029), sep(),
                                             said(1572, 2401), said(48, 1914)};
        // Filled by hand rather than through build, because two of the submenus are ready-made
        // tables. The order must therefore already be the stored one: last title first, which puts
        // Interactive before Action and Edit.
        std::vector<KitMenuDescriptionML> records;
        records.push_back({nullptr, 1244, KitMenuIdStyle(0, kEnabled), RUNCASIntractiveMenu()});
        records.push_back({nullptr, 1243, KitMenuIdStyle(0, kEnabled), RUNCASCommandsMenu()});
        records.push_back({nullptr, 41, KitMenuIdStyle(0, kEnabled), build(edit)});
        records.push_back({nullptr, 0, 0, nullptr});
        tables().push_back(std::move(records));
        return tables().back().data();
    }();
    return bar;
}

// Walks the records depth first and stops at the first one whose id gives this message type. The
// focus must be a MathWindowQD, since it is cast without a check below; RUNCASCommand tests its
// type before calling.
int EchoMenuString(KitThing* focus, KitMenuDescriptionML* menu, unsigned short type) {
    for (KitMenuDescriptionML* r = menu; r && !KitMenuIsEndRecord(r->idStyle); ++r) {
        // A submenu record is only a way down: a match inside ends the whole search, otherwise the
        // scan goes on with the next record of this level.
        if (r->subMenu) {
            if (EchoMenuString(focus, r->subMenu, type)) return 1;
            continue;
        }
        const unsigned short id = KitMenuRecordId(r->idStyle);
        // Separators have id 0, and items worded by message have no text, so neither can be typed.
        // The item with id 2401 at the end of the last Action submenu is skipped this way.
        if (!id || !r->text || SignalType(id) != type) continue;
        const std::string text = echoText(r->text, id);
        // At the cursor, over a selection, as typed text would be.
        static_cast<MathWindowQD*>(focus)->AddText(QDString(text.c_str()));
        return 1;
    }
    return 0;
}

int RUNCASCommand(KitThing* focus, unsigned short type) {
    // The answer depends on the range alone. A type inside it is reported as handled even when no
    // item matches or the focus is elsewhere, so Message stops there and does not pass it on.
    if (type < kFirstCommandType || type > kLastCommandType) return 0;
    // These two types mark the focus as a math window, which makes the cast in EchoMenuString
    // valid. With another focus, or none, the command is dropped without any text.
    if (focus && (focus->type == 'X' || focus->type == 'Y')) EchoMenuString(focus, RUNCASCommandsMenu(), type);
    return 1;
}

KitMenuDescriptionML* RUNCASModuleWindow::GetMenuDescriptionML() { return RUNCASModuleMenu(); }

void RUNCASModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    AddToolbarButtons(toolbar,
                      {{2413, &gbRunCasApprox, "Approx"},
                       {2415, &gbRunCasRealComplex, "RealComplex"},
                       {2404, &gbRunCasUnEval, "UnEval"},
                       {2416, &gbRunCasSimplify, "Simplify"}},
                      0);
    // The button tables are static so that they outlive this call. Each ends with a record that
    // has no picture but does carry a number, so the last row is not a button.
    static const QDMultiButtonDescription baseN[] = {
        {&gbRunCasBaseNone, 0, "EvalNone"}, {&gbRunCasBaseBin, 5, "EvalBin"}, {&gbRunCasBaseOct, 6, "EvalOct"},
        {&gbRunCasBaseDec, 4, "EvalDec"},   {&gbRunCasBaseHex, 7, "EvalHex"}, {nullptr, 2302, nullptr},
    };
    static const QDMultiButtonDescription upright[] = {
        {&gbRunCasModGraph, 204, "ModGraph"},
        {&gbRunCasModYEditor, 208, "ModYEditor"},
        {&gbRunCasMod3D, 207, "Mod3D"},
        {&gbRunCasMod3DEditor, 209, "Mod3DEditor"},
        {&gbRunCasModGeometry, 206, "ModGeometry"},
        {&gbRunCasModSpread, 228, "ModSpread"},
        {&gbRunCasModConicsGraph, 222, "ModConcsGraph"},
        {&gbRunCasModConics, 211, "ModConics"},
        {&gbRunCasModList, 212, "ModList"},
        {&gbRunCasModVFieldEditor, 235, "ModVFieldEditor"},
        {&gbRunCasModFinancial, 236, "ModFinancial"},
        {&gbRunCasModProbability, 231, "ModProbabilty"},
        {&gbRunCasModSolve, 217, "ModSolve"},
        {&gbRunCasModSequence, 210, "ModSequence"},
        {&gbRunCasModVerify, 230, "ModVerify"},
        {nullptr, 2301, nullptr},
    };
    // The windows that turn with the display; Verify and the probability
    // popup lay themselves out sideways too.
    static const QDMultiButtonDescription sideways[] = {
        {&gbRunCasModGraph, 204, "ModGraph"},
        {&gbRunCasModYEditor, 208, "ModYEditor"},
        {&gbRunCasModConicsGraph, 222, "ModConcsGraph"},
        {&gbRunCasModConics, 211, "ModConics"},
        {&gbRunCasModProbability, 231, "ModProbabilty"},
        {&gbRunCasModVerify, 230, "ModVerify"},
        {nullptr, 2301, nullptr},
    };
    // A rectangle is taken for both launchers, though only one of them goes into the toolbar.
    KitRect r = GetToolbarButtonRect();
    baseNDropDown = new QDDropDownButton(r, baseN, 1, 1, 1, 0x8000);
    KitRect r2 = GetToolbarButtonRect();
    uprightLauncher = new QDDropDownButton(r2, upright, 3, 1, 1, 0x8000);
    KitRect r3 = GetToolbarButtonRect();
    sidewaysLauncher = new QDDropDownButton(r3, sideways, 2, 1, 1, 0x8000);
    toolbar->AddToolbarButton(baseNDropDown, 0);
    const bool sidewaysShown = IsSideway() != 0;
    // Only one launcher is handed to the toolbar. shownLauncher records which: 0 for the upright
    // one, -1 for the sideways one. The destructor reads it to delete the other, so the value must
    // match what was added here.
    toolbar->AddToolbarButton(sidewaysShown ? sidewaysLauncher : uprightLauncher, 0);
    shownLauncher = sidewaysShown ? -1 : 0;
    // The radix is shared state outside the window, so a base chosen in an earlier window would
    // otherwise carry over into this one.
    RunCasBaseRadix() = 0;
}

// The statistics editor item belongs to the frame's Window menu, which
// the Main menu bar does not hold: nothing to enable here.
void RUNCASModuleWindow::UpdateMenu() {}
