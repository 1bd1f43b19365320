/*
 * Builds, places, draws and closes the floating window with up to three variable sliders over a
 * graph, or one measure slider for geometry. Construction finds the variables in the checked
 * functions, fills the slots and their stored records, sizes the window by the slider count, and
 * only then makes the prompts and controls. From then on the stored record is the common state:
 * the pen and key code writes it, and each redraw reads it back, together with the variable, into
 * slots, prompts and knobs. The slots in use must lie without gaps from the first one, since every
 * loop runs from 0 to count. Closing and graph redraws are sent as queued messages to the owner or
 * the module windows.
 */
#include "apps/graph-app/QDFloatSliderWindowMain.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSVariables.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitSlider.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDSliderScroll.h"

namespace {

// Every slider window that exists, so that a window's one can be found from
// the window (calculator thread only).
std::vector<QDFloatSliderWindowMain*>& sliderWindows() {
    static std::vector<QDFloatSliderWindowMain*> all;
    return all;
}

constexpr unsigned short kBorderGrey = 0x8410;
constexpr unsigned short kSliderWhite = 0xFFFF;
constexpr unsigned short kShadowColour = 0xE71C;
// Labels of the geometry records, messages 3142-3145.
constexpr int kGeometryLabel = 3142;

// Formats a value with the given number of digits. It works on a copy because the conversion takes
// a pointer to non-const data.
std::string WindowDigits(const obcd& v, int digits) {
    char text[64] = {};
    obcd copy = v;
    QD_digit_OBC(&copy, text, digits, 2, 0);
    return text;
}

// The tokenised expression copied out of main memory, which the listing
// of its variables changes.
std::string CopyExpression(const unsigned char* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

void NameOf(const SLIDER_DATA& r, char out[9]) {
    // A record's name fills up to 8 bytes and may have no terminator, so the ninth byte is set
    // here.
    std::memcpy(out, r.name, 8);
    out[8] = 0;
}

} // namespace

// Reports failure through error instead of throwing. After a failure count is 0, so the loops over
// the sliders do nothing and the destructor leaves the stored position alone. The current folder
// is noted here, and the variables are read and written in it.
QDFloatSliderWindowMain::QDFloatSliderWindowMain(const KitRect& rect, KitThing* o, short k, short s, int& error,
                                                 const QDString& measure)
    : KitWindow(rect, BorderThin), owner(o), kind(static_cast<unsigned short>(k)), sheet(s) {
    type = TypeSliderWindow;
    // It floats over the main frame: focusing the frame or the graph must
    // not bury it, or the pen could never reach its sliders and menu.
    AddStatus(StatusInFront);
    sliderWindows().push_back(this);
    BMCSGetCurrentFolder(folder, nullptr, nullptr);
    folder[8] = 0;
    error = Construct(measure);
    if (error != 0)
        count = 0;
}

// Leaves the list first, so that OfOwner can no longer find a window that is being destroyed, then
// stores the last position with the open mark cleared.
QDFloatSliderWindowMain::~QDFloatSliderWindowMain() {
    auto& all = sliderWindows();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (count > 0)
        SetMCSData(false);
    if (parent)
        parent->Remove(this, 0);
}

// Finds the slider window that was created for this owner; null gives null, and so does an owner
// without one.
QDFloatSliderWindowMain* QDFloatSliderWindowMain::OfOwner(const KitThing* o) {
    if (!o)
        return nullptr;
    for (QDFloatSliderWindowMain* s : sliderWindows())
        if (s->owner == o)
            return s;
    return nullptr;
}

// The steps depend on each other: the variables give count, count gives the height, and the
// prompts are placed from the client rectangle that Resize sets. Returns 0, a storage or
// expression error, kErrorNoParameter when no variable was found, or kErrorDeclined when a
// variable may not be used.
int QDFloatSliderWindowMain::Construct(const QDString& measure) {
    const KitRect area = fullRect;
    const int e = IsGeometry() ? SetSliderGeoVariable(measure) : ConstructGraph();
    if (e != 0)
        return e;
    if (count == 0)
        return kErrorNoParameter;
    KitRect r = GetFloatSliderWindowRect(area, count);
    ForceOnParentRect(r);
    Resize(r);
    savedRect = r;
    SetMCSData(true);
    for (int i = 0; i < count; ++i) {
        NameOf(slot[i].record, autoPlayName[i]);
        if (!PrepareVariable(i))
            return kErrorDeclined;
        BuildPrompts(i);
    }
    BuildMenu();
    return 0;
}

// Works in two passes over the functions. The first gives each variable that already has a stored
// record its old slot back; the second puts the remaining ones in free slots. If record 2 belongs
// to b and the functions use a and b, b returns to the second slot and a then takes the first.
int QDFloatSliderWindowMain::ConstructGraph() {
    QDString name(""), used("");
    uint16_t colour = 0;
    int position = 0;
    for (int t = 0; t < 3; ++t) {
        const int r = GetVariableData(name, used, colour, sheet, position, false);
        if (r >= 2)
            return r;
        if (r == 1)
            break;
        CheckSliderVariable(name, colour);
    }
    // Variables past the third get no slider, and opening the window does
    // not create them.
    name = QDString("");
    used = QDString("");
    int first = 0;
    int taken = 0;
    for (int k = 0; k < 3; ++k) {
        position = 0;
        const int r = GetVariableData(name, used, colour, sheet, position, false);
        if (r >= 2)
            return r;
        if (r != 0)
            break;
        ++taken;
        bool placed = false;
        // A variable placed by the first pass is counted in taken but must not get a second slot.
        for (const Slot& s : slot)
            if (s.used && s.name.Compare(name) == 0)
                placed = true;
        if (placed)
            continue;
        if (const int e = SetSliderVariable(name, colour, first))
            return e;
    }
    // Gaps can remain when a stored slot was claimed and no other variable filled the one before
    // it. They are closed before count is set.
    if (const int e = SetSliderVariable2())
        return e;
    count = static_cast<short>(taken);
    return 0;
}

// Gives the next variable of the sheet's checked functions with its colour: 0 when one is found, 1
// when there are no more, and the callers treat 2 or more as an error. position and used carry the
// search from call to call. With nested set it only looks in later items for the variable already
// in name, and changes nothing but the colour.
int QDFloatSliderWindowMain::GetVariableData(QDString& name, QDString& used, uint16_t& colour, int sheetNumber,
                                             int& position, bool nested) {
    const int last = kind == SliderKindConics ? 1 : 20;
    if (position >= last)
        return 1;
    for (int p = position; p < last; ++p) {
        position = p;
        const unsigned char* texts[2] = {};
        _GRAPHTYPE item;
        // Each sheet has 20 items in a row, numbered from 1: item 4 (counted from 0) of sheet 2 is
        // 2 * 20 + 1 + 4 = 45. Conics use only the first item of a sheet.
        if (MCSGetGraph(kind, sheetNumber * 20 + 1 + p, texts, &item) != 0 || item.checked == 0)
            continue;
        // Both texts are copied before either is listed, and the second one counts only for a
        // parametric item.
        const std::string expressions[2] = {CopyExpression(texts[0]), item.type == GRAPH_TYPE_PARAM ? CopyExpression(texts[1]) : ""};
        for (const std::string& e : expressions) {
            if (e.empty())
                continue;
            QDString list;
            if (const int r = GetVariablesFromExpression(reinterpret_cast<const unsigned char*>(e.c_str()), list,
                                                         item.type))
                return r;
            if (list.IsEmpty())
                continue;
            if (nested) {
                QDString copy = list;
                // A variable that turns up again in a later function gets the shared colour, as
                // its slider belongs to no single function.
                if (GetOneVariable(copy, name, false)) {
                    colour = kSharedSliderColor;
                    break;
                }
                continue;
            }
            name = list;
            if (!GetOneVariable(name, used, true))
                continue;
            colour = SliderBandColor(item.color);
            if (kind != SliderKindConics) {
                // The look-ahead gets copies, so the variable just found and the used list stay as
                // they are for the caller.
                QDString laterName = name, laterUsed = used;
                int later = p + 1;
                GetVariableData(laterName, laterUsed, colour, sheetNumber, later, true);
            }
            // position stays on this item, not the one after it, so the next call searches the
            // same expression for further variables; used tells it which ones were already given
            // out.
            position = p;
            return 0;
        }
    }
    position = last;
    return 1;
}

// Claims the slot whose stored record, 1 to 3, carries this variable's name, so that the slider
// keeps the range and step set earlier. Without such a record nothing happens and
// SetSliderVariable takes over.
void QDFloatSliderWindowMain::CheckSliderVariable(const QDString& name, uint16_t colour) {
    for (int k = 1; k <= 3; ++k) {
        char record[9];
        SliderGraphRecordName(k, record);
        SLIDER_DATA r;
        if (MCSGetVarData(record, &r) != 0 || QD_StringnCmp(r.name, name.Text(), 8) != 0)
            continue;
        Slot& s = slot[k - 1];
        if (s.used)
            continue;
        s.name = name;
        s.color = colour;
        s.used = 1;
        s.record = r;
        return;
    }
}

// Puts a variable without a stored record in the next free slot from first on, and stores its new
// record at once. first rises by only one, but the loop passes over used slots, so it never lands
// on a taken one. With all slots used it returns 0 and changes nothing.
int QDFloatSliderWindowMain::SetSliderVariable(const QDString& name, uint16_t colour, int& first) {
    int i = first;
    while (i < 3 && slot[i].used)
        ++i;
    if (i >= 3)
        return 0;
    Slot& s = slot[i];
    s.name = name;
    s.color = colour;
    s.used = 1;
    s.record = SLIDER_DATA();
    // The slider starts from the variable's value, its range around it.
    NewVarSliderData(&s.record, name.Text(), folder);
    s.record.color = colour;
    ++first;
    char record[9];
    SliderGraphRecordName(i + 1, record);
    return MCSSetVarData(record, s.record);
}

// Closes gaps so that the used slots come first. With only the third used, it moves to the first;
// with the second and third used, they become the first and second.
int QDFloatSliderWindowMain::SetSliderVariable2() {
    // The slot and its stored record must move together, because ReadRecord finds the record by
    // the slot's index. The record at the old number is not erased.
    auto move = [this](int from, int to) {
        slot[to] = slot[from];
        slot[from] = Slot();
        char record[9];
        SliderGraphRecordName(to + 1, record);
        return MCSSetVarData(record, slot[to].record);
    };
    if (!slot[0].used) {
        const int from = slot[1].used ? 1 : slot[2].used ? 2 : -1;
        if (from > 0)
            if (const int e = move(from, 0))
                return e;
    }
    if (!slot[1].used && slot[2].used)
        if (const int e = move(2, 1))
            return e;
    return 0;
}

// Brings all four geometry records up to date, but only the one for this window's kind becomes the
// slider. Missing records get default ranges, such as 30 to 150 in steps of 30 for the first two.
int QDFloatSliderWindowMain::SetSliderGeoVariable(const QDString& measure) {
    static const int kStart[4] = {30, 30, 1, 1};
    static const int kEnd[4] = {150, 150, 10, 5};
    static const int kStep[4] = {30, 30, 1, 1};
    Slot& s = slot[0];
    s.color = kSharedSliderColor;
    s.used = 1;
    for (int g = 0; g < 4; ++g) {
        char name[9];
        SliderGeometryRecordName(g + 1, name);
        SLIDER_DATA r;
        const bool existed = MCSGetVarData(name, &r) == 0;
        // The label is written anew even in an existing record, so it follows the language now
        // set. Clearing first removes the rest of a longer old label.
        std::memset(r.name, 0, sizeof r.name);
        std::strncpy(r.name, GetLang(kGeometryLabel + g), 8);
        if (!existed) {
            r.value = graphbcd::Num(kStart[g]);
            r.min = graphbcd::Num(kStart[g]);
            r.max = graphbcd::Num(kEnd[g]);
            r.step = graphbcd::Num(kStep[g]);
            // The defaults of the first two records are in degrees and have to be converted to the
            // angle unit in use.
            if (g < 2)
                VarDataDegToOther(r);
        }
        // The measure is this window's own: only its record takes it.
        if (g == kind - SliderKindAngle)
            ExecuteToOBCD(measure.Text(), r.value, 1);
        // Every record is stored, also those of the other kinds, so all four exist after a
        // successful call.
        if (const int e = MCSSetVarData(name, r))
            return e;
        if (g == kind - SliderKindAngle) {
            s.record = r;
            s.name = QDString(r.name);
        }
    }
    count = 1;
    return 0;
}

// Makes sure the slider's variable can be used before the window opens; false means that it is
// protected or the user kept its content, and Construct then gives up.
bool QDFloatSliderWindowMain::PrepareVariable(int i) {
    Slot& s = slot[i];
    char f[9] = {}, n[9] = {};
    std::memcpy(f, folder, 9);
    NameOf(s.record, n);
    if (n[0] == 0)
        return true;
    const auto* uf = reinterpret_cast<const unsigned char*>(f);
    const auto* un = reinterpret_cast<const unsigned char*>(n);
    if (!IsGeometry()) {
        // A variable holding a number stays as it is until the slider
        // moves: the slider starts from its value. Only a missing one is
        // made, and one of another type replaced after the question.
        obcd held;
        if (ReadSliderVariable(f, n, &held) == 0) {
            // The variable may have changed since the record was stored. Its value wins, and the
            // record is written only when the two differ.
            if (!graphbcd::Equal(held, s.record.value)) {
                s.record.value = held;
                WriteRecord(i, s.record);
            }
            return true;
        }
        return CheckOverWriteVariable(QDString(n), &s.record.value);
    }
    // For geometry a variable of an unsuitable type is deleted after the question, but none is
    // created here.
    if (Exist(uf, un) && !MCSCheckOverWriteVarType(f, n)) {
        KitMessageWindow ask(GetLang(450), n, GetLang(515), 1060, 0, nullptr, 0, MessageWindowPlain);
        if (ask.Execute() != 1002)
            return false;
        BMCSDeleteVariable(f, n);
    }
    return true;
}

// Makes the prompts and the control of one band; each band lies kBandHeight below the one before.
// Needs the final client rectangle and a filled slot.
void QDFloatSliderWindowMain::BuildPrompts(int i) {
    const short L = clientRect.left, T = clientRect.top, R = clientRect.right;
    const short band = static_cast<short>(kBandHeight * i);
    const short width = static_cast<short>(R - L);
    swatchRect[i] = KitRect(static_cast<short>(L + 1), static_cast<short>(T + 1 + band), static_cast<short>(L + 19),
                            static_cast<short>(T + 18 + band));
    const SLIDER_DATA& r = slot[i].record;
    // The texts change with every redraw: the prompts keep copies (0x2000).
    char name[10] = {};
    std::memcpy(name, r.name, 9);
    name[8] = 0;
    namePrompt[i] = new KitPrompt(static_cast<short>(L + 1), static_cast<short>(T + 2 + band), width, name, 0, 0x6081,
                                  KitTextThing::GetBasicFont(), nullptr, nullptr, 1, kShadowColour, ShadowDown);
    Add(namePrompt[i], 0);
    const short row = static_cast<short>(T + 20 + band);
    const short rowWidth = static_cast<short>(width - 1);
    // Minimum, value and maximum share one row of the same position and width and differ in their
    // flags. That is why DrawChildren blanks the outer two when the value is long.
    minPrompt[i] = new KitPrompt(static_cast<short>(L + 1), row, rowWidth, WindowDigits(r.min, 6).c_str(), 0, 0x6041,
                                 KitTextThing::GetBasicMiniFont(), nullptr, nullptr, 1, kShadowColour, ShadowDown);
    Add(minPrompt[i], 0);
    valuePrompt[i] = new KitPrompt(static_cast<short>(L + 1), row, rowWidth, WindowDigits(r.value, 9).c_str(), 0, 0x6081,
                                   KitTextThing::GetBasicMiniFont(), nullptr, nullptr, 1, kShadowColour, ShadowDown);
    Add(valuePrompt[i], 0);
    maxPrompt[i] = new KitPrompt(static_cast<short>(L + 1), row, rowWidth, WindowDigits(r.max, 6).c_str(), 0, 0x6021,
                                 KitTextThing::GetBasicMiniFont(), nullptr, nullptr, 1, kShadowColour, ShadowDown);
    Add(maxPrompt[i], 0);
    sliderRect[i] = KitRect(static_cast<short>(L + 2), static_cast<short>(T + 30 + band), static_cast<short>(R - 2),
                            static_cast<short>(T + 45 + band));
    // The number i + 1 given to the control is the one that ApplySliderChange expects back in a
    // report.
    controls[i] = new QDSliderScroll(sliderRect[i], r.min, r.max, 0, 32, 16, static_cast<unsigned short>(i + 1), 0x101,
                                     r.step, false);
    controls[i]->SetCurrentValue_Obcd(r.value, 0);
    Add(controls[i], 0);
}

// Reads the stored record behind slider i and returns 0 on success. For geometry i plays no part:
// kind - 1 has to name the record that SetSliderGeoVariable numbers kind - SliderKindAngle + 1, so
// SliderKindAngle must be 2.
int QDFloatSliderWindowMain::ReadRecord(int i, SLIDER_DATA& out) const {
    char name[9];
    if (IsGeometry())
        SliderGeometryRecordName(kind - 1, name);
    else
        SliderGraphRecordName(i + 1, name);
    return MCSGetVarData(name, &out);
}

// Must choose the record name exactly as ReadRecord does, or a change would not be seen by the
// next redraw.
int QDFloatSliderWindowMain::WriteRecord(int i, const SLIDER_DATA& record) const {
    char name[9];
    if (IsGeometry())
        SliderGeometryRecordName(kind - 1, name);
    else
        SliderGraphRecordName(i + 1, name);
    return MCSSetVarData(name, record);
}

// Chooses where the window opens. A stored position comes first, for every kind of window;
// otherwise the place depends on geometry and on how the graph shares the screen.
KitRect QDFloatSliderWindowMain::GetFloatSliderWindowRect(const KitRect& rect, int n) {
    const short h = static_cast<short>(kBandHeight * n);
    SLIDER_INFO info;
    // Equal left and right edges mean that no position has been stored. Only the corner is reused:
    // width and height are worked out again, since the number of sliders may differ from last
    // time.
    if (MCSGetSliderInfo(kSliderInfoRecord, &info) == 0 && info.left != info.right)
        return KitRect(info.left, info.top, static_cast<short>(info.left + kWidth - 1),
                       static_cast<short>(info.top + h));
    // A geometry window has fixed sides and sits at the bottom of the area: with a bottom of 400
    // it runs from 350 to 399.
    if (IsGeometry())
        return KitRect(127, static_cast<short>(rect.bottom - 50), 293, static_cast<short>(rect.bottom - 1));
    auto topRight = [&](const KitRect& r) {
        return KitRect(static_cast<short>(r.right - kWidth), static_cast<short>(r.top + 1),
                       static_cast<short>(r.right - 1), static_cast<short>(r.top + h + 1));
    };
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (frame && frame->GetModuleOfType(ModuleGraphWindow)) {
        auto* graph = dynamic_cast<GraphWindow*>(owner);
        // A graph at full height gets the sliders in its top right corner.
        if (graph && graph->fullHeight)
            return topRight(rect);
        KitRect corner = rect;
        QDModuleWindow* active = frame->ActiveWindow();
        QDModuleWindow* other = frame->OtherWindow(active);
        // On a shared screen the sliders go to the bottom right of a window that is not the graph,
        // so that the curve stays visible. The inactive window is tried first, then the active
        // one, and failing both the given area is used.
        if (other && other->type != ModuleGraphWindow)
            corner = other->fullRect;
        else if (active && active->type != ModuleGraphWindow)
            corner = active->fullRect;
        return KitRect(static_cast<short>(corner.right - kWidth), static_cast<short>(corner.bottom - h - 1),
                       static_cast<short>(corner.right - 1), static_cast<short>(corner.bottom - 1));
    }
    return topRight(rect);
}

// Moves the rectangle into the parent without changing its size, keeping 32 rows free at the
// bottom. With a parent bottom of 500, a window ending at 490 moves up by 22 to end at 468. For a
// window too large to fit, the left and top edges take precedence. Without a parent the
// presentation manager's area counts.
void QDFloatSliderWindowMain::ForceOnParentRect(KitRect& r) {
    KitThing* p = parent ? parent : static_cast<KitThing*>(Presentation());
    if (!p)
        return;
    const KitRect& c = p->clientRect;
    short dx = 0, dy = 0;
    if (r.left < c.left)
        dx = static_cast<short>(c.left - r.left);
    else if (r.right > c.right)
        dx = static_cast<short>(c.right - r.right);
    if (r.top < c.top)
        dy = static_cast<short>(c.top - r.top);
    else if (r.bottom > c.bottom - 32)
        dy = static_cast<short>(c.bottom - 32 - r.bottom);
    r = KitRect(static_cast<short>(r.left + dx), static_cast<short>(r.top + dy), static_cast<short>(r.right + dx),
                static_cast<short>(r.bottom + dy));
}

// Draws nothing while the window is not visible, which also means that the records and variables
// are not read again then. The frame must come before the children because it fills the whole
// window in white.
void QDFloatSliderWindowMain::Draw() {
    if (!IsVisible())
        return;
    KitScreen* scr = Screen();
    if (!scr)
        return;
    // A redraw writes the variables: other views must not take that as a
    // change.
    PreserveRedrawFlags keep;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void QDFloatSliderWindowMain::DrawFrame(int) {
    KitScreen* scr = Screen();
    if (!scr)
        return;
    scr->Rectangle(this, fullRect, KitColor(kSliderWhite, kSliderWhite, KitColor::Fill), 0, 0, 0);
    // The position last drawn is the one SetMCSData stores, so a moved window opens again where it
    // was.
    savedRect = fullRect;
    for (int i = 0; i < count; ++i) {
        const short band = static_cast<short>(kBandHeight * i);
        const KitRect frame(static_cast<short>(fullRect.left + 1), static_cast<short>(fullRect.top + 1 + band),
                            static_cast<short>(fullRect.right - 1), static_cast<short>(fullRect.top + 48 + band));
        scr->Rectangle(this, frame, KitColor(kBorderGrey, kSliderWhite, KitColor::Fill), 1, 0, 0);
        const KitRect strip(static_cast<short>(fullRect.left + 2), static_cast<short>(fullRect.top + 2 + band),
                            static_cast<short>(fullRect.right - 2), static_cast<short>(fullRect.top + 19 + band));
        scr->Rectangle(this, strip, KitColor(slot[i].color, slot[i].color, KitColor::Fill), 0, 0, 0);
    }
}

// Does more than draw: for each slider it loads the record again, reads the variable, creates a
// missing one, and brings prompts, menu name and knob in line with them.
void QDFloatSliderWindowMain::DrawChildren() {
    KitScreen* scr = Screen();
    for (int i = 0; i < count; ++i) {
        Slot& s = slot[i];
        if (scr)
            scr->Rectangle(this, swatchRect[i], KitColor(s.color, s.color, KitColor::Fill), 0, 0, 0);
        // Worked out on every draw, so the box tested by the pen follows the window when it moves.
        closeBox = KitRect(static_cast<short>(clientRect.right - 18), static_cast<short>(clientRect.top + 1),
                           static_cast<short>(clientRect.right - 2), static_cast<short>(clientRect.top + 18));
        if (scr) {
            const unsigned short face = closing ? kBorderGrey : kSliderWhite;
            scr->Rectangle(this, closeBox, KitColor(0x0000, face, KitColor::Fill), 1, 0, 0);
            scr->Line(this, static_cast<short>(closeBox.left + 4), static_cast<short>(closeBox.top + 4),
                      static_cast<short>(closeBox.right - 4), static_cast<short>(closeBox.bottom - 4),
                      KitColor(0x0000, 0x0000, 0), 1, 0);
            scr->Line(this, static_cast<short>(closeBox.right - 4), static_cast<short>(closeBox.top + 4),
                      static_cast<short>(closeBox.left + 4), static_cast<short>(closeBox.bottom - 4),
                      KitColor(0x0000, 0x0000, 0), 1, 0);
        }
        SLIDER_DATA r = s.record;
        // When the record cannot be read, the slot keeps its last copy and the slider goes on with
        // that.
        if (ReadRecord(i, r) == 0)
            s.record = r;
        char name[9];
        NameOf(r, name);
        if (namePrompt[i])
            namePrompt[i]->DataSet(name);
        std::memcpy(autoPlayName[i], name, 9);
        obcd v{};
        char f[9] = {}, n[9] = {};
        std::memcpy(f, folder, 9);
        std::memcpy(n, name, 9);
        // The value shown is the variable's, so a change made elsewhere appears at the next draw.
        // The record's value is used only when the variable cannot be read.
        const bool read = n[0] && ReadSliderVariable(f, n, &v) == 0;
        if (!read) {
            v = r.value;
            // A missing variable is made from the slider; one of another type
            // stays the user's.
            if (!IsGeometry() && n[0] && MCSCheckOverWriteVarType(f, n) && !Exist(reinterpret_cast<unsigned char*>(f),
                                                                              reinterpret_cast<unsigned char*>(n)))
                ClibWriteValOBCD(f, n, &v);
        }
        const std::string text = WindowDigits(v, IsGeometry() ? 8 : 9);
        if (graphbcd::IsZero(currentValue))
            currentValue = v;
        // A value text of six or more characters needs the whole row: 12.34 has five and leaves
        // minimum and maximum in place, while -1.234 has six and blanks them.
        const bool wide = WindowDigits(v, 9).size() >= 6;
        if (minPrompt[i])
            minPrompt[i]->DataSet(wide ? "" : WindowDigits(r.min, 6).c_str());
        if (maxPrompt[i])
            maxPrompt[i]->DataSet(wide ? "" : WindowDigits(r.max, 6).c_str());
        // The value text has no background of its own: its old digits are
        // erased first, or a step draws the new ones over them.
        if (valuePrompt[i] && scr) {
            scr->Invalidate(valuePrompt[i]->clientRect);
            valuePrompt[i]->ClearScreen();
        }
        if (valuePrompt[i])
            valuePrompt[i]->DataSet(text.c_str());
        if (firstDraw) {
            currentValue = v;
        }
        // The control follows the record. It is kept, not rebuilt: a change
        // it reports is still being handled while the window redraws.
        if (QDSliderScroll* c = controls[i]) {
            KitSlider* slider = c->slider;
            // Slider and knob each hold a step of their own, so both are set before the range is
            // reset.
            slider->stepObcd = r.step;
            slider->knob->stepObcd = r.step;
            slider->Reset(r.min, r.max, v);
            slider->knob->SetCurrentValue_Obcd2(s.record.value);
        }
        // The border is drawn once more without a fill, as the swatch, close box and cleared value
        // text were painted inside the band after DrawFrame.
        if (scr)
            scr->Rectangle(this, KitRect(static_cast<short>(fullRect.left + 1),
                                         static_cast<short>(fullRect.top + 1 + kBandHeight * i),
                                         static_cast<short>(fullRect.right - 1),
                                         static_cast<short>(fullRect.top + 48 + kBandHeight * i)),
                           KitColor(kBorderGrey, kSliderWhite, 0), 1, 0, 0);
    }
    firstDraw = 0;
    // Runs after the loop because the loop refreshes autoPlayName. The base class then draws the
    // prompts and controls over the painted background.
    RefreshMenuNames();
    KitWindow::DrawChildren();
}

// Puts the window on the screen or takes it off; asking for the state it is already in does
// nothing. Hiding leaves expanded set, so callers that mean to minimise clear it themselves.
void QDFloatSliderWindowMain::Show(bool show) {
    if (show == (inPresentation != 0))
        return;
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (show) {
        // The thing that had the focus gets it back after the window is added, so showing the
        // sliders does not take the keys away from the graph.
        KitThing* focus = pm->GetSafeCurrentThing();
        pm->Add(this, 1);
        if (focus)
            pm->MoveFocusTree(focus);
        inPresentation = 1;
        expanded = 1;
        shown = 1;
    } else {
        pm->Remove(this, 1);
        inPresentation = 0;
        shown = 0;
    }
}

// Only tells the owner, by a queued message, that the window is closed. The object is not deleted
// here, so its methods may still run after this call, as CloseFromWindow does.
void QDFloatSliderWindowMain::CloseSliderWindow() {
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage m(MsgSliderClosed, owner, this, 0);
        q->Push(&m);
    }
}

void QDFloatSliderWindowMain::SetMCSData(bool open) {
    SLIDER_INFO info;
    // The record is read first so that fields not set below keep their stored values.
    MCSGetSliderInfo(kSliderInfoRecord, &info);
    info.left = savedRect.left;
    info.top = savedRect.top;
    info.right = savedRect.right;
    info.bottom = savedRect.bottom;
    info.open = open ? 1 : 0;
    MCSSetSliderInfo(kSliderInfoRecord, info);
}

void QDFloatSliderWindowMain::HideSelf() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitPresentationManager* pm = Presentation();
    // The focus goes to the active module's window before this one leaves the screen.
    if (frame && pm)
        if (QDModuleWindow* w = frame->GetModuleOfType(static_cast<unsigned char>(GetActiveModuleType())))
            pm->MoveFocusTree(w);
    Show(false);
}

void QDFloatSliderWindowMain::SetFocusAplModuleWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitPresentationManager* pm = Presentation();
    if (!frame || !pm)
        return;
    // The frame gets the focus first and then the module window inside it. If no fitting window
    // exists, the focus stays on the frame.
    pm->MoveFocusTree(frame);
    QDModuleWindow* w = nullptr;
    if (IsGeometry()) {
        w = frame->GetModuleOfType(ModuleGeometryWindow);
        if (w)
            w->Draw();
    } else {
        w = frame->GetModuleOfType(ModuleGraphWindow);
        if (!w)
            w = frame->GetModuleOfType(ModulePicturePlotGraph);
    }
    if (w)
        pm->MoveFocusTree(w);
}

// Gives the focus to the graph, geometry or picture-plot window when it is the inactive one of the
// pair. False means that nothing was moved, also when the graph is already active and its partner
// is of another type; RunSettings uses this to know whether the focus changed.
bool QDFloatSliderWindowMain::SetActiveGraphWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitPresentationManager* pm = Presentation();
    if (!frame || !pm)
        return false;
    QDModuleWindow* other = frame->OtherWindow(frame->ActiveWindow());
    if (!other || (other->type != ModuleGraphWindow && other->type != ModuleGeometryWindow &&
                   other->type != ModulePicturePlotGraph))
        return false;
    if (frame->LayoutState() == 1) {
        // Sent directly and not through the queue, so the frame has handled it before the focus
        // moves.
        KitMessage both(42, frame, this, 0);
        frame->Message(both);
    }
    if (other->type == ModuleGeometryWindow)
        other->Draw();
    pm->MoveFocusTree(other);
    return true;
}

// Asks one window to redraw after a slider was set: an active graph or picture plot first, then an
// inactive graph, and last the owner of a geometry slider. The request is queued, so the slider's
// own message is finished before the drawing starts.
void QDFloatSliderWindowMain::DynamicDraw() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    KitMessageQueue* q = MessageQueue();
    if (!q)
        return;
    auto post = [q, this](KitThing* target, unsigned short type) {
        KitMessage m(type, target, this, 38);
        q->Push(&m);
    };
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    QDModuleWindow* other = frame ? frame->OtherWindow(active) : nullptr;
    if (active && active->type == ModuleGraphWindow)
        post(active, 31);
    else if (active && active->type == ModulePicturePlotGraph)
        post(active, 76);
    else if (other && other->type == ModuleGraphWindow)
        post(other, 31);
    else if (IsGeometry() && owner)
        post(owner, 76);
}

void QDFloatSliderWindowMain::CloseEvent() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    // When no graph window exists the lookup gives null, the cast keeps it null, and nothing is
    // called.
    if (auto* graph = dynamic_cast<GraphWindow*>(frame->GetModuleOfType(ModuleGraphWindow)))
        graph->CloseEvent(0, true, true, false);
}

void QDFloatSliderWindowMain::SetPicturePlotEventMode(int) {
    // The picture-plot graph window has no event mode to set until it is
    // built.
}
