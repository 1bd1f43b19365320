/*
 * Lets the user edit slider records on notebook tabs, one tab per record, and pick which variable
 * a graph slider drives. Records are read with MCSGetVarData into the edits, and nothing typed is
 * stored until Ok has passed every tab through CheckTab. Ok then writes the variables and records
 * and brings the owner window's slots into step. The variable picker is a second dialog that hands
 * its choice back through the scratch record, so cancelling it leaves the tab as it was. The free
 * functions between the two dialogs turn the drawn items' expressions into the sorted,
 * duplicate-free name list that the picker offers.
 */
#include "apps/graph-app/SliderSettingDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/MCSVariables.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitNotebook.h"

namespace {

// Tab titles: Slider1-3, and the four geometry measures.
constexpr int kGraphTab = 3138;
// Tab u adds its index to the base, so the four geometry titles are 3142 to 3145, in the order of
// the geometry slider kinds.
constexpr int kGeometryTab = 3142;
// Row labels: Parameter, Value, Min, Max, Step.
constexpr int kRowLabel[5] = {2836, 2837, 2833, 2832, 802};
// Error numbers that CheckTab passes to Fail. This one means min is not below max; 28 covers a
// step, or a length or radius bound, that is not positive, and 16 a length field above 9999999.
constexpr int kRangeError = 81;
constexpr int kAboveMaxError = 160;
constexpr int kBelowMinError = 161;
constexpr int kInvalidRangeError = 28;
constexpr int kDomainError = 16;

// Nine-digit text of a number for the edits. CheckTab compares such texts to see whether the user
// changed a value, so every value shown must be formatted here.
std::string DialogDigits(const obcd& v) {
    char text[64] = {};
    obcd copy = v;
    QD_digit_OBC(&copy, text, 9, 2, 0);
    return text;
}

// Bytes 0x80 to 0xFE start a two-byte character; 0xFF stands alone. The list scanners need this so
// that a second byte equal to a comma is not taken for a separator.
bool SliderTextLead(unsigned char c) { return c >= 0x80 && c != 0xFF; }

// Strict: equal numbers give false, so a value equal to max, or a length of exactly 9999999, is
// accepted.
bool Greater(const obcd& a, const obcd& b) { return graphbcd::Less(b, a); }

} // namespace

// Builds the notebook first, then the pages, then the buttons, because each page's rows depend on
// the notebook's page rectangle. The unnamed record argument is not used: every page reads its own
// record.
SliderSettingDialog::SliderSettingDialog(const SLIDER_DATA&, QDFloatSliderWindowMain* o, short n, short k)
    : QDDialog(1, 0, GetLang(2840), nullptr, 4, 8), owner(o), count(n), kind(k) {
    const KitRect c = clientRect;
    const int tabs = TabCount();
    notebook = new KitResizableNotebook(KitRect(c.left, c.top, c.right, static_cast<short>(c.bottom - 44)), 0x504,
                                        static_cast<unsigned char>(tabs), 8);
    Add(notebook, 0);
    for (int u = 0; u < tabs; ++u)
        notebook->SetTabString(static_cast<unsigned char>(u),
                               GetLang(IsGeometry() ? kGeometryTab + u : kGraphTab + u));
    // The pages' rows are laid out in the page rectangle, which the notebook
    // works out from its tabs only now (else on its first showing).
    notebook->CalculateTabPositions();
    for (int u = 0; u < tabs; ++u) {
        BuildPage(u);
        notebook->SetPageClient(static_cast<unsigned char>(u), page[u]);
    }
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), kOk, 0x8080, 0xFFFF),
        0);
    // Geometry has a third button at the right, so Cancel moves to the middle. With left 0 and
    // right 309 it starts at 310 / 2 - 48 = 107.
    const short cancelLeft = IsGeometry() ? static_cast<short>(c.left + (c.right - c.left + 1) / 2 - 48)
                                          : static_cast<short>(c.right - 100);
    Add(new KitTextButton(KitRect(cancelLeft, top, static_cast<short>(cancelLeft + 97), static_cast<short>(top + 34)),
                          GetLangText(94), kCancel, 0x8080, 0xFFFF),
        0);
    if (IsGeometry())
        Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                      static_cast<short>(top + 34)),
                              GetLangText(2109), kDefault, 0x8080, 0xFFFF),
            0);
    // Opens on the tab of the slider in use. Geometry kinds start at 2, so a length slider (4)
    // opens tab 2; the owner's current counts from 1, so slider 3 also opens tab 2. The clamp
    // keeps the index usable when there is no owner or the number is out of range.
    int first = IsGeometry() ? kind - SliderKindAngle : (owner ? owner->current - 1 : 0);
    first = std::clamp(first, 0, std::max(0, tabs - 1));
    SelectTab(first);
    // Geometry pages have no value edit, so the focus starts on min there.
    if (LineEdit* e = IsGeometry() ? minEdit[first] : valueEdit[first])
        SetDefaultFocus(e);
}

// Tabs count from 0 and record slots from 1: geometry tab 2 gives "SLD_GEO3".
void SliderSettingDialog::RecordName(int tab, char out[9]) const {
    if (IsGeometry())
        SliderGeometryRecordName(tab + 1, out);
    else
        SliderGraphRecordName(tab + 1, out);
}

// Makes the labels in a first pass, since the colons and edits can be placed only when the widest
// label is known. Rows that the page lacks leave their control pointers unset, and the other
// methods test for that.
void SliderSettingDialog::BuildPage(int u) {
    const KitRect area = notebook->pageRect;
    page[u] = new KitWindow(area, BorderNone);
    SLIDER_DATA r;
    char name[9];
    RecordName(u, name);
    MCSGetVarData(name, &r);
    // Geometry pages begin at Min: a measure has neither a variable name nor a value to type.
    // Subtracting firstRow below puts Min at the top, at offset 14, and Max at 42.
    const int firstRow = IsGeometry() ? 2 : 0;
    // The widest label places the colons and the edits.
    short widest = 0;
    std::vector<KitPrompt*> labels;
    for (int j = firstRow; j < 5; ++j) {
        const short y = static_cast<short>(area.top + 14 + 28 * (j - firstRow));
        auto* label = new KitPrompt(static_cast<short>(area.left + 23), y, GetLangText(kRowLabel[j]), 0, 0x4041,
                                    nullptr, nullptr, nullptr, 0, 0xE71C);
        labels.push_back(label);
        widest = std::max(widest, label->fullRect.right);
    }
    for (int j = firstRow; j < 5; ++j) {
        const short y = static_cast<short>(area.top + 14 + 28 * (j - firstRow));
        page[u]->Add(labels[static_cast<size_t>(j - firstRow)], 0);
        auto* colon = new KitPrompt(widest, y, ":", 0, 0x4041, nullptr, nullptr, nullptr, 0, 0xE71C);
        page[u]->Add(colon, 0);
        const short left = static_cast<short>(colon->fullRect.right + 1);
        // The first row is a button that opens the variable picker. The continue matters: entry 0
        // of slotOf is null and must not be indexed.
        if (j == 0) {
            char text[10] = {};
            // Eight bytes are copied into a zeroed buffer, so the text is ended even when the name
            // fills all eight.
            std::memcpy(text, r.name, 8);
            parameterButton[u] = new KitTextButton(
                KitRect(static_cast<short>(left + 5), static_cast<short>(y - 10), static_cast<short>(left + 101),
                        static_cast<short>(y + 23)),
                text, kParameter, 0xA080, 0xFFFF);
            page[u]->Add(parameterButton[u], 0);
            continue;
        }
        auto* edit = new LineEdit(KitRect(left, static_cast<short>(y - 5), static_cast<short>(area.right - 10),
                                          static_cast<short>(y + 19)),
                                  "", kEditId, 0x2101, 1365, 1);
        page[u]->Add(edit, 0);
        // The entries follow the order of kRowLabel, so row j lands in its own array; changing one
        // order means changing the other.
        LineEdit** slotOf[5] = {nullptr, valueEdit, minEdit, maxEdit, stepEdit};
        slotOf[j][u] = edit;
    }
    // Must come after the loop, as it fills the edits created there.
    ShowRecord(u, r);
    page[u]->CheckAutoScroll();
}

// Puts a record on the page without storing it. Called when the page is built and again after the
// picker has chosen another variable.
void SliderSettingDialog::ShowRecord(int u, const SLIDER_DATA& r) {
    if (parameterButton[u]) {
        char text[10] = {};
        std::memcpy(text, r.name, 8);
        parameterButton[u]->DataSet(text);
    }
    const obcd* values[4] = {&r.value, &r.min, &r.max, &r.step};
    LineEdit* edits[4] = {valueEdit[u], minEdit[u], maxEdit[u], stepEdit[u]};
    for (int j = 0; j < 4; ++j)
        if (edits[j])
            edits[j]->DataSetBackup(DialogDigits(*values[j]).c_str());
    // Keeps the full value beside its nine-digit text. If 1/3 is shown as 0.333333333 and left
    // alone, CheckTab finds the same text and takes the full value, so the variable is not
    // rewritten with fewer digits.
    shownValue[u] = r.value;
    shownValueText[u] = DialogDigits(r.value);
}

void SliderSettingDialog::SelectTab(int tab) {
    if (tab < 0 || tab >= TabCount())
        return;
    currentTab = static_cast<unsigned char>(tab);
    notebook->SelectTab(static_cast<unsigned char>(tab));
}

// Evaluates the edit's text; returns 0, or -1 once the user has been told why. Callers therefore
// pass 0 to Fail, which keeps a second error window from opening. An empty edit is an error, not
// zero.
int SliderSettingDialog::StringToOBCD(LineEdit* edit, obcd& value) {
    const char* text = edit ? edit->GetText() : nullptr;
    if (!text || !*text) {
        ErrorWindow(GetLang(340), GetLang(1455), true);
        return -1;
    }
    if (const int e = ExecuteToOBCD(text, value, 1)) {
        ErrWin(e, 0);
        return -1;
    }
    return 0;
}

// A null edit moves the focus to the dialog itself, which is how Enter leaves the last row.
void SliderSettingDialog::FocusEdit(LineEdit* edit) {
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (edit) {
        pm->MoveFocusTree(edit);
        edit->tapToEdit = 1;
    } else {
        pm->MoveFocusTree(this);
    }
}

// The tab is selected before the focus moves, because the edit at fault may lie on a page that is
// not showing. Error 0 opens no window.
void SliderSettingDialog::Fail(int tab, LineEdit* edit, int error) {
    SelectTab(tab);
    FocusEdit(edit);
    if (error)
        ErrWin(error, 0);
}

// Reads one tab into r and checks it, stopping at the first fault with the focus on that edit. r
// starts from the stored record, so fields without a control, such as the colour or a geometry
// value, are carried over. typed becomes true only when the value text differs from the one shown.
bool SliderSettingDialog::CheckTab(int u, SLIDER_DATA& r, bool& typed) {
    char name[9];
    RecordName(u, name);
    MCSGetVarData(name, &r);
    typed = false;
    if (!IsGeometry()) {
        std::memset(r.name, 0, sizeof r.name);
        if (parameterButton[u] && parameterButton[u]->GetText())
            std::strncpy(r.name, parameterButton[u]->GetText(), 8);
        const char* text = valueEdit[u] ? valueEdit[u]->GetText() : nullptr;
        if (text && shownValueText[u] == text) {
            // The value as shown: its own digits, not the nine shown.
            r.value = shownValue[u];
        } else {
            if (StringToOBCD(valueEdit[u], r.value) != 0)
                return Fail(u, valueEdit[u], 0), false;
            typed = true;
        }
    }
    LineEdit* edits[3] = {minEdit[u], maxEdit[u], stepEdit[u]};
    obcd* fields[3] = {&r.min, &r.max, &r.step};
    for (int j = 0; j < 3; ++j)
        if (StringToOBCD(edits[j], *fields[j]) != 0)
            return Fail(u, edits[j], 0), false;
    const bool angle = IsGeometry() && u < 2;
    // Converting to degrees and back reduces the angles as storing them would. In degree mode a
    // max of 200 becomes 20, and the edit is changed to show it. This comes before the order
    // check, so with min 30 the tab is then refused, as 30 is not below 20.
    if (angle) {
        SLIDER_DATA reduced = r;
        VarDataOtherToDeg(reduced);
        VarDataDegToOther(reduced);
        const obcd* after[3] = {&reduced.min, &reduced.max, &reduced.step};
        for (int j = 0; j < 3; ++j)
            if (!graphbcd::Equal(*after[j], *fields[j])) {
                *fields[j] = *after[j];
                edits[j]->DataSetBackup(DialogDigits(*after[j]).c_str());
            }
    }
    // Equal bounds are refused as well, since they would leave the slider no range.
    if (!graphbcd::Less(r.min, r.max))
        return Fail(u, minEdit[u], kRangeError), false;
    if (!IsGeometry()) {
        if (Greater(r.value, r.max))
            return Fail(u, valueEdit[u], kAboveMaxError), false;
        if (graphbcd::Less(r.value, r.min))
            return Fail(u, valueEdit[u], kBelowMinError), false;
    }
    const bool length = IsGeometry() && u == 2;
    // Tabs 2 and 3 are length and radius, whose bounds must be above zero. Angle tabs skip this,
    // so an angle range may start at 0.
    if (IsGeometry() && u >= 2) {
        if (!graphbcd::IsPositive(r.min))
            return Fail(u, minEdit[u], kInvalidRangeError), false;
        if (!graphbcd::IsPositive(r.max))
            return Fail(u, maxEdit[u], kInvalidRangeError), false;
    }
    if (length) {
        const obcd limit = graphbcd::Num(9999999);
        for (int j = 0; j < 3; ++j)
            if (Greater(*fields[j], limit))
                return Fail(u, edits[j], kDomainError), false;
    }
    // Applies to every kind: a step of zero or less is refused.
    if (!graphbcd::IsPositive(r.step))
        return Fail(u, stepEdit[u], kInvalidRangeError), false;
    if (typed && owner && r.name[0]) {
        // The variable must be writable before anything is written.
        char f[9] = {}, n[9] = {};
        std::memcpy(f, owner->folder, 9);
        std::memcpy(n, r.name, 8);
        auto* uf = reinterpret_cast<unsigned char*>(f);
        auto* un = reinterpret_cast<unsigned char*>(n);
        if (Exist(uf, un) && MCSProtectCheck(uf, un))
            return Fail(u, valueEdit[u], 0), false;
    }
    return true;
}

// Returns true when everything is stored, and Message then closes the dialog; false keeps it open
// for correction.
bool SliderSettingDialog::Ok() {
    if (!owner)
        return false;
    const int tabs = TabCount();
    SLIDER_DATA records[4];
    bool typed[4] = {};
    // Every tab is checked before any record is written.
    for (int u = 0; u < tabs; ++u)
        if (!CheckTab(u, records[u], typed[u]))
            return false;
    for (int u = 0; u < tabs; ++u) {
        const SLIDER_DATA& r = records[u];
        // A variable changes only for a value the user typed; until then
        // the slider shows the variable's own.
        if (typed[u]) {
            // The ninth byte stays zero and ends an eight-character name. The variable is written
            // before the record, so a refused write leaves this tab's record as it was.
            char n[9] = {};
            std::memcpy(n, r.name, 8);
            if (n[0] && !owner->CheckOverWriteVariable(QDString(n), &r.value))
                return Fail(u, valueEdit[u], 0), false;
        }
        char name[9];
        RecordName(u, name);
        MCSSetVarData(name, r);
        MCSSetVarData(kSliderScratchRecord, r);
        // Geometry sliders have no variable to match, and the owner's slot array is used for three
        // graph sliders at most.
        if (IsGeometry() || u >= 3)
            continue;
        // The slot follows the variable now named: its band colour, or no
        // name when no drawn item uses it.
        QDFloatSliderWindowMain::Slot& s = owner->slot[u];
        QDString found(""), used("");
        uint16_t colour = s.color;
        int position = 0;
        bool matched = false;
        const int sheet = GetCurrentPageNum();
        // Each call that returns 0 yields the next variable of the sheet's items, with position
        // carrying the place between calls. The loop ends at the first name equal in its first
        // eight bytes, or when the items run out.
        while (owner->GetVariableData(found, used, colour, sheet, position, false) == 0)
            if (QD_StringnCmp(found.Text(), r.name, 8) == 0) {
                matched = true;
                break;
            }
        s.name = matched ? found : QDString("");
        if (matched)
            s.color = colour;
        s.used = 1;
        s.record = r;
    }
    // The owner keeps the current slider's value separately, so it is copied again from the slot
    // just updated. current counts from 1.
    if (!IsGeometry())
        owner->currentValue = owner->slot[std::clamp<int>(owner->current - 1, 0, 2)].record.value;
    owner->DynamicDraw();
    return true;
}

// Fills the current geometry tab with the starting range. Only the edits change; the record is
// stored by Ok, so Cancel still discards it.
void SliderSettingDialog::Default() {
    if (!IsGeometry())
        return;
    static const int kStart[4] = {30, 30, 1, 1};
    static const int kEnd[4] = {150, 150, 10, 5};
    static const int kStep[4] = {30, 30, 1, 1};
    const int u = currentTab;
    SLIDER_DATA r;
    char name[9];
    RecordName(u, name);
    MCSGetVarData(name, &r);
    r.min = graphbcd::Num(kStart[u]);
    r.max = graphbcd::Num(kEnd[u]);
    r.step = graphbcd::Num(kStep[u]);
    // The table holds degrees for the two angle tabs, while the edits show the current angle unit.
    // Length and radius need no conversion.
    if (u < 2)
        VarDataDegToOther(r);
    minEdit[u]->DataSetBackup(DialogDigits(r.min).c_str());
    maxEdit[u]->DataSetBackup(DialogDigits(r.max).c_str());
    stepEdit[u]->DataSetBackup(DialogDigits(r.step).c_str());
    Draw();
}

// Passes the tab's stored record through the scratch record and reads it back after the picker
// closes with OK. ShowRecord also resets the remembered value, so picking a variable does not
// count as typing a value.
void SliderSettingDialog::Parameter() {
    const int u = currentTab;
    SLIDER_DATA r;
    char name[9];
    RecordName(u, name);
    MCSGetVarData(name, &r);
    MCSSetVarData(kSliderScratchRecord, r);
    auto* dialog = new SliderVariablesDialog(this);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answer != kOk)
        return;
    if (MCSGetVarData(kSliderScratchRecord, &r) == 0)
        ShowRecord(u, r);
    Draw();
}

// Finds the edit's neighbour on its own page, skipping rows without an edit. Stepping back from
// min on a geometry page reaches the absent value row and gives null, as does stepping past either
// end.
LineEdit* SliderSettingDialog::NextEdit(LineEdit* edit, int direction) const {
    for (int u = 0; u < TabCount(); ++u) {
        LineEdit* rows[4] = {valueEdit[u], minEdit[u], maxEdit[u], stepEdit[u]};
        for (int j = 0; j < 4; ++j)
            if (rows[j] && rows[j] == edit) {
                for (int k = j + direction; k >= 0 && k < 4; k += direction)
                    if (rows[k])
                        return rows[k];
                return nullptr;
            }
    }
    return nullptr;
}

// Evaluates the edit, replaces its text with the nine-digit result and moves to the next row. An
// error keeps the focus where it is; an empty edit is passed over here and refused later by
// CheckTab.
void SliderSettingDialog::Enter(LineEdit* edit) {
    if (edit && edit->GetText() && *edit->GetText()) {
        obcd v;
        if (const int e = ExecuteToOBCD(edit->GetText(), v, 1)) {
            ErrWin(e, 0);
            FocusEdit(edit);
            return;
        }
        // The conversions work on whole records, so the number is put in min, whichever edit it
        // came from, and read back from there.
        if (IsGeometry() && currentTab < 2 && edit != valueEdit[currentTab]) {
            SLIDER_DATA r;
            r.min = v;
            VarDataOtherToDeg(r);
            VarDataDegToOther(r);
            v = r.min;
        }
        edit->DataSetBackup(DialogDigits(v).c_str());
        if (page[currentTab])
            page[currentTab]->Draw();
    }
    FocusEdit(NextEdit(edit, 1));
}

unsigned short SliderSettingDialog::Message(const KitMessage& m) {
    // After a successful Ok the base class receives a kCancel message, the same signal as the
    // Cancel button's. The stored records are not affected by it.
    if (m.type == SignalType(kOk, 8) || m.type == SignalType(1023, 8)) {
        if (!Ok())
            return 0;
        KitMessage close = m;
        close.type = SignalType(kCancel, 8);
        close.data = kCancel;
        return QDDialog::Message(close);
    }
    if (m.type == SignalType(kDefault, 8)) {
        Default();
        return 0;
    }
    if (m.type == SignalType(kParameter, 8)) {
        Parameter();
        return 0;
    }
    // currentTab has to follow the page the user turns to, because Default, Parameter and Enter
    // act on it.
    if (notebook && m.source == notebook && m.type == SignalType(notebook->id, 8)) {
        currentTab = notebook->currentPage;
        return 0;
    }
    auto* edit = dynamic_cast<LineEdit*>(m.source);
    if (edit && edit->id == kEditId) {
        if (m.type == SignalType(kEditId, 2)) {
            currentTab = notebook->currentPage;
            return 0;
        }
        // Signals 11 and 12 step to the previous and next edit. At either end nothing moves,
        // unlike Enter, which gives the focus to the dialog.
        if (m.type == SignalType(kEditId, 11)) {
            if (LineEdit* e = NextEdit(edit, -1))
                FocusEdit(e);
            return 0;
        }
        if (m.type == SignalType(kEditId, 12)) {
            if (LineEdit* e = NextEdit(edit, 1))
                FocusEdit(e);
            return 0;
        }
        if (m.type == SignalType(kEditId, 13)) {
            Enter(edit);
            return 0;
        }
    }
    return QDDialog::Message(m);
}

// ---- the variables of the drawn items ---------------------------------------

int GetDataNum(const QDString& text) {
    int n = 0;
    const char* p = text.Text();
    while (*p) {
        if (SliderTextLead(static_cast<unsigned char>(*p)) && p[1]) {
            p += 2;
            continue;
        }
        n += *p == ',';
        ++p;
    }
    return n;
}

// Copies each different name once, in order of first appearance, and returns how many: "a,b,a,"
// gives a and b, so 2. names must have room for one entry per comma. Text after the last comma is
// dropped.
int DeleteUnnecessaryData(const QDString& text, QDString* names) {
    int kept = 0;
    const std::string all = text.Text();
    size_t start = 0, i = 0;
    while (i < all.size()) {
        if (all[i] == ',') {
            const std::string run = all.substr(start, i - start);
            bool seen = false;
            for (int k = 0; k < kept; ++k)
                seen = seen || run == names[k].Text();
            if (!seen)
                names[kept++] = QDString(run.c_str());
            start = ++i;
            continue;
        }
        i += SliderTextLead(static_cast<unsigned char>(all[i])) && i + 1 < all.size() ? 2 : 1;
    }
    return kept;
}

// Orders by byte value, so capital letters come before small ones.
int sortstr(const void* a, const void* b) {
    return std::strcmp(static_cast<const QDString*>(a)->Text(), static_cast<const QDString*>(b)->Text());
}

// The caller owns the returned array and frees it with delete[]; it is null when the result is 0.
// For "b,a,b," three entries are allocated, two are used, and they come back as a, b.
int MakeVariablesList(const QDString& text, QDString*& names) {
    names = nullptr;
    if (text.IsEmpty())
        return 0;
    const int commas = GetDataNum(text);
    if (commas == 0)
        return 0;
    auto* all = new QDString[static_cast<size_t>(commas)];
    const int n = DeleteUnnecessaryData(text, all);
    std::sort(all, all + n, [](const QDString& a, const QDString& b) { return sortstr(&a, &b) < 0; });
    names = all;
    return n;
}

// Gathers the names used by the checked items of the current sheet, repeats included. Returns -1
// without a sheet, or the first listing error, in which case text keeps the names found so far.
int SetVariables_GraphApp(QDString& text, int kind) {
    text = QDString("");
    const int sheet = GetCurrentPageNum();
    if (sheet < 0)
        return -1;
    for (int i = 0; i < 20; ++i) {
        const unsigned char* texts[2] = {};
        _GRAPHTYPE item;
        // A sheet has 20 items numbered from 1 across sheets, so sheet 1 covers 21 to 40.
        if (MCSGetGraph(kind, sheet * 20 + 1 + i, texts, &item) != 0 || item.checked == 0)
            continue;
        // The second expression counts only for type 3124 outside conics; otherwise it is left
        // empty and skipped below.
        const std::string copies[2] = {texts[0] ? reinterpret_cast<const char*>(texts[0]) : "",
                                       item.type == 3124 && kind != SliderKindConics && texts[1]
                                           ? reinterpret_cast<const char*>(texts[1])
                                           : ""};
        for (const std::string& e : copies) {
            if (e.empty())
                continue;
            QDString list;
            if (const int r = GetVariablesFromExpression(reinterpret_cast<const unsigned char*>(e.c_str()), list,
                                                         item.type))
                return r;
            text += list;
        }
        if (kind == SliderKindConics)
            break;
    }
    return 0;
}

// Lists the names as radio buttons, with the current tab's variable selected and those of the
// other sliders disabled, so that two sliders do not drive the same variable.
SliderVariablesDialog::SliderVariablesDialog(SliderSettingDialog* o)
    : QDDialog(1, 0, GetLang(2836), nullptr, 4, 0), owner(o), sliderWindow(o ? o->owner : nullptr) {
    const KitRect c = clientRect;
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), SliderSettingDialog::kOk, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), SliderSettingDialog::kCancel, 0x8080, 0xFFFF),
        0);
    list = new KitWindow(KitRect(static_cast<short>(c.left + 3), static_cast<short>(c.top + 11),
                                 static_cast<short>(c.right - 3), static_cast<short>(top - 10)),
                         BorderNone);
    list->SetScrollMode(KitWindow::ScrollVerticalAuto);
    Add(list, 0);

    const int kind = sliderWindow ? sliderWindow->kind : static_cast<int>(SliderKindGraph);
    QDString text;
    SetVariables_GraphApp(text, kind);
    nameCount = MakeVariablesList(text, names);

    // The names the sliders drive; the owner's show their tabs' choice.
    char slotNames[3][9] = {};
    for (int k = 0; k < 3; ++k) {
        char record[9];
        SliderGraphRecordName(k + 1, record);
        SLIDER_DATA r;
        if (MCSGetVarData(record, &r) == 0)
            std::memcpy(slotNames[k], r.name, 9);
        // A name chosen on a tab but not yet stored replaces the one in the record. If slot 1
        // holds A but its tab now shows C, then C is barred to the other tabs and A is free again.
        if (owner && sliderWindow && k < sliderWindow->count && owner->parameterButton[k] &&
            owner->parameterButton[k]->GetText()) {
            std::memset(slotNames[k], 0, 9);
            std::strncpy(slotNames[k], owner->parameterButton[k]->GetText(), 8);
        }
    }
    if (owner && owner->parameterButton[owner->currentTab] && owner->parameterButton[owner->currentTab]->GetText())
        std::strncpy(selected, owner->parameterButton[owner->currentTab]->GetText(), 8);
    for (int i = 0; i < nameCount; ++i) {
        const short y = static_cast<short>(list->clientRect.top + 25 * i);
        auto* b = new KitRadioButton(KitRect(static_cast<short>(list->clientRect.left + 3), y,
                                             static_cast<short>(list->clientRect.right - 3), static_cast<short>(y + 24)),
                                     names[i].Text(), static_cast<unsigned short>(4000 + i), 0x8000);
        list->Add(b, 0);
        // The tab's own name is also among slotNames, so it is tested first; otherwise its button
        // would be disabled.
        if (std::strcmp(names[i].Text(), selected) == 0) {
            b->SetSelected(1);
        } else {
            for (const auto& s : slotNames)
                if (std::strcmp(names[i].Text(), s) == 0)
                    b->Disable();
        }
    }
    list->CheckAutoScroll();
}

SliderVariablesDialog::~SliderVariablesDialog() { delete[] names; }

void SliderVariablesDialog::Draw() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    QDDialog::Draw();
    if (scr)
        scr->EndDraw();
}

// OK with nothing selected returns 0 and leaves the dialog open. Otherwise the record for the
// chosen name goes into the scratch record before the base class handles OK, as Parameter reads it
// once the dialog has ended.
unsigned short SliderVariablesDialog::Message(const KitMessage& m) {
    if (m.type != SignalType(SliderSettingDialog::kOk, 8))
        return QDDialog::Message(m);
    for (KitThing* t = list ? list->first : nullptr; t; t = t->next) {
        auto* b = dynamic_cast<KitRadioButton*>(t);
        if (!b || !b->IsSelected())
            continue;
        if (sliderWindow) {
            SLIDER_DATA r;
            // Takes the slider's existing record if a slot already names the variable, else a new
            // one with a range based on the variable's value in the window's folder.
            GetVarSliderData(&r, b->GetText(), sliderWindow->folder);
            MCSSetVarData(kSliderScratchRecord, r);
        }
        return QDDialog::Message(m);
    }
    return 0;
}
