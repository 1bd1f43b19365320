/*
 * Runs the set-up dialog of a statistics calculation and the calculation behind it. The
 * container's type decides which rows are laid out, and the boxes hold the user's choices until
 * OK. OK hands the chosen lists to a new StatCalculation, runs it, writes residuals and formula,
 * and shows the answer. A second entry takes list names as arguments instead and shares the same
 * run. A new X, Y or frequency choice rebuilds the residual box, so that a list in use isn't
 * offered as a target.
 */
#include "apps/statistics/SetCalculation.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kScOkClicked = SignalType(SetCalculation::kOkId);
constexpr unsigned short kScXChosen = SignalType(SetCalculation::kXId, 13);
constexpr unsigned short kScYChosen = SignalType(SetCalculation::kYId, 13);
constexpr unsigned short kScFrequencyChosen = SignalType(SetCalculation::kFrequencyId, 13);
constexpr unsigned short kScItemStyle = 0xA041;
constexpr unsigned short kScResidualCode = 0xE463;
constexpr short kScRowStep = 30;
constexpr short kScListLeft = 100;
constexpr short kScCopyLeft = 200;

// The two bytes of kScResidualCode as text, high byte first: DelFile is given the number,
// MakeResidualList the string.
const char kScResidualList[] = {'\xE4', '\x63', 0};

bool scIsRegression(short type) { return type >= StatCalculation::kLinear && type <= StatCalculation::kLinearAB; }

// Type 3 gives 542 + 3 = 545, the title that kLinearAB is given too; the sum would take kLinearAB
// to a different message.
int scTitleMessage(short type) { return type == StatCalculation::kLinearAB ? 545 : 542 + type; }

bool scSameText(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // The terminators are compared as well, so a text that is only the start of the other
        // fails here. The casts matter because tolower is undefined for negative values, which a
        // plain char above 0x7F can be.
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
        if (!*a)
            return true;
    }
}

KitThing* scEntryWithId(KitComboBox* box, unsigned short itemId) {
    for (KitThing* t = box->first; t; t = t->next)
        if (box->IsEntry(t) && t->id == itemId)
            return t;
    return nullptr;
}

// Both buffers must hold 9 bytes. They are cleared first, so a missing box leaves two empty
// strings.
void scNames(ListSelectComboBox* box, char* folder, char* name) {
    std::memset(folder, 0, 9);
    std::memset(name, 0, 9);
    if (box)
        box->SelectedItemName(folder, name);
}

} // namespace

OffYnSelectComboBox::OffYnSelectComboBox(const KitRect& r) : KitComboBox(r, kId, 2) {
    const short width = static_cast<short>(r.Width() > 2 ? r.Width() - 2 : 1);
    // Index, number and id stay in step: entry 0 is the off entry with id 1, and y7 has index 7
    // and id 8. Run passes the index straight to MakeFormula, so nothing may be inserted before or
    // between these entries.
    for (unsigned short i = 0; i <= 20; ++i) {
        std::string text = i == 0 ? GetLangText(140) : "y";
        if (i != 0)
            text += std::to_string(i);
        AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), text.c_str(),
                                           static_cast<unsigned short>(i + 1), kScItemStyle),
                 0);
    }
    SetScrollMode(1);
    // The cast selects the overload that takes an index; a plain 0 would also convert to a
    // KitThing pointer.
    SetSelected(static_cast<short>(0));
}

OnOffListSelectComboBox::OnOffListSelectComboBox(const KitRect& r, unsigned short idValue, bool showFolders,
                                                 const short* exclude)
    : ListSelectComboBox(r, nullptr, nullptr, false, idValue, showFolders, exclude) {
    const short width = static_cast<short>(r.Width() > 2 ? r.Width() - 2 : 1);
    // Each goes in front of the lists: "Off" first, then "On".
    Add(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), GetLangText(141), kOnId,
                                  kScItemStyle),
        0);
    Add(new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), GetLangText(140), kOffId,
                                  kScItemStyle),
        0);
    // Index 0 is now Off, 1 is On and the lists start at 2. CopyResidual decides by these
    // positions.
    SetSelected(static_cast<short>(0));
}

// The two shorts are ignored. The container is kept but not deleted here, so it must outlive the
// dialog.
SetCalculation::SetCalculation(short, short, StatCalcContainer* c)
    : QDDialog(2, 0, GetLangText(656), nullptr, 4, KeypadBehind), container(c) {
    Build();
}

SetCalculation::~SetCalculation() { delete calculation; }

void SetCalculation::Build() {
    // A null container counts as type 0. A type outside the range leaves the dialog without
    // buttons or boxes, and Message tests the same range before it calculates.
    const short type = container ? container->type : 0;
    if (type < StatCalculation::kOneVariable || type > StatCalculation::kLinearAB)
        return;
    const KitRect c = clientRect;
    const short buttonTop = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), buttonTop, static_cast<short>(c.left + 102),
                                  static_cast<short>(buttonTop + 34)),
                          GetLangText(93), kOkId, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), buttonTop, static_cast<short>(c.right - 3),
                                  static_cast<short>(buttonTop + 34)),
                          GetLangText(94), kCancelId, 0x8080, 0xFFFF),
        0);
    short top = static_cast<short>(c.top + 10);
    Add(new KitPrompt(static_cast<short>(c.left + 5), top, GetLangText(scTitleMessage(type)), 0, 0x4041, nullptr), 0);

    // Item ids count from 1, so index 4 becomes id 5. If the list isn't found, -1 becomes 0, which
    // is also the end mark, and the exclusions are simply empty.
    residualItemId = static_cast<short>(FindResidualListIndex() + 1);
    exclusions[0] = residualItemId;
    exclusions[1] = 0;

    const bool regression = scIsRegression(type);
    const bool withY = type != StatCalculation::kOneVariable;
    const bool withFrequency = type != StatCalculation::kSinusoidal && type != StatCalculation::kLogistic;
    const short listBottom = static_cast<short>(buttonTop - 4);
    struct Row {
        int message;
        short left;
        KitComboBox* box;
    };
    Row rows[5] = {};
    int count = 0;
    // Each box reaches down to just above the buttons, which leaves its list room to open. With
    // the title at c.top + 10, the first row is at c.top + 40 and its box starts at c.top + 35;
    // the label loop adds the 5 back.
    auto boxRect = [&](short rowTop, short left) {
        return KitRect(static_cast<short>(c.left + left), static_cast<short>(rowTop - 5), static_cast<short>(c.right - 5),
                       listBottom);
    };
    top = static_cast<short>(top + kScRowStep);
    // X starts on list index 0 and Y on index 1, which is why the residual box below first
    // excludes ids 1 and 2.
    xBox = new ListSelectComboBox(boxRect(top, kScListLeft), 0, false, kXId, false, exclusions);
    rows[count++] = {587, kScListLeft, xBox};
    if (withY) {
        top = static_cast<short>(top + kScRowStep);
        yBox = new ListSelectComboBox(boxRect(top, kScListLeft), 1, false, kYId, false, exclusions);
        rows[count++] = {588, kScListLeft, yBox};
    }
    if (withFrequency) {
        top = static_cast<short>(top + kScRowStep);
        frequencyBox = new ListSelectComboBox(boxRect(top, kScListLeft), 0, true, kFrequencyId, false, exclusions);
        rows[count++] = {589, kScListLeft, frequencyBox};
    }
    if (regression) {
        // The initial X and Y lists and the residual list itself.
        exclusions[0] = 1;
        exclusions[1] = 2;
        exclusions[2] = residualItemId;
        exclusions[3] = 0;
        top = static_cast<short>(top + kScRowStep);
        copyFormulaBox = new OffYnSelectComboBox(boxRect(top, kScCopyLeft));
        rows[count++] = {590, kScCopyLeft, copyFormulaBox};
        top = static_cast<short>(top + kScRowStep);
        residualRect = boxRect(top, kScCopyLeft);
        copyResidualBox = new OnOffListSelectComboBox(residualRect, kResidualId, false, exclusions);
        rows[count++] = {591, kScCopyLeft, copyResidualBox};
    }
    for (int i = 0; i < count; ++i)
        Add(new KitPrompt(static_cast<short>(c.left + 5), static_cast<short>(rows[i].box->fullRect.top + 5),
                          GetLangText(rows[i].message), 0, 0x4041, nullptr),
            0);
    // The boxes from the bottom up: an open list covers the rows below it.
    for (int i = count - 1; i >= 0; --i)
        Add(rows[i].box, 0);
    SetDefaultFocus(xBox);
}

// Fills a temporary list box without exclusions and counts its entries up to the residual list.
// The folder setting is the same as for the dialog's own boxes, so the positions agree. Answers -1
// when there is no such entry.
int SetCalculation::FindResidualListIndex() {
    auto box = std::make_unique<ListSelectComboBox>(KitRect(0, 0, 200, 100), 0, false, 0, false, nullptr);
    int index = 0;
    for (KitThing* t = box->first; t; t = t->next) {
        if (!box->IsEntry(t))
            continue;
        const auto* item = dynamic_cast<KitTextThing*>(t);
        if (item && item->GetText() && scSameText(item->GetText(), "system\\residual"))
            return index;
        ++index;
    }
    return -1;
}

// Replaces the residual box by one that leaves out the lists now chosen, keeping the choice and
// the focus where possible.
void SetCalculation::UpdatePossibleResidualLists() {
    if (!copyResidualBox)
        return;
    int n = 0;
    for (ListSelectComboBox* box : {xBox, yBox, frequencyBox})
        if (box && box->GetSelectedId())
            exclusions[n++] = static_cast<short>(box->GetSelectedId());
    // With X on id 1, Y on id 3, no frequency id and the residual list at id 7, the array becomes
    // 1, 3, 7, 0. Ids of 0 are skipped above because a 0 would end the array early.
    exclusions[n++] = residualItemId;
    exclusions[n] = 0;

    KitPresentationManager* pm = Presentation();
    KitThing* focused = pm ? pm->GetSafeCurrentThing() : nullptr;
    // Worked out before the old box is deleted, since focused may be that box or one of its
    // entries. When this is true, focused is not read again below.
    const bool hadFocus = focused && (focused == copyResidualBox || focused->parent == copyResidualBox);
    const unsigned short chosen = copyResidualBox->GetSelectedId();
    Remove(copyResidualBox, 0);
    delete copyResidualBox;
    copyResidualBox = new OnOffListSelectComboBox(residualRect, kResidualId, false, exclusions);
    // Matched by id, not by index, because the exclusions shift the positions. If the chosen list
    // has just been taken as X, Y or frequency, the choice falls back to index 1, On.
    if (KitThing* again = scEntryWithId(copyResidualBox, chosen))
        copyResidualBox->SetSelected(again);
    else
        copyResidualBox->SetSelected(static_cast<short>(1));
    Add(copyResidualBox, 0);
    if (IsVisible())
        copyResidualBox->Draw();
    if (pm) {
        if (hadFocus)
            pm->MoveFocusTree(copyResidualBox);
        else if (focused && focused->parent)
            pm->MoveFocusTree(focused);
    }
}

void SetCalculation::GetXFile(char* folder, char* name) { scNames(xBox, folder, name); }

void SetCalculation::GetYFile(char* folder, char* name) { scNames(yBox, folder, name); }

// When the box stands for a frequency of one, only the folder is handed out and the name stays
// empty.
void SetCalculation::GetFFile(char* folder, char* name) {
    std::memset(folder, 0, 9);
    std::memset(name, 0, 9);
    if (!frequencyBox)
        return;
    char f[9] = {}, n[9] = {};
    const bool one = frequencyBox->SelectedItemName(f, n);
    std::memcpy(folder, f, 9);
    if (!one)
        std::memcpy(name, n, 9);
}

// Hands the boxes' choices to the calculation. Only the X call passes reset on, so it has to come
// first; Y and frequency are then set with false. Needs a calculation and a container.
void SetCalculation::ChooseLists(bool reset) {
    char folder[9], name[9];
    GetXFile(folder, name);
    calculation->SetFileNameX(folder, name, reset);
    if (container->type != StatCalculation::kOneVariable) {
        GetYFile(folder, name);
        calculation->SetFileNameY(folder, name, false);
    }
    if (frequencyBox) {
        char f[9] = {}, n[9] = {};
        const bool one = frequencyBox->SelectedItemName(f, n);
        calculation->SetFileNameF(f, n, one, false);
        container->noFrequency = one ? 1 : 0;
    } else {
        // Types without a frequency row count each value once, and the container's noFrequency is
        // left as it was.
        calculation->SetFileNameF(nullptr, nullptr, true, false);
    }
}

// Off deletes the system residual list, On writes it, and a chosen list is written before the
// system one. An error with the chosen list returns at once, leaving the system list unwritten.
// Without the box, existing residuals are not touched.
int SetCalculation::CopyResidual() {
    if (!copyResidualBox)
        return 0;
    const short index = copyResidualBox->GetSelectedIndex();
    if (index <= 0) {
        SystemVars::DelFile(kScResidualCode);
        return 0;
    }
    if (index >= 2) {
        char folder[9] = {}, name[9] = {};
        copyResidualBox->SelectedItemName(folder, name);
        if (const int e = calculation->MakeResidualList(folder, name))
            return e;
    }
    return calculation->MakeResidualList("system", kScResidualList);
}

int SetCalculation::CalcMain() {
    delete calculation;
    calculation = new StatCalculation;
    ChooseLists(true);
    return Run(container->type, true);
}

// Calculates for a caller that names the lists: both come from the same folder, the frequency is
// one, and no formula is copied. The type is the caller's, not the container's.
int SetCalculation::CalcMain(const char* folder, const char* xName, const char* yName, short type) {
    delete calculation;
    calculation = new StatCalculation;
    calculation->SetFileNameX(folder, xName, true);
    calculation->SetFileNameY(folder, yName, false);
    calculation->SetFileNameF(nullptr, nullptr, true, false);
    return Run(type, false);
}

// Carries out the steps in order and stops at the first error code, which it keeps in resultCode
// and returns. The answers are fetched only after the calculation and the system memory step have
// both succeeded.
int SetCalculation::Run(short type, bool withFormula) {
    calculation->SetCalcType(type, true);
    int code = calculation->Calculation(true);
    if (code == 0)
        code = calculation->SetSystemMeomory();
    if (code == 0) {
        calculation->GetAnswer(&one, &two, &regression);
        code = CopyResidual();
        // The formula only follows residuals that were written.
        if (code == 0 && withFormula && copyFormulaBox)
            calculation->MakeFormula(copyFormulaBox->GetSelectedIndex(), false);
    }
    // Reached after a failure as well, so the calculation's files are deleted either way.
    calculation->DelAllOBCDfile();
    resultCode = code;
    return code;
}

void SetCalculation::ShowResults() {
    const short type = calculation->GetCalcType();
    std::unique_ptr<CalcResultDisp> display;
    short shownType = type;
    if (type == StatCalculation::kOneVariable) {
        display = std::make_unique<CalcResultDisp>(3, 3, &one);
    } else if (type == StatCalculation::kTwoVariable) {
        display = std::make_unique<CalcResultDisp>(3, 3, &two);
    } else {
        // The setting changes only the form shown; the calculation keeps its type kLinear.
        if (type == StatCalculation::kLinear && GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1)
            shownType = StatCalculation::kLinearAB;
        display = std::make_unique<CalcResultDisp>(3, 3, &regression, shownType);
    }
    display->Execute();
    display.reset();
    if (shownType != StatCalculation::kLinear && shownType != StatCalculation::kLinearAB)
        return;
    // The user may have switched the linear form in the display.
    const int form = GetGSETUP_FLAG(GSETUP_LINREG_FORM);
    // For example, a result shown as kLinear with the setting at 1 afterwards counts as switched,
    // and the record is then given the graph type of kLinearAB.
    const bool switched = (form == 1 && shownType == StatCalculation::kLinear) ||
                          (form == 0 && shownType == StatCalculation::kLinearAB);
    if (!switched)
        return;
    // The record is read first so that saving it changes nothing but the type. If it can't be
    // read, nothing is saved.
    StatMCSSystemData previous;
    if (previous.ReadMCS(0) != 0)
        return;
    previous.type = GetGraphType(form == 1 ? StatCalculation::kLinearAB : StatCalculation::kLinear);
    previous.SaveMCS(0);
}

// PreviousMae runs before the calculation and PreviousAto only after a successful one; an error is
// reported and ends here without results.
void SetCalculation::Ok() {
    PreviousMae();
    const int code = CalcMain();
    if (code) {
        ErrWin(code, 0);
        return;
    }
    // The user's lists rather than the hidden copies the calculation read.
    ChooseLists(false);
    // Has to follow ChooseLists, so that the calculation it receives carries the names the user
    // picked.
    PreviousAto(calculation);
    ShowResults();
}

unsigned short SetCalculation::Message(const KitMessage& m) {
    switch (m.type) {
    case kScOkClicked:
        if (container && container->type >= StatCalculation::kOneVariable &&
            container->type <= StatCalculation::kLinearAB)
            Ok();
        // The base class gets the signal after Ok has returned, even when the calculation failed.
        return QDDialog::Message(m);
    case kScXChosen:
    case kScYChosen:
    case kScFrequencyChosen:
        UpdatePossibleResidualLists();
        return QDDialog::Message(m);
    default: return QDDialog::Message(m);
    }
}
