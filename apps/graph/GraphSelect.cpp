// Graph selection: which drawn items a command admits, stepping between
// them with up and down, the first place each is visible, and choosing one
// graph (or two for the two-graph commands) with the offered graph blinking.
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphItemCommands.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using graphtrace::ElementCount;
using graphtrace::Item;

namespace graph_select {

// ChangeShiki's answer when no item of the list is admitted.
constexpr int kNothingAdmitted = 2;

// These tests accept null, so a missing item counts as none of the three kinds.
bool IsList(const GraphFunction* f) { return f && (f->kindFlags & GK_LIST); }
bool IsShade(const GraphFunction* f) { return f && (f->kindFlags & GK_SHADE); }
bool IsAuxiliary(const GraphFunction* f) { return f && (f->kindFlags & GK_AUXILIARY); }

int SolveTypeMessage(int code) {
    switch (code) {
    case 3024: return 697;
    case 3060: return 711;
    case 3061:
    case 3205: return 708;
    case 3062:
    case 3206: return 710;
    case 3063: return 714;
    case 3064: return 707;
    case 3066: return 713;
    case 3067: return 712;
    case 3069: return 667;
    case 3072: return 696;
    case 3074: return 668;
    case 3077: return 844;
    case 3078: return 843;
    case 3079: return 842;
    case 3080: return 841;
    case 3081: return 840;
    case 3082: return 847;
    case 3083: return 839;
    case 3084: return 838;
    case 3085: return 837;
    case 3086: return 836;
    case 3213: return 2574;
    case 3214:
    case 3217: return 747;
    case 3215:
    case 3218: return 748;
    case 3216: return 2575;
    default: return 0;
    }
}

// A two-graph command keeps its progress in the code itself: 3064 or 3216 while the first graph is
// being chosen, 3065 or 3217 while the second is.
bool TwoGraphFirst(int code) { return code == 3064 || code == 3216; }
bool TwoGraphSecond(int code) { return code == 3065 || code == 3217; }

} // namespace graph_select
using namespace graph_select;

void GraphDraw::ShikiSellectType(unsigned& accept, unsigned& reject) {
    const GraphCommandMasks m = GraphAdmissionMasks(coordRecord ? coordRecord->command : 0);
    accept = m.accept;
    reject = m.reject;
}

int GraphDraw::GetShikiNo(int& index, int& element) {
    unsigned accept = 0, reject = 0;
    ShikiSellectType(accept, reject);
    for (int i = 0; i < count; ++i)
        if (items[i] && GraphItemAdmitted(items[i]->kindFlags, {accept, reject})) {
            index = i;
            element = 1;
            return 0;
        }
    // count is no valid index; ChangeShikiSub sets such an item back to 0 before using it.
    index = count;
    return 1;
}

// Moves one position up (606) or down (other keys) without asking whether the command admits the
// item; ChangeShiki repeats it until one is admitted. A position is an item plus an element
// counted from 1. The answer is -1 when an upward move leaves item 0, 1 when a downward move wraps
// to item 0 or leaves a list, else 0.
int GraphDraw::ChangeShikiSub(short key) {
    _COORD_& rec = *coordRecord;
    if (count <= 0)
        return 0;
    if (rec.item < 0 || rec.item >= count)
        rec.item = 0;
    const GraphFunction* current = Item(*this, rec.item);
    int answer = 0;
    if (key == 606) {
        if (IsList(current) && rec.element > 1) {
            --rec.element;
            return 0;
        }
        int b = rec.item;
        if (b == 0) {
            b = count;
            answer = -1;
        }
        int next = b - 1;
        const GraphFunction* before = Item(*this, next);
        // Going up enters a shade or a list at its far end: from item 2 into a list of 4 at item
        // 1, the positions are (1, 4), (1, 3), (1, 2), (1, 1). Between plain items the element
        // number is kept.
        int element = IsShade(before) ? 2 : IsList(before) ? ElementCount(before) : IsList(current) ? 1 : rec.element;
        if (!IsList(current) && !IsShade(before) && !IsList(before) && IsAuxiliary(before)) {
            next = next - 1 < 0 ? count - 1 : next - 1;
            before = Item(*this, next);
        }
        rec.item = next;
        // The element kept may be too large for the new item: 3 on an item with one element
        // becomes 1.
        rec.element = element < 1 ? 1 : element > ElementCount(before) ? ElementCount(before) : element;
        return answer;
    }
    if (IsShade(current) && rec.element < 2) {
        ++rec.element;
        return 0;
    }
    if (IsList(current) && rec.element < ElementCount(current)) {
        ++rec.element;
        return 0;
    }
    int next = rec.item + 1;
    const bool plain = !IsShade(current) && !IsList(current);
    int element = plain ? rec.element : 1;
    if (IsList(current))
        answer = 1;
    // For a move from a plain item, an auxiliary one counts as the end of the list, so the walk
    // wraps to item 0 there too.
    if (next >= count || (plain && IsAuxiliary(Item(*this, next)))) {
        next = 0;
        answer = 1;
    }
    rec.item = next;
    const GraphFunction* after = Item(*this, next);
    rec.element = element < 1 ? 1 : element > ElementCount(after) ? ElementCount(after) : element;
    return answer;
}

int GraphDraw::ChangeShiki(short key) {
    if (!coordRecord)
        return 0;
    _COORD_& rec = *coordRecord;
    const int code = rec.command;
    // The record stays put for these commands, and the 0 looks like an ordinary move, so a loop
    // around this call needs its own end test.
    if (code == 3070 || code == 3071 || code == 3075 || code == 3076)
        return 0;
    if ((code == 3022 || code == 3023) && rec.stepFlag)
        return 0;
    const GraphCommandMasks m = GraphAdmissionMasks(code);
    // One round of every item and element at most: a list without an
    // admitted item (or one changed under the walk) ends the search.
    int positions = 1;
    // Items with 1, 3 and 1 elements give 6 tries, one more than there are positions.
    for (int i = 0; i < count; ++i)
        positions += ElementCount(items[i]);
    const int keptItem = rec.item, keptElement = rec.element;
    int wrap = 0;
    bool found = false;
    for (int step = 0; step < positions && count > 0; ++step) {
        wrap = ChangeShikiSub(key);
        const GraphFunction* f = Item(*this, rec.item);
        if (f && GraphItemAdmitted(f->kindFlags, m)) {
            found = true;
            break;
        }
    }
    if (!found) {
        rec.item = keptItem;
        rec.element = keptElement;
        return kNothingAdmitted;
    }
    if (CountEffectiveItems(items, count, code) > 1)
        DeleteShiki();
    return wrap;
}

// Samples the item across the view until a point falls inside. Returns 0 with its pixel, 1 when
// there is nothing to show, and -1 after reporting an error. 0 also comes back when the item has
// values but all lie outside the view; flags is then not 0. Sampling overwrites rec.x and rec.y,
// so a caller that needs the old point must save it first.
int GraphDraw::GetStartPoint(int& column, int& row, int& flags, int index, int element) {
    CalcBusyDispON();
    GraphFunction* f = Item(*this, index);
    if (!f || !coordRecord)
        return 1;
    _COORD_& rec = *coordRecord;
    bool offScreen = false;
    // Here x is the free variable: each pixel column gives an x, and the item gives y for it.
    if (f->kindFlags & GK_X) {
        if (clientRight < clientLeft)
            return 1;
        for (int c = clientLeft; c <= clientRight; ++c) {
            Xitoo(rec.x, c);
            if (int e = graphtrace::ValueAt(f, rec.y, rec.x, element, 0)) {
                ErrWin(e, 0);
                return -1;
            }
            int r = 0;
            const unsigned side = Yotoi(r, rec.y);
            column = c;
            row = r;
            flags = static_cast<int>(side);
            if (side == 0)
                return 0;
            // A value outside the view still shows that the graph exists, unlike a sample that is
            // not a number.
            if (!(side & (kSideYNotANumber | kSideXNotANumber)))
                offScreen = true;
        }
    } else if (f->kindFlags & GK_Y) {
        for (int r = clientTop; r <= clientBottom; ++r) {
            Yitoo(rec.y, r);
            if (int e = graphtrace::ValueAt(f, rec.x, rec.y, element, 0)) {
                ErrWin(e, 0);
                return -1;
            }
            int c = 0;
            const unsigned side = Xotoi(c, rec.x);
            column = c;
            row = r;
            flags = static_cast<int>(side);
            if (side == 0)
                return 0;
            if (!(side & (kSideYNotANumber | kSideXNotANumber)))
                offScreen = true;
        }
    } else {
        using namespace graphbcd;
        const obcd step = viewWindow.tstep;
        if (IsZero(step) || !IsNumber(step))
            return 1;
        // A negative step runs from tmin down to tmax, so the end test is turned round.
        const bool down = IsNegative(step);
        obcd t = viewWindow.tmin;
        // A bound keeps a step too small to move t from running for ever.
        for (int n = 0; n < 100000; ++n) {
            if (down ? Less(t, viewWindow.tmax) : Less(viewWindow.tmax, t))
                break;
            obcd r;
            if (int e = graphtrace::PointAt(f, rec.x, rec.y, r, t, element, 0)) {
                ErrWin(e, 0);
                return -1;
            }
            int c = 0, rw = 0;
            const unsigned side = Xotoi(c, rec.x) | Yotoi(rw, rec.y);
            column = c;
            row = rw;
            flags = static_cast<int>(side);
            if (side == 0)
                return 0;
            if (!(side & (kSideYNotANumber | kSideXNotANumber)))
                offScreen = true;
            const obcd next = Add(t, step);
            // If the step is lost in rounding, t stays the same and further turns would evaluate
            // the same point again.
            if (Equal(next, t))
                break;
            t = next;
        }
    }
    return offScreen ? 0 : 1;
}

void GraphDraw::DispSolveType(int code) {
    if (!owner)
        return;
    const char* text = GetLang(SolveTypeMessage(code));
    if (code == 3024)
        owner->AddPrompt2(text);
    else
        owner->AddPrompt(text);
}

// Starts the choice of a graph for the pending command. Returns 0 when a graph now blinks and keys
// are to follow, 5 when there are just as many candidates as needed and nothing to ask, 1 when
// there are too few, and 2 after an error.
int GraphDraw::ShikiSellect() {
    if (!coordRecord)
        return 1;
    _COORD_& rec = *coordRecord;
    const int code = rec.command;
    if (GetShikiNo(rec.item, rec.element) != 0)
        return 1;
    const int firstAdmitted = rec.item;
    int column = 0, row = 0, flags = 0;
    // The first candidate with a place on the graph.
    for (;;) {
        const int s = GetStartPoint(column, row, flags, rec.item, rec.element);
        if (s < 0)
            return 2;
        if (s == 0)
            break;
        if (ChangeShiki(607) == kNothingAdmitted)
            return 1;
        // Back at the first admitted item the round is complete. This also ends the loop for
        // commands on which ChangeShiki does not move.
        if (rec.item == firstAdmitted && rec.element == 1)
            return 1;
    }
    // The first graph's point is stored twice, because testing further candidates overwrites rec.x
    // and rec.y; deriv2 and deriv3 bring it back below.
    rec.column = rec.column2 = column;
    rec.row = rec.row2 = row;
    rec.position = rec.stepFlag = flags;
    rec.deriv2 = rec.x;
    rec.deriv3 = rec.y;
    rec.firstItem = rec.item;
    rec.firstElement = rec.element;
    const int firstItem = rec.item, firstElement = rec.element;
    // The next candidate after (item, element); false when the walk came
    // back to the first one.
    auto nextCandidate = [&](int& outcome) -> bool {
        for (;;) {
            if (ChangeShiki(607) == kNothingAdmitted) {
                outcome = 1;
                return false;
            }
            if (rec.item == firstItem && rec.element == firstElement) {
                outcome = 1;
                return false;
            }
            int c = 0, r = 0, fl = 0;
            const int s = GetStartPoint(c, r, fl, rec.item, rec.element);
            if (s < 0) {
                outcome = 2;
                return false;
            }
            if (s == 0)
                return true;
        }
    };
    int outcome = 0;
    if (TwoGraphFirst(code)) {
        if (!nextCandidate(outcome))
            return outcome;
        rec.secondItem = rec.item;
        rec.secondElement = rec.element;
    }
    // One candidate more than needed means the user must choose. If a one-graph command has a
    // single candidate, the walk comes back to it, outcome is 1 and the answer becomes 5.
    if (!nextCandidate(outcome))
        return outcome == 1 ? 5 : outcome;
    rec.item = rec.firstItem;
    rec.element = rec.firstElement;
    rec.x = rec.deriv2;
    rec.y = rec.deriv3;
    DispSolveType(code);
    if (style & kStyleGraphFunction)
        ShikiDisp(rec.item, 0);
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->ClearLayer(GraphLayerHighlight);
    // Two pairs of item and element, the first graph and then the second. Elements count from 1,
    // so the pair (0, 0) names no graph.
    selectionPairs[0] = rec.firstItem;
    selectionPairs[1] = rec.firstElement;
    selectionPairs[2] = 0;
    selectionPairs[3] = 0;
    BlinkSellectGraph(selectionPairs);
    return 0;
}

// Handles a key while a graph blinks: 0 to go on, 2 when cancelled or after an error, 5 when the
// choice is made. Take 3064 with visible plain items 0, 1 and 2: key 13 on item 0 sets 3065 and
// offers item 1, making the pairs (0, 1) and (1, 1); 607 moves the second to (2, 1); key 13 then
// stores items 0 and 2, sets 3064 again and returns 5.
int GraphDraw::ShikiSellect(const KitMessage& m) {
    if (!coordRecord || m.type != 31)
        return 0;
    _COORD_& rec = *coordRecord;
    const int code = rec.command;
    const short key = static_cast<short>(m.data);
    // Moves to the next candidate that has a place on the graph and makes it
    // blink; false after an error.
    auto offer = [&](short direction) -> bool {
        int column = 0, row = 0, flags = 0;
        int positions = 1;
        for (int i = 0; i < count; ++i)
            positions += ElementCount(items[i]);
        for (int step = 0; step < positions; ++step) {
            if (ChangeShiki(direction) == kNothingAdmitted)
                break;
            const int s = GetStartPoint(column, row, flags, rec.item, rec.element);
            if (s < 0)
                return false;
            if (s == 0)
                break;
        }
        // Reads rec.command and not code, since key 13 changes the command just before calling
        // offer and code still holds the old one.
        int* pair = TwoGraphSecond(rec.command) ? &selectionPairs[2] : &selectionPairs[0];
        pair[0] = rec.item;
        pair[1] = rec.element;
        if (style & kStyleGraphFunction)
            ShikiDisp(rec.item, 0);
        if (owner && owner->blinkMarker)
            PopBlinkMarker();
        if (GraphBitmapWindow* bitmap = BitmapWindow())
            bitmap->ClearLayer(GraphLayerHighlight);
        BlinkSellectGraph(selectionPairs);
        rec.column = column;
        rec.row = row;
        rec.position = flags;
        return true;
    };
    auto closeSelection = [&]() {
        GraphPopCursor(false);
        GraphPopAuxiliaryLine();
        DeleteCoordBox();
        PopBlinkMarker();
    };
    switch (key) {
    case 606:
    case 607: return offer(key) ? 0 : 2;
    case 27:
        if (owner && owner->entryLine)
            owner->entryLine->DataSet("");
        if (GraphBitmapWindow* bitmap = BitmapWindow())
            bitmap->ClearLayer(GraphLayerBlink);
        return 2;
    // Works the pixels out again from the stored coordinates. While the second graph is being
    // chosen, the first one's point sits in deriv2 and deriv3 and gets a cursor of its own.
    case 602:
        if (TwoGraphSecond(code)) {
            int c = 0, r = 0;
            rec.stepFlag = static_cast<int>(Xotoi(c, rec.deriv2) | Yotoi(r, rec.deriv3));
            rec.column2 = c;
            rec.row2 = r;
            GraphDispSellectCursor();
        }
        {
            int c = 0, r = 0;
            rec.position = static_cast<int>(Xotoi(c, rec.x) | Yotoi(r, rec.y));
            rec.column = c;
            rec.row = r;
        }
        GraphDispCursor(1);
        return 0;
    case 13:
        if (TwoGraphFirst(code)) {
            // The command must change before offer runs, because both the admission masks and the
            // pair that offer writes depend on it. The first graph's point is also saved
            // beforehand, as the search overwrites rec.x and rec.y.
            rec.command = code == 3064 ? 3065 : 3217;
            rec.firstItem = rec.item;
            rec.firstElement = rec.element;
            rec.column2 = rec.column;
            rec.row2 = rec.row;
            rec.stepFlag = rec.position;
            rec.deriv2 = rec.x;
            rec.deriv3 = rec.y;
            selectionPairs[0] = rec.item;
            selectionPairs[1] = rec.element;
            return offer(607) ? 0 : 2;
        }
        if (TwoGraphSecond(code)) {
            // One graph cannot be both halves of the pair, so key 13 on it moves on to the next
            // candidate. Another element of the same list counts as a different graph.
            if (rec.item == rec.firstItem && rec.element == rec.firstElement)
                return offer(607) ? 0 : 2;
            rec.command = code == 3065 ? 3064 : 3216;
            rec.secondItem = rec.item;
            rec.secondElement = rec.element;
            // The record goes on with the first graph, as when the pair is
            // chosen at once: the search takes it for the first of the two.
            rec.item = rec.firstItem;
            rec.element = rec.firstElement;
            rec.x = rec.deriv2;
            rec.y = rec.deriv3;
            closeSelection();
            return 5;
        }
        rec.firstItem = rec.item;
        rec.firstElement = rec.element;
        closeSelection();
        return 5;
    default: return 0;
    }
}
