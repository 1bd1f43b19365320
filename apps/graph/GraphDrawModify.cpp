// Modify mode: parameter stepping (one or two variables stepped by the
// arrow keys, or swept back and forth with the auto switch, the graphs
// redrawn at each value), constant editing (a marked number of a formula
// changed by a step, previewed in the second marker layer) and the redraw
// after a slider change.
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ModifySettings.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;

namespace {

constexpr int kErrSyntax = 2;
constexpr int kErrMemory = 4;
constexpr int kErrInvalidName = 38;
constexpr int kErrNoItemChecked = 49;
// One of these kinds bars a formula from constant editing even when GK_X is set.
constexpr unsigned kPlainFormulaMask = GK_INEQUALITY | GK_DATA | GK_LIST | GK_CONDITION;

// Takes null, so a caller can pass a list slot without testing it first; an empty slot simply does
// not qualify. ListGraph sets GK_LIST on a formula it finds to hold a list, and from then on that
// formula fails this test and Modify2 steps over it.
bool IsPlainFormula(const GraphFunction* f) { return f && (f->kindFlags & GK_X) && !(f->kindFlags & kPlainFormulaMask); }

// The old record goes with all its fields, so nothing of the previous command carries over. Plot
// reads the command too: 3230 and 3231 redirect its pixels, and a record left from one of those
// would keep sending lines to the other layer.
void ReplaceRecord(GraphDraw& g, int command) {
    delete g.coordRecord;
    g.coordRecord = new _COORD_{};
    g.coordRecord->command = command;
}

// Writes value into modify variable element + 1 of the current folder.
// The variable is replaced in one step, so a failed write keeps what the
// user had. With checks, a locked variable or one of another type that
// the user will not overwrite refuses (1).
int WriteModifyVariable(int element, const obcd& value, bool checks) {
    const std::string name = ReadModifyName(element);
    if (name.empty()) {
        if (checks)
            ErrWin(kErrInvalidName, 0);
        return 1;
    }
    // The zero fill supplies the terminator, since the memcpy below copies only the characters of
    // the name.
    unsigned char folder[16] = {};
    unsigned char buffer[16] = {};
    std::memcpy(buffer, name.data(), name.size());
    if (BMCSGetCurrentFolder(folder, nullptr, nullptr) != 0)
        return 1;
    // The checks run before anything is written, so a refusal leaves the variable as it was.
    if (checks) {
        if (MCSProtectCheck(folder, buffer) != 0)
            return 1;
        const int type = FileType(reinterpret_cast<const char*>(folder), buffer);
        // Type 0 and real variables pass without a question. For another type the user is asked,
        // and any answer but 1002 refuses.
        if (type != 0 && type != MCS_TYPE_REAL) {
            KitMessageWindow ask(GetLangText(450), name.c_str(), GetLangText(515), 0x424, 0, nullptr, 0,
                                 MessageWindowPlain);
            if (ask.Execute() != 1002)
                return 1;
        }
    }
    // Without checks a failed write is reported only through the result, so no error window opens
    // in the middle of a sweep.
    if (int e = ClibWriteValOBCD(folder, buffer, &value)) {
        if (checks)
            ErrWin(e, 0);
        return 1;
    }
    return 0;
}

} // namespace

void GraphDraw::SetAxisNumberOverride(int value) { axisNumberOverride = value; }

// Can be called after each draw: a field that already exists is kept, and only an empty slot of
// owner->coordFields gets a new one.
void GraphDraw::EnsureBottomFields() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap)
        return;
    const KitRect r = bitmap->fullRect;
    // The first field ends at the middle and the second starts 14 pixels after it. With left 0 and
    // right 300, m is 150, so the fields span 1 to 150 and 164 to 300, both in the bottom 16 rows.
    const short m = static_cast<short>((r.left + r.right) / 2);
    const KitRect rects[2] = {
        KitRect(static_cast<short>(r.left + 1), static_cast<short>(r.bottom - 16), m, r.bottom),
        KitRect(static_cast<short>(m + 14), static_cast<short>(r.bottom - 16), r.right, r.bottom)};
    for (int i = 0; i < 2; ++i) {
        if (owner->coordFields[i])
            continue;
        auto* field = new OBCDPrompt(rects[i], "", 2500, 0xA040, nullptr);
        field->SetShadowKind(2);
        bitmap->AddToEnd(field, 0);
        owner->coordFields[i] = field;
    }
}

// Redraws the graphs for a changed value. Setup flag, modifyGraph and removeCoordBox are switched
// for the time of GraphCls and set back before its result is looked at, so success and failure
// leave the same state. Returns 0, or 2 when the redraw failed.
int GraphDraw::ModifyRedraw(int windowKind, bool withSlider) {
    (void)windowKind;
    // The flag is off only while the graphs are drawn; the user's setting is kept here and put
    // back after GraphCls.
    const int formula = GetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION);
    SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, 0);
    gGraphEngine.modifyGraph = 1;
    ClearIntersectionData();
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap)
        bitmap->foundPointsPresent = 0;
    // Everything up to EndDraw is one drawing bracket on the owner. Both the failure path and the
    // normal path have to close it.
    KitScreen* screen = KitThing::Screen();
    if (screen && owner)
        screen->BeginDraw(owner);
    removeCoordBox = 0;
    if (withSlider && owner && owner->sliderWindow)
        owner->sliderWindow->Draw();
    int e = 0;
    const int r = GraphCls(1, 0, &e);
    removeCoordBox = 1;
    gGraphEngine.modifyGraph = 0;
    SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, formula);
    // Comes after the flag is restored, so the style is worked out under the user's setting and
    // not under the temporary one.
    style = Set_wStyle();
    if (r != 0) {
        // The bracket is closed before the error window opens. The slider is closed only when this
        // call was asked to handle it and there is an error code.
        if (screen && owner)
            screen->EndDraw();
        ErrWin(e, 0);
        if (withSlider && e != 0 && owner && owner->sliderWindow)
            owner->SliderClose(true);
        ClearScreen();
        return 2;
    }
    if (screen && owner) {
        screen->Invalidate(owner->fullRect);
        owner->Draw();
        screen->EndDraw();
    }
    return 0;
}

// Starts parameter stepping: checks the settings, puts both variables at their start values and
// draws. Returns 0 when drawn, 2 when the settings or a variable are refused, 3 when the draw
// fails. The second range and step are checked even with firstOnly, which only spares the second
// variable from being written.
int GraphDraw::Modify(int windowKind, bool firstOnly) {
    obcd v[kModifyRealCount];
    ReadModifyReals(v);
    // Less is strict, so a range whose start equals its end is refused as well. A zero step has to
    // be refused because a sweep ends by counting how often it runs past an end, and with no
    // movement it would never get there.
    if (!Less(v[kModifyStart1], v[kModifyEnd1]) || !Less(v[kModifyStart2], v[kModifyEnd2]) ||
        IsZero(v[kModifyStep1]) || IsZero(v[kModifyStep2])) {
        ErrWin(kErrInvalidRange, 0);
        return 2;
    }
    // Steps are stored positive, so -0.5 becomes 0.5 in the settings too. The key handler depends
    // on this: without the auto switch it tests only the end that a positive step can run past.
    for (int s : {kModifyStep1, kModifyStep2})
        if (IsNegative(v[s])) {
            v[s] = Sub(Num(0), v[s]);
            WriteModifyReal(s, v[s]);
        }
    ReplaceRecord(*this, 0);
    // These members hold the current values between key presses; the key handler steps them in
    // place.
    modifyValues[0] = v[kModifyStart1];
    modifyValues[1] = v[kModifyStart2];
    if (WriteModifyVariable(0, modifyValues[0], true) != 0)
        return 2;
    if (!firstOnly && WriteModifyVariable(1, modifyValues[1], true) != 0)
        return 2;
    (void)windowKind;
    const int drawn = MCSGraphDraw();
    EnsureBottomFields();
    return drawn != 0 ? 3 : 0;
}

// Codes 606 and 607 step the second variable up and down, 609 and 608 the first. Without the auto
// switch one press makes one step, and a step past an end continues at the other end: in a range
// of 0 to 2 with step 1, going up from 2 gives 0. With it, the loop sweeps back and forth. Returns
// 2 on code 27 or a failed redraw, otherwise 0.
int GraphDraw::Modify(const KitMessage& key, int windowKind) {
    const unsigned code = key.data;
    if (code == 27) {
        if (owner && owner->entryLine)
            owner->entryLine->DataSet("");
        return 2;
    }
    if (code < 606 || code > 609)
        return 0;
    obcd v[kModifyRealCount];
    ReadModifyReals(v);
    const obcd lo1 = v[kModifyStart1], hi1 = v[kModifyEnd1], lo2 = v[kModifyStart2], hi2 = v[kModifyEnd2];
    // Local copies, because a sweep turns round by changing the sign of its step. The stored
    // settings stay positive.
    obcd st1 = v[kModifyStep1], st2 = v[kModifyStep2];
    // References into modifyValues, so the value reached is still there at the next key press.
    obcd& x = modifyValues[0];
    obcd& y = modifyValues[1];
    auto negate = [](obcd& s) { s = Sub(Num(0), s); };
    // Counts the ends that stop a sweep: the upper end for a sweep that starts upward, the lower
    // end for one that starts downward. Turning at the opposite end leaves it unchanged.
    int n = 0;
    for (;;) {
        // Read again on each pass, so turning the auto switch off ends a running sweep after the
        // redraw of that pass.
        const bool sweep = IsModifyAuto() != 0;
        bool write = true;
        switch (code) {
        case 606:
            // Starting from 1 makes an upward sweep stop at its third overshoot of the upper end,
            // when n reaches 4.
            if (n == 0)
                n = 1;
            y = Round(Add(y, st2));
            if (Less(hi2, y)) {
                // A sweep turns at the end and shows the end value; a single step wraps to the
                // start of the range instead.
                if (sweep) {
                    negate(st2);
                    y = hi2;
                } else {
                    y = lo2;
                }
                ++n;
            }
            // Reached on the way back down, when the step is negative. The sweep turns upward
            // again and n is not raised.
            if (sweep && Less(y, lo2)) {
                negate(st2);
                y = lo2;
            }
            break;
        case 607:
            y = Round(Sub(y, st2));
            if (Less(y, lo2)) {
                // A downward sweep starts with n at 0 and turns at the lower end three times. The
                // fourth overshoot sets the value to the end and stops here, with no further write
                // or redraw.
                if (n > 2) {
                    y = lo2;
                    return 0;
                }
                if (sweep) {
                    negate(st2);
                    y = lo2;
                } else {
                    y = hi2;
                }
                ++n;
            }
            if (sweep && Less(hi2, y)) {
                negate(st2);
                y = hi2;
            }
            break;
        case 608:
            x = Round(Sub(x, st1));
            if (Less(x, lo1)) {
                if (n > 2) {
                    x = lo1;
                    return 0;
                }
                if (sweep) {
                    negate(st1);
                    x = lo1;
                } else {
                    x = hi1;
                }
                ++n;
            }
            if (sweep && Less(hi1, x)) {
                negate(st1);
                x = hi1;
            }
            break;
        default:
            // The first pass of a sweep draws the start value; without the
            // auto switch the right key steps up as the left key steps down.
            if (sweep && n == 0) {
                n = 1;
                write = false;
                break;
            }
            x = Round(Add(x, st1));
            if (Less(hi1, x)) {
                if (sweep) {
                    negate(st1);
                    x = hi1;
                } else {
                    x = lo1;
                }
                ++n;
            }
            if (sweep && Less(x, lo1)) {
                negate(st1);
                x = lo1;
            }
            break;
        }
        if (write) {
            const bool second = code == 606 || code == 607;
            // Written without checks: Modify already asked about the variable at the start, and a
            // question at each step would halt a sweep.
            WriteModifyVariable(second ? 1 : 0, second ? y : x, false);
        }
        if (ModifyRedraw(windowKind, true) != 0)
            return 2;
        // Called after the redraw, with the value the graphs now show.
        if (modifyObserver)
            modifyObserver(code == 606 || code == 607 ? y : x);
        if (!sweep || n >= 4)
            return 0;
    }
}

// For a slider change: the slider window is neither redrawn here nor closed when the redraw fails.
int GraphDraw::ModifySlider(int windowKind) { return ModifyRedraw(windowKind, false); }

int GraphDraw::ModifySlider() { return MCSGraphDraw() != 0 ? 3 : 0; }

// Constant editing.

int GraphDraw::ModifyPreview(const QDString& text, unsigned kind, int element, uint16_t colour) {
    // Common way out for a failed preview. It empties the whole draw list, so after a result of 3
    // no earlier index or item pointer may be used.
    auto fail = [&](int e) {
        GraphPopLeadingCursor();
        ErrWin(e, 0);
        DeleteAllGraph();
        return 3;
    };
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap)
        bitmap->DispBitmap();
    // The window call with 1 is matched by one with 0 after the preview is drawn or refused by the
    // list.
    int e = GetVWin(viewWindow, 1);
    QDString tokens;
    if (e == 0)
        tokens = ConvertToInterMediate(text, &e);
    if (e != 0)
        return fail(e);
    if (bitmap)
        bitmap->secondMarkerShown = 1;
    auto* preview = new GraphFunction(kind, tokens.Text(), 0, 9, colour);
    // Only the low byte is replaced; the remaining bits of the word keep what the constructor set.
    preview->styleWord = (preview->styleWord & ~0xFFu) | 13u;
    const size_t size = std::strlen(text.Text()) + 1;
    preview->nameText = static_cast<char*>(std::malloc(size));
    std::memcpy(preview->nameText, text.Text(), size);
    // A full list refuses the preview: nothing else is drawn or removed.
    if (AddGraph(preview) < 0) {
        GetVWin(viewWindow, 0);
        return fail(kErrMemory);
    }
    // AddGraph appended the preview, so it is the last item. The index is kept to recognise it
    // after the draw.
    const int index = count - 1;
    if (!silentPass && owner)
        owner->UpdateMenu();
    // Modify2() passes GK_PREVIEW for the first preview. The key handler leaves it out because it
    // has already set the entry line and its mark, and setting the text again here could lose that
    // mark.
    if (kind & GK_PREVIEW) {
        ShikiDisp(index, 0);
        if (owner && owner->entryLine)
            owner->entryLine->DataSet(text.Text());
    }
    CalcBusyDispON();
    // Target and counter belong to the normal plot, so they are kept and put back. Starting the
    // counter at 0 gives each preview the same dash phase.
    const int keptTarget = plotTarget;
    const int keptCounter = patternCounter;
    plotTarget = 6;
    patternCounter = 0;
    if (bitmap)
        bitmap->ClearLayer(GraphLayerSecondMarker);
    // Shows the cleared layer first, so the previous preview is gone before the new curve is
    // drawn.
    if (owner && KitThing::Screen()) {
        KitThing::Screen()->Invalidate(owner->fullRect);
        owner->Draw();
    }
    const int d = GraphDrawSingleY(index, element, colour);
    plotTarget = keptTarget;
    patternCounter = keptCounter;
    // The preview stays in the list only while it is drawn. DeleteGraph takes no index, hence the
    // test that the last item is still this very object.
    if (count - 1 == index && items[index] == preview)
        DeleteGraph();
    if (owner)
        owner->UpdateMenu();
    GetVWin(viewWindow, 0);
    if (d != 0)
        return fail(d);
    return 0;
}

// Enters constant editing with the first plain formula of the list. Returns 2 when there is none
// or the window cannot be read, otherwise the result of ModifyPreview.
int GraphDraw::Modify2() {
    if (count == 0)
        return 2;
    ReplaceRecord(*this, 3007);
    int chosen = -1;
    for (int i = 0; i < count && chosen < 0; ++i)
        if (IsPlainFormula(items[i]))
            chosen = i;
    if (chosen < 0)
        return 2;
    modifyItem = chosen;
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap)
        bitmap->DispBitmap();
    if (int e = GetVWin(viewWindow, 1)) {
        ErrWin(e, 0);
        return 2;
    }
    const GraphFunction& f = *items[chosen];
    const QDString text = ConvertToAscii(reinterpret_cast<const unsigned char*>(f.text ? f.text : ""));
    const int r = ModifyPreview(text, GK_X | GK_OWNS_TEXT | GK_PREVIEW, 1, f.colour);
    // With the whole text marked, a left or right key changes all of it until the user marks a
    // part.
    if (r == 0 && owner && owner->entryLine)
        owner->entryLine->SelectAll();
    return r;
}

int GraphDraw::Modify2(const KitMessage& key) {
    const unsigned code = key.data;
    QDResizableLineEdit* line = owner ? owner->entryLine : nullptr;
    GraphBitmapWindow* bitmap = BitmapWindow();
    auto focusGraph = [&]() {
        if (bitmap && owner)
            if (KitPresentationManager* pm = KitThing::Presentation())
                pm->MoveFocusTree(bitmap);
    };
    auto noText = [&]() {
        GraphPopLeadingCursor();
        ErrWin(kErrNoItemChecked, 0);
        DeleteAllGraph();
        return 3;
    };
    // A missing line or null text becomes an empty string. The cases that use line without testing
    // it leave through noText on an empty string first, so line is not null beyond that point.
    std::string text = line && line->GetText() ? line->GetText() : "";
    switch (code) {
    case 13: {
        if (text.empty())
            return noText();
        // The mark is read before the focus moves to the graph and set again afterwards. An empty
        // or out-of-range mark becomes a mark over everything.
        const short a = line->markStart, b = line->markEnd;
        focusGraph();
        if (a >= 0 && a < b && b <= static_cast<short>(text.size()))
            line->SetMark(a, b);
        else
            line->SelectAll();
        break;
    }
    case 27:
        GraphPopLeadingCursor();
        if (bitmap) {
            bitmap->ClearLayer(GraphLayerSecondMarker);
            bitmap->secondMarkerShown = 0;
        }
        if (line)
            line->DataSet("");
        return 2;
    case 606:
    case 607: {
        // The previous or next plain formula of the list, wrapping; the
        // walk is bounded by the list, so a list without one ends it.
        int i = modifyItem;
        for (int tries = 0; tries < count; ++tries) {
            // Adding count - 1 steps back by one without going negative: with three items, 606
            // leads from 0 to 2 and 607 from 2 to 0. If the current item is the only plain
            // formula, the walk comes back to it.
            i = (i + (code == 607 ? 1 : count - 1)) % count;
            if (IsPlainFormula(items[i]))
                break;
        }
        if (i < 0 || i >= count || !IsPlainFormula(items[i]))
            return 0;
        modifyItem = i;
        text = ConvertToAscii(reinterpret_cast<const unsigned char*>(items[i]->text ? items[i]->text : "")).Text();
        if (owner)
            owner->AddPrompt_Shiki(text.c_str(), items[i]->colour);
        if (line) {
            line->DataSet(text.c_str());
            line->SelectAll();
        }
        break;
    }
    case 608:
    case 609: {
        if (text.empty())
            return noText();
        int a = line->markStart, b = line->markEnd;
        if (!(a >= 0 && a < b && b <= static_cast<int>(text.size()))) {
            // No mark: the whole text is the part that changes.
            a = 0;
            b = static_cast<int>(text.size());
        }
        // Only the marked part is evaluated. In "2x+9" with the mark from 3 to 4 the prefix is
        // "2x+", the part "9" and the suffix empty.
        const std::string prefix = text.substr(0, static_cast<size_t>(a));
        const std::string part = text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
        const std::string suffix = text.substr(static_cast<size_t>(b));
        obcd values[kModifyRealCount];
        ReadModifyReals(values);
        // Break checking, the protection of x and y and the calculation flag are set around
        // Evaluate and undone in reverse order. A return placed between them would leave them
        // switched.
        const unsigned char breakState = BreakCheckDisableSetAndState(1);
        extern_protect_variable_xy();
        alg_set_graph_calc_ok();
        QDExpression sum = QDExpression(part.c_str(), 0).ApplyBinary(code == 609 ? 13 : 121,
                                                                     QDExpression(values[kModifyStep1]));
        sum.Evaluate();
        alg_clear_graph_calc_ok();
        extern_unprotect_variable_xy();
        BreakCheckDisableSetAndState(breakState);
        const QDString result = sum.AsString();
        const std::string r = result.Text();
        // The result is judged by its text: an empty one, or one starting with E, counts as a
        // failure and ends the mode.
        if (r.empty() || r[0] == 'E') {
            GraphPopLeadingCursor();
            ErrWin(kErrSyntax, 0);
            DeleteAllGraph();
            return 3;
        }
        text = prefix + r + suffix;
        focusGraph();
        line->DataSet(text.c_str());
        // The mark follows the new length, so the next key changes the same number. If "9" turned
        // into "10", the mark 3 to 4 becomes 3 to 5.
        line->SetMark(static_cast<short>(a), static_cast<short>(a + r.size()));
        break;
    }
    default:
        return 0;
    }
    // The colour of the graph the preview stands for, read after up or down
    // chose it.
    const uint16_t colour = modifyItem >= 0 && modifyItem < count && items[modifyItem] ? items[modifyItem]->colour : 0;
    const int element = 1;
    return ModifyPreview(QDString(text.c_str()), GK_X | GK_OWNS_TEXT, element, colour);
}
