/*
 * Builds a modal argument dialog from a table of rows looked up by item id and turns its field
 * texts into one argument string. The constructor makes the buttons, LayoutRows makes labels and
 * fields, and ShowFields attaches the fields and records them in shown, the list that navigation,
 * the OK test and both text builders read. Message holds back OK while AcceptOk finds a gap, then
 * lets Navigate move the focus before the base class sees the message. Fields can be detached
 * without being deleted, so owned and labels keep them for the destructor.
 */
#include "apps/main/RUNCASIntractive.h"

#include <cstring>
#include <string>

#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short rd_kSignalUp = 11, rd_kSignalDown = 12, rd_kSignalEnter = 13;
constexpr unsigned short rd_kOkClicked = SignalType(RUNCASIntractive::IdOk);

using rd_Row = RUNCASIntractive::Row;
const char* const rd_S = RUNCASIntractive::kSelection;

bool rd_empty(const KitString* f) {
    const char* t = f ? f->GetText() : nullptr;
    return !t || !*t;
}

} // namespace

const char* const RUNCASIntractive::kSelection = "\x01";

const char* InteractiveText(int message, const char* name) {
    if (message > 0)
        return GetLangText(message);
    return name ? name : "";
}

// The row order is the order of the arguments in the joined text and fixes the field ids: 810 for
// the first row, then 800, 801 and on. A null text leaves the field empty, and an id without a
// case gives no rows, which the constructor takes as nothing to lay out.
std::vector<rd_Row> InteractiveDialogRows(unsigned short id) {
    const rd_Row expr{1267, nullptr, rd_S};
    const rd_Row var{1268, nullptr, "x"};
    const rd_Row another{1280, nullptr, nullptr};
    const rd_Row list{1996, nullptr, rd_S};
    const rd_Row matrix{1292, nullptr, rd_S};
    const rd_Row vector{1303, nullptr, rd_S};
    const rd_Row rowNum{1293, nullptr, nullptr};
    switch (id) {
    case 501: return {{1997, nullptr, rd_S}, {1269, nullptr, "0"}, {1270, nullptr, "0"}};
    case 502: return {expr, {1999, nullptr, "x"}};
    case 503: return {expr, {1998, nullptr, nullptr}};
    case 509: return {expr, {1307, nullptr, nullptr}, {906, nullptr, nullptr}};
    case 511: return {expr, var, {1271, nullptr, nullptr}, {1276, nullptr, "0"}};
    case 514:
    case 515: return {expr, another};
    case 518: return {expr, var, {1279, nullptr, nullptr}, {1278, nullptr, nullptr}};
    case 519:
    case 520: return {expr, var, {1276, nullptr, nullptr}};
    case 521: return {expr, {2001, nullptr, nullptr}};
    case 522: return {expr, {1279, nullptr, nullptr}, {1278, nullptr, nullptr}};
    case 523: return {expr, var, {1274, nullptr, nullptr}, {1273, nullptr, nullptr}};
    case 524:
        return {expr, var, {1274, nullptr, nullptr}, {1273, nullptr, nullptr}, {1281, nullptr, "1"}};
    case 525: return {expr, var, {1276, nullptr, nullptr}, {1277, nullptr, "0"}};
    case 527: return {{1310, nullptr, rd_S}, {1307, nullptr, "x"}, {1308, nullptr, "y"}};
    case 529: return {matrix, {1294, nullptr, nullptr}};
    case 530:
        return {list, {1285, nullptr, nullptr}, {1286, nullptr, nullptr}, {1287, nullptr, nullptr},
                {1288, nullptr, nullptr}};
    case 531: return {list, {1284, nullptr, "-1"}};
    case 532: return {list, {1283, nullptr, "-1"}};
    case 533: return {list, {1279, nullptr, "1"}, {1278, nullptr, nullptr}};
    case 534: return {expr, {1282, nullptr, nullptr}};
    case 535: return {list, another};
    case 536: return {expr, var, {1279, nullptr, nullptr}, {1278, nullptr, nullptr}, {1281, nullptr, "1"}};
    case 539: return {list, {1291, nullptr, "x"}};
    case 550:
        return {matrix, {1311, nullptr, "1"}, {1312, nullptr, "1"}, {1295, nullptr, nullptr},
                {1296, nullptr, nullptr}};
    case 552: return {matrix, another};
    case 553: return {matrix, rowNum, {1302, nullptr, nullptr}};
    case 554: return {{2004, nullptr, nullptr}, matrix, rowNum, {1302, nullptr, nullptr}};
    case 555: return {{2004, nullptr, nullptr}, matrix, rowNum};
    case 556: return {matrix, rowNum, rowNum};
    case 557: return {matrix, {1299, nullptr, nullptr}, {1300, nullptr, nullptr}};
    case 558: return {matrix, {1297, nullptr, nullptr}, {1298, nullptr, nullptr}};
    case 563:
    case 564:
    case 565: return {vector, another};
    case 566: return {expr, {1303, nullptr, nullptr}};
    case 567: return {vector, another};
    case 568:
    case 569:
    case 570: return {expr, another};
    case 571: return {{1310, nullptr, rd_S}, another};
    case 572: return {{1310, nullptr, rd_S}, {1268, nullptr, nullptr}, {2003, nullptr, nullptr}};
    case 573: return {expr, var, {1268, nullptr, "y"}};
    case 574: return {{1578, nullptr, "f"}, {1579, nullptr, "x"}, expr};
    default: return {};
    }
}

// Also lists items from 678 on that have no rows in the table above, because the financial popup
// passes its real id to the constructor. Id 0 is not listed, so popups that pass 0 get the other
// frame.
bool InteractiveShortFrame(unsigned short id) {
    static const unsigned short shortItems[] = {501, 502, 503, 509, 514, 515, 519, 520, 521, 522, 529, 531, 532,
                                                533, 534, 535, 539, 552, 553, 555, 556, 557, 558, 563, 564, 565,
                                                566, 567, 568, 569, 570, 571, 572, 573, 574, 678, 679, 685, 686,
                                                687, 688, 694, 695, 696, 697, 698, 699};
    for (unsigned short s : shortItems)
        if (s == id) return true;
    return false;
}

RUNCASIntractive::RUNCASIntractive(unsigned short id, const char* title, const char* selection)
    : QDDialog(InteractiveShortFrame(id) ? 4 : 1, 0, title, nullptr, 4, KeypadPage0), itemId(id),
      selectionText(selection ? selection : "") {
    const KitRect& c = clientRect;
    const short bottom = static_cast<short>(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect(static_cast<short>(c.left + 5), bottom, static_cast<short>(c.left + 103),
                                         static_cast<short>(bottom + 35)),
                                 GetLangText(93), IdOk, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(c.right - 100), bottom, static_cast<short>(c.right - 2),
                                             static_cast<short>(bottom + 35)),
                                     GetLangText(94), IdCancel, 0x8080, 0xFFFF);
    ok->RemoveStatus(StatusAcceptsFocus);
    cancel->RemoveStatus(StatusAcceptsFocus);
    Add(ok, 0);
    Add(cancel, 0);
    okButton = ok;
    cancelButton = cancel;
    const std::vector<rd_Row> rows = InteractiveDialogRows(id);
    if (id == 530) {
        // The listToMat caption stands on the first row, the fields below.
        rd_Row caption{2012, nullptr, nullptr};
        labels.push_back(MakeLabel(0, caption, 280));
        Add(labels.back(), 0);
        // Starting at row 1 shifts only the position: the ids come from the index in rows, so the
        // field under the caption is still 810.
        LayoutRows(rows, 1);
    } else if (!rows.empty()) {
        LayoutRows(rows);
    }
}

RUNCASIntractive::~RUNCASIntractive() {
    // Fields a variant hid are no longer children: they go here.
    for (KitString* f : owned) {
        bool child = false;
        for (KitThing* t = first; t; t = t->next) child |= t == f;
        if (!child) delete f;
    }
    for (KitPrompt* l : labels) {
        bool child = false;
        for (KitThing* t = first; t; t = t->next) child |= t == l;
        if (!child) delete l;
    }
}

short RUNCASIntractive::RowTop(int row) const { return static_cast<short>(clientRect.top + 6 + 29 * row); }

KitString* RUNCASIntractive::MakeField(int row, const char* text, unsigned short id, short left, short right) {
    const short top = RowTop(row);
    // The pointer is compared, not the characters, so a default that merely looks the same is
    // taken literally.
    const char* t = text == kSelection ? selectionText.c_str() : (text ? text : "");
    auto* f = new KitString(KitRect(static_cast<short>(clientRect.left + left), top,
                                    static_cast<short>(clientRect.left + right), static_cast<short>(top + 25)),
                            t, id, 258, kFieldBytes, 1);
    owned.push_back(f);
    return f;
}

// The label is neither attached nor recorded here: the caller has to Add it and push it to labels,
// or the destructor will not know of it.
KitPrompt* RUNCASIntractive::MakeLabel(int row, const rd_Row& r, short right) {
    const short top = static_cast<short>(RowTop(row) + 4);
    return new KitPrompt(KitRect(static_cast<short>(clientRect.left + 6), top, static_cast<short>(clientRect.left + right),
                                 static_cast<short>(top + 20)),
                         InteractiveText(r.message, r.label), 0, 0x41);
}

void RUNCASIntractive::LayoutRows(const std::vector<rd_Row>& rows, short firstRow) {
    std::vector<KitString*> fields;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        labels.push_back(MakeLabel(row, rows[i]));
        Add(labels.back(), 0);
        // Index 0 gets 810, index 1 gets 800 and index 3 gets 802; Navigate relies on this
        // unbroken run.
        const unsigned short fid = i == 0 ? static_cast<unsigned short>(IdFirstField) : static_cast<unsigned short>(IdField0 + i - 1);
        fields.push_back(MakeField(row, rows[i].text, fid));
    }
    ShowFields(fields);
}

void RUNCASIntractive::ShowFields(const std::vector<KitString*>& fields) {
    // Remove only detaches: the old fields stay alive in owned, so a variant can show them again
    // with their text.
    for (KitString* f : shown) Remove(f, 0);
    shown = fields;
    // Added bottom row first: the widgets head their parent's list, so the
    // child order runs top to bottom.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) Add(*it, 0);
    // Counted from id 800, not from the first field: four fields give 2, so the last id is 802.
    // One field also gives 0 although no 800 exists, which is why Navigate checks the size as
    // well.
    lastFieldIndex = fields.size() >= 2 ? static_cast<int>(fields.size()) - 2 : 0;
    if (!fields.empty()) SetDefaultFocus(fields.front());
}

KitString* RUNCASIntractive::GapBeforeFilledField() const {
    // The first field is skipped, as its empty text turns into ans. With the fields a, empty, 3
    // the second is returned; with a, 3, empty nothing is, since trailing blanks just drop out of
    // the text.
    for (size_t i = 1; i < shown.size(); ++i) {
        if (!rd_empty(shown[i])) continue;
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (!rd_empty(shown[j])) return shown[i];
    }
    return nullptr;
}

bool RUNCASIntractive::AcceptOk() {
    if (KitString* gap = GapBeforeFilledField()) {
        MoveFocusTree(gap);
        return false;
    }
    return true;
}

// Without op the fields x^2, x and an empty third give "x^2,x)"; with op "and", 3 and 4 give "3
// and 4". The opening bracket is left to the caller. Fields that are not shown do not enter the
// text.
QDString RUNCASIntractive::ChangeTheMathItem(KitThing*, const char* op) {
    std::string out;
    bool firstField = true;
    for (KitString* f : shown) {
        const char* t = f->GetText();
        if (t && *t) {
            // Later fields can put a separator in front unconditionally, because the first field
            // has written either its text or ans.
            if (!firstField) out += op ? std::string(" ") + op + " " : std::string(",");
            out += t;
        } else if (firstField) {
            out += "ans";
        }
        firstField = false;
    }
    if (!op) out += ")";
    return QDString(out.c_str());
}

// Counts filled fields, not positions: with the name Define, the fields f, x and x^2 give "Define
// f(x)=x^2", and an empty third field gives "Define f(x)=ans". The name must not be null, as it
// goes straight into a std::string.
QDString RUNCASIntractive::ChangeTheMathItem2(KitThing*, const char* name) {
    std::string out = std::string(name) + " ";
    int filled = 0;
    for (KitString* f : shown) {
        const char* t = f->GetText();
        if (t && *t) {
            ++filled;
            out += t;
            if (filled == 1) out += "(";
            if (filled == 2) out += ")=";
        } else if (filled >= 2) {
            out += "ans";
        }
    }
    return QDString(out.c_str());
}

void RUNCASIntractive::Navigate(const KitMessage& m) {
    if (m.type < SignalType(IdField0, 0) || m.type > SignalType(IdFirstField, 15)) return;
    // A signal's type is 128 + 16 * id + signal, so 13101 splits into id 810 and signal 13. Ids
    // 808 and 809 pass the range test but match neither branch below and move nothing.
    const unsigned short id = static_cast<unsigned short>((m.type - 128) / 16);
    const unsigned short signal = static_cast<unsigned short>((m.type - 128) % 16);
    if (signal != rd_kSignalUp && signal != rd_kSignalDown && signal != rd_kSignalEnter) return;
    const int last = IdField0 + lastFieldIndex;
    const bool has800 = shown.size() >= 2;
    auto field = [this](int fid) -> KitThing* { return Find(static_cast<unsigned short>(fid), 1); };
    KitThing* to = nullptr;
    if (id == IdFirstField) {
        // Up from the first field wraps to the last only with three or more fields; with two, last
        // is 800 and the focus stays.
        if (signal == rd_kSignalUp)
            to = last >= IdField0 + 1 ? field(last) : nullptr;
        else if (signal == rd_kSignalDown)
            to = has800 ? field(IdField0) : nullptr;
        else
            to = has800 ? field(IdField0) : this;
    } else if (id >= IdField0 && id <= IdField0 + 7) {
        // With three fields last is 801: down from 801 returns to 810, while Enter there goes to
        // the dialog itself. Up from 800 leads to 810, the field above it on screen.
        const int k = id - IdField0;
        if (signal == rd_kSignalUp)
            to = k == 0 ? field(IdFirstField) : field(id - 1);
        else if (signal == rd_kSignalDown)
            to = id + 1 <= last ? field(id + 1) : field(IdFirstField);
        else
            to = id + 1 <= last ? field(id + 1) : this;
    }
    if (to) MoveFocusTree(to);
}

unsigned short RUNCASIntractive::Message(const KitMessage& m) {
    // Returning here keeps OK from the base class, so the dialog stays open with the focus on the
    // gap.
    if (m.type == rd_kOkClicked && !AcceptOk()) return 0;
    Navigate(m);
    return QDDialog::Message(m);
}

int RunInteractiveDialog(RUNCASIntractive* dialog) { return dialog->ExecuteFlush(true, false); }
