/*
 * Asks for the bounds of a graph view in a modal dialog and converts y ranges between the full and
 * the half height of the graph area. OnPPViewWindowDialog builds the dialog, which shows the
 * caller's values in edit fields; Default rewrites the fields, and OK copies them to the caller's
 * values once ValidateItems accepts them. YViewWindowWiden2 keeps the y step constant, so a taller
 * area shows a longer range.
 */
#include "apps/pictureplot/PPViewWindowDialog.h"

#include "apps/graph/GraphBcd.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

// A button message is its id times 16 plus 136: OK's 1002 gives 16168 and kDefaultId 1034 gives
// 16680.
constexpr unsigned short kViewOkSignal = 16168;
constexpr unsigned short kViewDefaultSignal = 16680;
constexpr short kViewFieldWidth = 140;
constexpr unsigned short kViewNotAbove = 407, kViewTooNarrow = 410;
constexpr int kViewTitle = 155;

SCReal ViewInt(long n) {
    obcd v{};
    Cal_longto_OBC(n, &v);
    return SCReal(v);
}

// A bound past 1E997 (or no number) becomes the largest one kept.
void ClampBound(obcd& v, bool negative) {
    obcd probe = v;
    if (Cal_sexpnt_OBC(&probe) <= 997) return;
    v = graphbcd::Text(negative ? "-9.99999999999992" : "9.99999999999992");
    Cal_shift_OBC(&v, 996);
}

} // namespace

// Clearing the low bit makes the count even: a height of 401 gives 297, then 296.
int PPFullHeightRows() { return (KIT_VIRTUAL_YSIZE - 104) & ~1; }

// An odd screen height loses one more row: 400 gives 145, then 144, while 401 gives 146 and ends
// at 145.
int PPHalfHeightRows() {
    const int H = KIT_VIRTUAL_YSIZE;
    return (((H - 107) / 2 - 1) & ~1) - (H & 1);
}

void YViewWindowWiden2(_ViewWindow& vw, int, int toHalf, int recompute) {
    LocalOBCDEmulation emulation;
    const int from = toHalf ? PPFullHeightRows() : PPHalfHeightRows();
    const int to = toHalf ? PPHalfHeightRows() : PPFullHeightRows();
    // Without recompute the step in the view must already be right, as the new range is built from
    // it: at height 400, a step of 0.02 centred on 0 turns -2.96..2.96 into -1.44..1.44 for the
    // 144 half-height rows.
    if (recompute) {
        obcd span = vw.ymax, low = vw.ymin;
        Cal_subrnd_OBC(&span, &low);
        vw.ydot = graphbcd::Div(span, graphbcd::Num(from));
    }
    const obcd c = graphbcd::Round(graphbcd::Div(graphbcd::Round(graphbcd::Add(vw.ymax, vw.ymin)), graphbcd::Num(2)));
    const obcd half = graphbcd::Round(graphbcd::Div(graphbcd::Round(graphbcd::Mul(graphbcd::Num(to), vw.ydot)), graphbcd::Num(2)));
    vw.ymin = graphbcd::Round(graphbcd::Sub(c, half));
    vw.ymax = graphbcd::Round(graphbcd::Add(c, half));
    if (toHalf) {
        ClampBound(vw.ymin, true);
        ClampBound(vw.ymax, false);
    }
}

// ---- the dialog ----------------------------------------------------------------------------

PPViewWindowDialog::PPViewWindowDialog(int mode, int heading, SCReal* first, SCReal* second, SCReal* third,
                                       SCReal* fourth, int full)
    : QDAutoFitDialog(1, 0, GetLangText(kViewTitle), KeypadShow), fullHeight(full) {
    targets[0] = first;
    targets[1] = second;
    targets[2] = third;
    targets[3] = fourth;
    if (heading) window->AddDialogRow(heading, nullptr, 0);
    const bool timed = mode == 1 || mode == 2;
    int labels[4] = {timed ? 3177 : 1387, timed ? 3178 : 1388, 1488, 1489};
    if (mode == 1) {
        labels[2] = 1387;
        labels[3] = 1388;
    }
    if (!fourth) labels[2] = 1389;
    const int count = fourth ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        // A null target shows 0 and is skipped again when OK stores the values.
        const SCReal shown = targets[i] ? *targets[i] : ViewInt(0);
        fields[i] = new QDOBCDEdit(kViewFieldWidth, shown.AsRoundedString(4).Text(), static_cast<unsigned short>(i + 1));
        window->AddDialogRow(labels[i], fields[i], 0);
    }
    if (!fourth)
        for (int i = 0; i < 3; ++i) fields[i]->SetValidRange(-1000000, 1000000);
    window->PositionItems();
    window->AddOkCancelDefaultButtons();
    SetDefaultFocus(fields[0]);
}

void PPViewWindowDialog::ShowDefaults() {
    _ViewWindow v{};
    QuickZoom(v, kPresetInitial);
    // With recompute 0 the new range is the step in v times the rows of the area in use, laid
    // around the centre; the old row count plays no part.
    YViewWindowWiden2(v, 0, fullHeight ? 0 : 1, 0);
    // The three-field form proposes 0 as the middle y and leaves ymax unused.
    const obcd shown[4] = {v.xmin, v.xmax, fields[3] ? v.ymin : ViewInt(0).Value(), v.ymax};
    for (int i = 0; i < 4; ++i)
        if (fields[i]) fields[i]->SetOBCD(shown[i], 1);
}

unsigned short PPViewWindowDialog::ValidateItems() {
    if (const unsigned short r = QDAutoFitDialog::ValidateItems()) return r;
    // Each field has just evaluated its text into its value.
    const SCReal first(fields[0]->value), second(fields[1]->value);
    // The width test covers the first range: 0 to 0.0001 passes, 0 to 0.00005 is too narrow.
    SCReal narrowest = ViewInt(1);
    narrowest /= ViewInt(10000);
    unsigned short error = 0;
    if (first >= second) error = kViewNotAbove;
    else if (fields[3] && SCReal(fields[2]->value) >= SCReal(fields[3]->value)) error = kViewNotAbove;
    else if (second - first < narrowest) error = kViewTooNarrow;
    if (error) ErrorWindow(GetLangText(340), GetLangText(error), true);
    return error;
}

unsigned short PPViewWindowDialog::Message(const KitMessage& m) {
    if (m.type == kViewDefaultSignal) {
        ShowDefaults();
        return 0;
    }
    if (m.type == kViewOkSignal) {
        // Refused entries never reach the caller: Cancel after them leaves
        // the view as it was.
        if (ValidateItems() != 0) return 0;
        for (int i = 0; i < 4; ++i)
            if (fields[i] && targets[i]) *targets[i] = SCReal(fields[i]->value);
    }
    return QDAutoFitDialog::Message(m);
}

int OnPPViewWindowDialog(int mode, int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth,
                         int fullHeight) {
    auto* dialog = new PPViewWindowDialog(mode, heading, first, second, third, fourth, fullHeight);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    // Every answer other than 1002, however the dialog was left, is reported as 1003.
    return answer == 1002 ? 1002 : 1003;
}
