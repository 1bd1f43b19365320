// The integral commands of G-Solve on the graph window: the area between
// the bounds is shaded by a temporary shade item, the integral (or the
// volume of revolution) is shown with its bounds, and the root- and
// intersection-bounded forms also show the area over the sectors between
// consecutive roots with the area icon.
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/GraphAreaBitmap.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphIntegral.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;

namespace graph_integral {

constexpr int kShown = 5;
constexpr int kFailed = 3;
// Doubles as the error number handed to ErrWin and as the mark that keeps the graph list: the
// solvers call DeleteAllGraph after every error but this one.
constexpr int kListFull = 4;
constexpr unsigned kShadeKind = 0x168 | GK_NO_CONNECT;
constexpr int kShadeStyle = 20;

QDString PlainText(const char* intermediate) {
    return ConvertToAscii(reinterpret_cast<const unsigned char*>(intermediate ? intermediate : ""));
}

// Decides the label and the integrand in DispInteg. The mirrored second shade in SolveIntegral
// depends on code 3076 alone, not on this range.
bool IsVolume(int code) { return code >= 3074 && code <= 3076; }

// pi, the integral sign, f(x)^2dx, as the menu names it.
std::string VolumeLabel() {
    // The fallback literal is split after \x53 because f is a hex digit: joined up, the escape
    // would swallow the first letter of f(x).
    const char* text = GetLang(668);
    return text ? text : "\xEE\x04\xEE\x53" "f(x)^2dx";
}

// A prompt fits its number into a width in characters, and a point or
// exponent takes a place of it (a minus sign stands before them): the width that shows the value with
// `digits` significant digits is the narrowest whose text is that of the
// value rounded to them. A value no width shows so keeps `digits` as its
// width.
unsigned short WidthForDigits(const obcd& v, unsigned short digits) {
    // With digits = 6, 123.456789 rounds to 123.457. Width 6 loses a digit to the point and cannot
    // match, width 7 gives the same text, so 7 is returned. A value that is not a plain number, or
    // that fails to round, gets `digits` unchanged.
    obcd rounded = v;
    if (Cal_jdata_OBC(&rounded) != CNUM || Cal_cintx_OBC(&rounded, digits + 1) != 0)
        return digits;
    // The reference text is made at the widest width the loop tries, so the rounded value has room
    // for its point or exponent.
    char want[QD_TEXT_SIZE] = {};
    QD_digit_signed_OBC(&rounded, want, digits + 8, 2, 0);
    for (unsigned short w = digits; w <= digits + 8; ++w) {
        char text[QD_TEXT_SIZE] = {};
        QD_digit_signed_OBC(&v, text, w, 2, 0);
        if (std::strcmp(text, want) == 0)
            return w;
    }
    return digits;
}

// `digits` counts significant digits, not characters: the callers ask for 10 in results and 6 in
// bounds.
void ShowField(GraphDraw& g, int slot, const std::string& label, const obcd& v, unsigned short digits) {
    g.ShowCoordField(slot, label.c_str(), v, WidthForDigits(v, digits), true);
}

void IntegralRedraw(GraphDraw& g) {
    if (!g.owner)
        return;
    if (g.owner->entryLine)
        g.owner->entryLine->DataSet("");
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(g.owner->fullRect);
        g.owner->Draw();
    }
}

// Appends a shade item for text between the bounds; false (nothing
// deleted) when the list refused it.
bool AddShade(GraphDraw& g, const char* text, const obcd& lo, const obcd& hi, uint16_t colour, unsigned extra) {
    auto* item = new GraphFunction(kShadeKind | extra, text, kShadeStyle, lo, hi, colour, false);
    return g.AddGraph(item) >= 0;
}

// Draws the last n items of the list (the shade items) and deletes them
// again: 0 or the drawing's error.
int DrawShades(GraphDraw& g, int n) {
    // The saved picture goes up first, so the shading is drawn over the existing graphs.
    if (GraphBitmapWindow* bitmap = g.BitmapWindow())
        bitmap->DispBitmap();
    CalcBusyDispON();
    int e = g.GetVWin(g.viewWindow, 1);
    // The shades must still be the last items when this runs: with count = 5 and n = 2 it draws
    // items 3 and 4.
    for (int k = g.count - n; e == 0 && k < g.count; ++k) {
        g.GraphNuriPre(k);
        e = g.GraphDrawSingleY(k, 0, g.items[k]->colour);
    }
    // This call, the redraw and the deletes also run after an error, so the temporary items leave
    // the list whatever the drawing returned.
    g.GetVWin(g.viewWindow, 0);
    IntegralRedraw(g);
    for (int k = 0; k < n; ++k)
        g.DeleteGraph();
    return e;
}

} // namespace graph_integral
using namespace graph_integral;

void GraphDraw::DrawTempVerticalLine(const obcd& x) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!bitmap)
        return;
    const bool second = coordRecord && (coordRecord->command == 3230 || coordRecord->command == 3231);
    const int layerIndex = second ? GraphLayerSecondMarker : GraphLayerFirstMarker;
    bitmap->ClearLayer(layerIndex);
    KitBitmap* layer = bitmap->layers[layerIndex];
    if (!layer || !layer->data)
        return;
    // Clips every pixel, since a line at the edge reaches one or two columns outside the layer. A
    // pixel takes two bytes: in a layer 100 wide, (2, 3) starts at byte (3 * 100 + 2) * 2 = 604.
    auto put = [layer](int px, int py) {
        if (px < 0 || px >= layer->width || py < 0 || py >= layer->height)
            return;
        auto* q = static_cast<unsigned char*>(layer->data) + (static_cast<long>(py) * layer->width + px) * 2;
        q[0] = 0x60;
        q[1] = 0x06;
    };
    int c = 0;
    Xotoi(c, x);
    const int bottom = KIT_VIRTUAL_YSIZE.load() - 128;
    // Dashed, three pixels wide: four rows drawn, five skipped.
    for (int i = 0; i <= bottom; ++i)
        if (i % 9 <= 3)
            for (int dx = -1; dx <= 1; ++dx)
                put(c + dx, i);
    // The fixed first bound is a solid line in the same layer, which was cleared above, so it has
    // to be drawn again each time the moving line changes. It covers columns c2 - 2 to c2: for c2
    // = 50 that is 48 to 50, where the dashed line would take 49 to 51.
    if (firstBoundFixed) {
        int c2 = 0;
        Xotoi(c2, firstBound);
        for (int i = 0; i <= bottom + 1; ++i)
            for (int dx = -1; dx <= 1; ++dx)
                put(c2 - 1 + dx, i);
    }
}

// Takes one bound per call. The first call records x and draws it; a call made with
// firstBoundFixed set takes x as the other bound and solves, for one item when kind is 1 and for a
// pair of items otherwise.
int GraphDraw::IntegralRootIsct(const obcd& x, int kind) {
    if (!firstBoundFixed) {
        integralLower = x;
        sectorBounds[0] = x;
        firstBound = x;
        traceFirstBound = x;
        sectorCount = 1;
        // Raised just for the drawing, so that the solid line appears. It is down again on return,
        // and the second-bound path runs only once the flag has been set outside this method.
        firstBoundFixed = 1;
        DrawTempVerticalLine(x);
        firstBoundFixed = 0;
        return kShown;
    }
    DeleteShiki();
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->ClearLayer(GraphLayerFirstMarker);
    integralUpper = x;
    // Makes SolveIntegral read integralLower and integralUpper instead of the trace record, and
    // makes DispInteg add the sector area. It is cleared after solving whatever the result, or a
    // later traced integral would use stale bounds.
    boundsFromEngine = 1;
    int r = kFailed;
    if (coordRecord) {
        const _COORD_& rec = *coordRecord;
        r = kind == 1 ? SolveIntegral(rec.item)
                      : SolveIntegralIntersection(rec.firstItem, rec.firstElement, rec.secondItem, rec.secondElement);
    }
    boundsFromEngine = 0;
    traceFirstBound = Num(0);
    return r;
}

// Finishes a traced integral: the current x becomes the second bound in deriv3, while deriv2 must
// already hold the first. Where y is not a number it returns 0 before anything is changed, so the
// trace can go on.
int GraphDraw::TraceIntegralExe() {
    if (!coordRecord)
        return 0;
    _COORD_& rec = *coordRecord;
    if (!IsNumber(rec.y))
        return 0;
    rec.deriv3 = rec.x;
    GraphPopCursor(false);
    PopBlinkMarker();
    DeleteCoordBox();
    GraphPopIntersectionVariable();
    GraphPopAuxiliaryLine();
    GraphPopAreaBitmap();
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->ClearLayer(GraphLayerFirstMarker);
    firstBoundFixed = 0;
    const int r = SolveIntegral(rec.item);
    traceFirstBound = Num(0);
    return r;
}

int GraphDraw::SolveIntegral(int index) {
    if (!coordRecord || index < 0 || index >= count)
        return kFailed;
    _COORD_& rec = *coordRecord;
    // Stays valid past the shading: the shade items are appended behind index and only they are
    // deleted before f is used again for its text.
    GraphFunction* f = items[index];
    const obcd a = boundsFromEngine ? integralLower : rec.deriv2;
    const obcd b = boundsFromEngine ? integralUpper : rec.deriv3;
    // Only the shading needs ordered bounds. For a = 3 and b = 1 the shade runs from 1 to 3, while
    // DispInteg still receives 3 and 1 in the order they were chosen.
    const bool swap = Less(b, a);
    const obcd lo = swap ? b : a, hi = swap ? a : b;
    const bool volume = rec.command == 3076;

    int shades = 0;
    int e = 0;
    // The list holds 32 items: a refused shade item is an error of its
    // own, and no other item goes in its place.
    if (!AddShade(*this, f->text, lo, hi, f->colour, 0)) {
        e = kListFull;
    } else {
        ++shades;
        DeleteShiki();
        if (volume) {
            int status = 0;
            // The volume is shaded on both sides of the axis, so a second item holds the negated
            // function. The negation is done on plain text, which must be converted back before an
            // item can hold it; a failed conversion ends the command with its status.
            const QDString mirror = ConvertToInterMediate(NegatedText(PlainText(f->text)), &status);
            if (status != 0)
                e = status;
            else if (!AddShade(*this, mirror.Text(), lo, hi, f->colour, 0))
                e = kListFull;
            else
                ++shades;
        }
    }
    // DrawShades removes the items itself. If it is not reached, the ones already added are
    // removed here.
    if (e == 0)
        e = DrawShades(*this, shades);
    else
        for (int k = 0; k < shades; ++k)
            DeleteGraph();
    if (e == 0) {
        // Copies, because DispInteg may exchange the two bounds through its references.
        obcd lower = a, upper = b;
        e = DispInteg(lower, upper, PlainText(f->text));
        if (e == 0)
            return kShown;
    }
    ErrWin(e, 0);
    if (e != kListFull)
        DeleteAllGraph();
    return kFailed;
}

// Evaluates before it looks at the coordinate setting, so an evaluation error is reported even
// when nothing would be displayed. A return of 0 therefore means no error, not that fields were
// shown.
int GraphDraw::DispInteg(obcd& lower, obcd& upper, const QDString& text) {
    if (!coordRecord)
        return 0;
    _COORD_& rec = *coordRecord;
    CalcBusyDispON();
    const bool volume = IsVolume(rec.command);
    obcd v;
    if (const int e = EvaluateIntegral(volume ? VolumeText(text, lower, upper) : IntegralText(text, lower, upper), v))
        return e;
    if (!(style & kStyleCoordinates))
        return 0;
    // The record's own type is replaced only while SetCoordBox lays out the result box, then put
    // back.
    const uint16_t kept = rec.displayType;
    rec.displayType = volume ? 22 : 21;
    SetCoordBox(rec);
    rec.displayType = kept;
    if (volume) {
        ShowField(*this, 0, VolumeLabel() + "=", v, 10);
    } else {
        obcd ordered;
        // This value takes precedence when it can be computed; otherwise the one from
        // EvaluateIntegral stays.
        if (CalcIntgIsct(lower, upper, text, ordered) == 0)
            v = ordered;
        ShowField(*this, 0, std::string(GetLang(667)) + "=", v, 10);
        if (boundsFromEngine) {
            // At most 21 bounds are copied, however large sectorCount has become.
            std::vector<obcd> bounds(sectorBounds, sectorBounds + (sectorCount > 21 ? 21 : sectorCount));
            if (const int e = SectorArea(bounds, text, QDString(), areaValue))
                return e;
            ShowField(*this, 1, "=", areaValue, 10);
        }
    }
    // Done after the integration, so it affects only the fields: bounds 3 and 1 are shown as 1 and
    // 3.
    if (Less(upper, lower)) {
        const obcd t = lower;
        lower = upper;
        upper = t;
    }
    ShowField(*this, 2, GetLang(866), lower, 6);
    ShowField(*this, 3, GetLang(867), upper, 6);
    IntegralRedraw(*this);
    if (boundsFromEngine)
        GraphDispAreaBitmap();
    return 0;
}

int GraphDraw::SolveIntegralIntersection(int first, int firstElement, int second, int secondElement) {
    (void)firstElement;
    (void)secondElement;
    if (!coordRecord || first < 0 || first >= count || second < 0 || second >= count)
        return kFailed;
    _COORD_& rec = *coordRecord;
    GraphFunction* f1 = items[first];
    GraphFunction* f2 = items[second];
    obcd lo = integralLower, hi = integralUpper;
    if (Less(hi, lo)) {
        lo = integralUpper;
        hi = integralLower;
    }
    int shades = 0;
    int e = 0;
    // Both items must be in the list before drawing. The comma expression counts the first before
    // the second is tried, so a refusal of the second still leaves shades = 1 and the first is
    // deleted below.
    if (!AddShade(*this, f1->text, lo, hi, f1->colour, GK_SHADE_TO_FIRST))
        e = kListFull;
    else if (++shades, !AddShade(*this, f2->text, lo, hi, f2->colour, GK_SHADE_TO_FIRST))
        e = kListFull;
    else
        ++shades;
    if (e == 0)
        e = DrawShades(*this, shades);
    else
        for (int k = 0; k < shades; ++k)
            DeleteGraph();
    if (e == 0) {
        const uint16_t kept = rec.displayType;
        // DispIntegIntersection calls SetCoordBox without choosing a type, so it is set here and
        // restored on success and failure alike.
        rec.displayType = 21;
        e = DispIntegIntersection(integralLower, integralUpper, PlainText(f1->text), PlainText(f2->text));
        rec.displayType = kept;
        if (e == 0)
            return kShown;
    }
    ErrWin(e, 0);
    if (e != kListFull)
        DeleteAllGraph();
    return kFailed;
}

int GraphDraw::DispIntegIntersection(obcd& lower, obcd& upper, const QDString& text1, const QDString& text2) {
    if (!(style & kStyleCoordinates) || !coordRecord)
        return 0;
    SetCoordBox(*coordRecord);
    obcd v1, v2;
    if (const int e = CalcIntgIsct(lower, upper, text1, v1))
        return e;
    if (const int e = CalcIntgIsct(lower, upper, text2, v2))
        return e;
    // First item minus second, with its sign: integrals of 2 and 5 give -3. The area is computed
    // separately over the sectors.
    const obcd v = Sub(v1, v2);
    std::vector<obcd> bounds(sectorBounds, sectorBounds + (sectorCount > 21 ? 21 : sectorCount));
    if (const int e = SectorArea(bounds, text1, text2, areaValue))
        return e;
    // The exchange is for display only: lower and upper refer to the integralLower and
    // integralUpper members, which this method does not reorder.
    const bool swap = Less(upper, lower);
    ShowField(*this, 0, std::string(GetLang(667)) + "=", v, 10);
    ShowField(*this, 1, "=", areaValue, 10);
    ShowField(*this, 2, GetLang(866), swap ? upper : lower, 6);
    ShowField(*this, 3, GetLang(867), swap ? lower : upper, 6);
    IntegralRedraw(*this);
    GraphDispAreaBitmap();
    return 0;
}

void GraphDraw::GraphDispAreaBitmap() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!owner || !bitmap)
        return;
    // One icon is kept and only repositioned on later calls. It is built from areaValue, so the
    // area must have been computed before this runs.
    if (!areaIcon) {
        areaIcon = new GraphAreaBitmap(this, areaValue, 0, 0);
        bitmap->AddToEnd(areaIcon, 1);
    }
    // For a screen 320 wide c is 154, which puts the icon at columns 171 to 195.
    const int c = ((KIT_VIRTUAL_XSIZE.load() - 11) | 1) / 2;
    const short B = owner->clientRect.bottom;
    areaIcon->Resize(KitRect(static_cast<short>(c + 17), static_cast<short>(B - 40), static_cast<short>(c + 41),
                             static_cast<short>(B - 22)));
}

void GraphDraw::GraphPopAreaBitmap() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    // Only a removed icon hands the focus back: a close with no icon must
    // not pull it from another window.
    if (!areaIcon)
        return;
    if (bitmap)
        bitmap->Destroy(areaIcon);
    // Cleared even without a bitmap window, so that the next display builds a new icon from the
    // new area.
    areaIcon = nullptr;
    if (owner && owner->mainFrame && bitmap) {
        QDModuleWindow* first = owner->mainFrame->TopWindow();
        if (first && first->ModuleType() == 204)
            if (KitPresentationManager* pm = KitThing::Presentation())
                pm->PushMoveFocusTree(bitmap);
    }
}
