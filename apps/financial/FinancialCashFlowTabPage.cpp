/*
 * Lets the user pick a list by a button, copies it into the Cash field and solves four results
 * from it and I%. A press reaches Message, which runs the dialog and hands the choice to
 * ImportList; that reads the elements into a temporary array and stores them only when each one
 * taken is a real number. SolveFor then works on the stored flows, makes the checks that have a
 * message of their own on this page and leaves the calculation to cash_calc_main. ShowCount
 * derives the button's text from the number of stored flows.
 */
#include "apps/financial/FinancialCashFlowTabPage.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialCashFlows.h"
#include "apps/financial/ListSelectionDialog.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/FlatTree.h"
#include "core/storage/ClibList.h"
#include "numbers/CalComplex.h"
#include "numbers/Cal.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"

using namespace finfield;

namespace {

constexpr int kCfEmpty = 2137, kCfEntries = 2138, kCfCashHelp = 1811, kCfOnlyReals = 2156;
constexpr int kCfIPercentFloor = 2142, kCfSameSign = 2147;
constexpr int kCfElementReal = 1, kCfElementTree = 18;
constexpr unsigned short kCfNoPageStatus = 64;

} // namespace

FinancialCashFlowTabPage::FinancialCashFlowTabPage(FinancialDocument* document, const KitRect& rect)
    : FinancialPage(document, rect, 2) {
    auto* label = new KitPrompt(static_cast<short>(clientRect.left + 10), static_cast<short>(cursor + 4),
                                GetFieldName(Cash), kCashLabel, 0x6041, KitTextThing::GetBasicFont());
    Add(label, 0);
    button = new KitTextButton(KitRect(100, cursor, static_cast<short>(100 + (clientRect.right - clientRect.left - 119)),
                                       static_cast<short>(cursor + 26)),
                               GetLangText(kCfEmpty), kListButton, 0xA082, 0);
    button->AddStatus(kCfNoPageStatus);
    Add(button, 0);
    cursor = static_cast<short>(button->fullRect.bottom + 2);
    AddField(IPercent, false, false);
    // SolveFor answers these four and no other field; a further result row needs its pair in the
    // selector table there.
    for (int id : {NPV, IRR, PBP, NFV})
        AddField(id, true, false);
    Finalize();
}

const FinancialInfo::FieldInfo* FinancialCashFlowTabPage::GetFieldInfo() {
    static const FieldInfo catalogue[] = {{Cash, 1755, 1811}, {IPercent, 1747, 1803}, {NPV, 1756, 1812},
                                          {IRR, 1757, 1813},  {PBP, 1758, 1814},      {NFV, 1759, 1815},
                                          {-1, 0, 0}};
    return catalogue;
}

const FinancialInfo::SettingsInfo* FinancialCashFlowTabPage::GetSettingsInfo() {
    static const SettingsInfo catalogue[] = {kSettingsEnd};
    return catalogue;
}

const char* FinancialCashFlowTabPage::ButtonText() const { return button && button->GetText() ? button->GetText() : ""; }

void FinancialCashFlowTabPage::ShowCount() {
    if (!button)
        return;
    const int count = GetValueCount(Cash);
    if (count <= 0) {
        button->DataSet(GetLangText(kCfEmpty));
    } else {
        char text[64];
        // The language text is itself the format, so it has to hold one conversion for an int. The
        // result is cut after 63 characters.
        std::snprintf(text, sizeof text, GetLangText(kCfEntries), count);
        button->DataSet(text);
    }
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(button->fullRect);
        button->Redraw();
    }
}

void FinancialCashFlowTabPage::UpdateFields() {
    FinancialPage::UpdateFields();
    ShowCount();
}

void FinancialCashFlowTabPage::Clear() {
    FinancialPage::Clear();
    takenFolder = QDString("");
    takenName = QDString("");
    if (button)
        button->DataSet(GetLangText(kCfEmpty));
}

void FinancialCashFlowTabPage::Resize(KitRect r) {
    FinancialPage::Resize(r);
    if (button) {
        KitRect br = button->fullRect;
        br.right = static_cast<short>(clientRect.right - 20);
        // A page too narrow to leave the button a width above zero keeps its former rectangle.
        if (br.right > br.left)
            button->Resize(br);
    }
}

unsigned short FinancialCashFlowTabPage::Message(const KitMessage& m) {
    if (m.type == SignalType(kListButton, 8)) {
        SetHelpMessage(kCfCashHelp, false);
        // The dialog works on copies, so leaving it without OK keeps the remembered list. The
        // inner block ends the dialog's life before the import updates the page.
        QDString folder = takenFolder, name = takenName;
        unsigned short answer = 0;
        {
            ListSelectionDialog dialog(folder, name);
            answer = dialog.Execute();
        }
        if (answer == ListSelectionDialog::kOk && name.Text() && *name.Text())
            ImportList(folder.Text() ? folder.Text() : "", name.Text());
        return 0;
    }
    return FinancialPage::Message(m);
}

bool FinancialCashFlowTabPage::ImportReal(const char* folder, const char* name, int index, obcd* value) {
    int type = 0;
    // Reads into a local first, so a failed read leaves the caller's value as it was. A value that
    // is read but is not CNUM is stored and still refused.
    obcd v{};
    if (ClibGetListData(folder, name, sizeof v, static_cast<uint32_t>(index), &type, &v) != 0)
        return false;
    *value = v;
    return Cal_jdata_OBC(value) == CNUM;
}

bool FinancialCashFlowTabPage::ImportExpression(const char* folder, const char* name, int index, unsigned size,
                                                obcd* value) {
    if (size == 0)
        return false;
    std::vector<unsigned char> flat(size);
    int type = 0;
    if (ClibGetListData(folder, name, size, static_cast<uint32_t>(index), &type, flat.data()) != 0)
        return false;
    // The tree's own size word must lie within the element: the reader
    // keeps to that word, not to the element.
    if (size < 2 || alg_get_size_flat(flat.data()) > size)
        return false;
    unsigned char* p = flat.data();
    cbcd z{};
    // The reader yields a complex number. Only a CREAL one is accepted, which is why taking the
    // real part alone is enough.
    if (convert_flat_cbcd(&p, &z, 0) != 0 || Cal_dtype(&z) != CREAL)
        return false;
    *value = z.re;
    return true;
}

void FinancialCashFlowTabPage::ImportList(const char* folder, const char* name) {
    uint32_t count = 0;
    if (ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &count) != 0 || count == 0)
        return;
    // Compared unsigned, before the cast, so a huge count cannot turn negative. A list of 120
    // elements gives flows 0 to 79 and the rest are not looked at.
    const int taken = count > static_cast<uint32_t>(kMaxFlows) ? kMaxFlows : static_cast<int>(count);
    std::vector<obcd> values(static_cast<size_t>(taken));
    for (int k = 0; k < taken; ++k) {
        uint32_t size = 0;
        unsigned char* data = nullptr;
        int type = 0;
        bool ok = ClibGetListElementInfo(folder, name, static_cast<uint32_t>(k), &size, &data, &type) == 0;
        if (ok && type == kCfElementTree)
            ok = ImportExpression(folder, name, k, size, &values[static_cast<size_t>(k)]);
        else if (ok && type == kCfElementReal)
            ok = ImportReal(folder, name, k, &values[static_cast<size_t>(k)]);
        else
            ok = false;
        // An element that cannot be read is refused like one that is no
        // real number: the old list stays whole.
        if (!ok) {
            SetHelpMessage(kCfOnlyReals, true);
            return;
        }
    }
    // Answers worked out from other flows no longer hold. The same flows
    // again keep them.
    const obcd* old = GetUncheckedValue(Cash);
    // Has to be worked out before SetValue replaces the stored flows; both the count and the bytes
    // must agree.
    const bool same = old && GetValueCount(Cash) == taken &&
                      std::memcmp(old, values.data(), sizeof(obcd) * static_cast<size_t>(taken)) == 0;
    SetValue(Cash, values.data(), taken);
    if (!same)
        InputChanged(Cash);
    takenFolder = QDString(folder);
    takenName = QDString(name);
    UpdateFields();
}

int FinancialCashFlowTabPage::SolveFor(FinancialCompletion& c, int id, obcd* value) {
    // The selectors 49 to 52 are the 0x31 to 0x34 of cash_calc_main. An id outside the table
    // answers 0 without a message.
    static const int kSelectors[][2] = {{NPV, 49}, {IRR, 50}, {PBP, 51}, {NFV, 52}};
    const int selector = FinaSelector(kSelectors, id);
    if (!selector)
        return 0;
    obcd rate{};
    if (!Need(c, IPercent, &rate))
        return 0;
    const obcd* flows = GetUncheckedValue(Cash);
    const int count = GetValueCount(Cash);
    if (!flows || count <= 0)
        return 0;
    // The sum must be above zero: I% = -100 gives 0 and is refused, -99 gives 1 and passes. PBP
    // and NFV have no message of their own for this and rely on the rate check in cash_calc_main.
    if (id == NPV && !fin_is_positive((FinNum(rate) + FinNum(100)).v)) {
        c.OverrideError(kCfIPercentFloor);
        return 0;
    }
    if (id == IRR) {
        // The rate of return is the rate itself: I% only has to be there.
        NotFrom(IPercent);
        // Zero is a sign of its own.
        auto sign = [](const obcd& x) { return fin_is_zero(x) ? 0 : fin_is_negative(x) ? -1 : 1; };
        // One flow whose sign differs from the first is enough, and zero counts: -100, 0 passes
        // here, though cash_calc_main then finds no change between negative and positive and puts
        // an error in the result. A single flow never passes.
        bool mixed = false;
        for (int k = 1; k < count && !mixed; ++k)
            mixed = sign(flows[k]) != sign(flows[0]);
        if (!mixed) {
            c.OverrideError(kCfSameSign);
            return 0;
        }
    }
    obcd r{};
    cash_calc_main(selector, &r, rate, static_cast<uint16_t>(count), flows);
    // A rate of return at or below -50 % is no answer the page shows.
    if (id == IRR && !fin_is_error(r) && !fin_is_positive((FinNum(r) + FinNum(50)).v)) {
        c.OverrideError(kCalculationError);
        return 0;
    }
    return Answer(c, r, value);
}
