// Lines that belong to a point or a graph: the tangent and the normal at a
// traced point, previewed while the point moves and drawn at EXE, and the
// inverse of a picked graph. Each is a temporary formula item in the
// sketch colour; set-up flag 26 decides whether its equation shows at
// once, never, or at a second EXE.
#include "apps/graph/GraphSketchLines.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphTraceEval.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/TangentPoint.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/SystemHooks.h"
#include "mathedit/intermediate/InterMediateSyntax.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

using namespace graphbcd;

namespace sketch_lines {

constexpr int kNoSolution = 18;
constexpr unsigned short kDerivativeLineColour = 0x0660;

bool DerivativeCommand(int code) { return code == 3230 || code == 3231; }

void SetEntryLine(GraphDraw& g, const std::string& text) {
    if (!g.owner || !g.owner->entryLine)
        return;
    g.owner->entryLine->DataSet(text.c_str());
    if (KitScreen* screen = KitThing::Screen())
        screen->Invalidate(g.owner->entryLine->fullRect);
}

// Draws the line item with the formula display off for the call.
int DropWithoutFormula(GraphDraw& g, const std::string& text, unsigned kind, unsigned short colour) {
    const uint16_t kept = g.style & kStyleGraphFunction;
    g.style = static_cast<uint16_t>(g.style & ~kStyleGraphFunction);
    const int r = g.DrawDropGraph(QDString(text.c_str()), kind, 0, colour);
    g.style = static_cast<uint16_t>(g.style | kept);
    return r;
}

} // namespace sketch_lines
using namespace sketch_lines;

std::string InverseFormulaText(const std::string& source) {
    std::string swapped;
    // The character before, looked at from its first byte: the second byte
    // of a two-byte character may read as a letter.
    size_t previous = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const size_t start = i;
        if (KitTextThing::IsMBCSChar(static_cast<unsigned char>(c)) && i + 1 < source.size()) {
            swapped += c;
            swapped += source[++i];
            previous = start;
            continue;
        }
        const bool alone = InterMediate_TermCheck(source.c_str() + i + 1) &&
                           (i == 0 || InterMediate_TermCheck(source.c_str() + previous));
        previous = start;
        if (alone && c == 'x')
            swapped += 'y';
        else if (alone && c == 'y')
            swapped += 'x';
        else
            swapped += c;
    }
    return swapped;
}

int GraphDraw::Sketch(int code, bool newRecord, bool reportErrors) {
    if (GraphBitmapWindow* bitmap = BitmapWindow()) {
        const bool second = coordRecord && DerivativeCommand(coordRecord->command);
        bitmap->ClearLayer(second ? GraphLayerSecondMarker : GraphLayerFirstMarker);
    }
    switch (code) {
    case 3022:
    case 3023:
    case 3230:
    case 3231: return Trace(code, -1, newRecord, reportErrors);
    case 3024:
        delete coordRecord;
        coordRecord = new _COORD_();
        coordRecord->command = code;
        return ShikiSellect();
    default: return 0;
    }
}

int GraphDraw::TangentDraw(_COORD_& rec, int& stop) {
    stop = 0;
    const int code = rec.command;
    TangentPoint point;
    if (!TangentPointOfRecord(rec, point)) {
        stop = 1;
        if (!tangentMode)
            ErrWin(kNoSolution, 0);
        return 0;
    }
    // Only Tangent and Normal take a zero slope or reciprocal as a line
    // x = x0 or y = y0. The derivative application's line is always
    // k·x + (y0 − k·x0): its point record may hold a reciprocal slope left
    // at 0 beside the slope it asked for, which must not make it vertical.
    if (DerivativeCommand(code))
        point.mZero = point.reciprocalZero = false;
    unsigned short lineKind = 0x108;
    const std::string text = TangentLineText(point, code != 3023, &lineKind);
    if (text.empty()) {
        stop = 1;
        if (!tangentMode)
            ErrWin(kNoSolution, 0);
        return 0;
    }
    const unsigned kind = lineKind & 0x300;
    const int display = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    const bool formula = (style & kStyleGraphFunction) != 0;
    if (display == 2 && rec.stepFlag == 0) {
        const int r = DropWithoutFormula(*this, text, kind, GetSketchColor());
        if (formula && !tangentMode)
            ShikiDisp(rec.item, 0);
        rec.stepFlag = 1;
        return r;
    }
    if (display == 2) {
        rec.stepFlag = 0;
    } else if (display == 0) {
        return DropWithoutFormula(*this, text, kind, GetSketchColor());
    } else {
        const unsigned short colour = DerivativeCommand(code) ? kDerivativeLineColour : GetSketchColor();
        if (int r = DrawDropGraph(QDString(text.c_str()), kind, 0, colour))
            return r;
    }
    if (formula && !tangentMode)
        ShikiDisp(rec.item, 0);
    if (!tangentMode)
        SetEntryLine(*this, std::string(kind == 0x200 ? "x=" : "y=") + text);
    return 0;
}

int GraphDraw::PreTangentDraw(_COORD_& rec) {
    const int code = rec.command;
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (bitmap && !DerivativeCommand(code))
        bitmap->ClearLayer(GraphLayerFirstMarker);
    else if (bitmap && clearSecondLayer)
        bitmap->ClearLayer(GraphLayerSecondMarker);
    GraphFunction* f = graphtrace::Item(*this, rec.item);
    if (!f || f->hidden)
        return 0;
    const int keptTarget = plotTarget, keptPattern = patternCounter;
    const uint16_t keptStyle = style;
    const uint8_t keptSilent = tangentMode, keptQuiet = quietDrop;
    // The preview never takes the step of EXE: with the equation shown at
    // a second EXE, the point would stop following the arrow keys.
    const int32_t keptStep = rec.stepFlag;
    plotTarget = 3;
    patternCounter = 0;
    style = static_cast<uint16_t>(style | kStyleConnect);
    tangentMode = 1;
    quietDrop = 1;
    int stop = 0;
    const int r = TangentDraw(rec, stop);
    rec.stepFlag = keptStep;
    if (r == 0 && stop == 0) {
        DeleteGraph();
        if (owner)
            owner->UpdateMenu();
    }
    if (!DerivativeCommand(code) && owner)
        owner->AddPrompt2(GetLang(code == 3022 ? 702 : 699));
    plotTarget = keptTarget;
    patternCounter = keptPattern;
    style = keptStyle;
    tangentMode = keptSilent;
    quietDrop = keptQuiet;
    return r;
}

int GraphDraw::InverseDraw() {
    if (!coordRecord)
        return 0;
    _COORD_& rec = *coordRecord;
    GraphFunction* f = graphtrace::Item(*this, rec.firstItem);
    if (!f || !f->text)
        return 0;
    const uint32_t picked = f->kindFlags;
    const std::string text =
        InverseFormulaText(ConvertToAscii(reinterpret_cast<const unsigned char*>(f->text)).Text());
    const unsigned kind = (picked & 0xFFFF & ~GK_OWNS_TEXT) ^ 0x300;
    const int display = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    int kept = 0;
    if (display == 2 && rec.stepFlag == 0) {
        const int r = DropWithoutFormula(*this, text, kind, GetSketchColor());
        DeleteShiki();
        SetEntryLine(*this, "");
        // The picked graph waits for the EXE that shows the equation.
        rec.stepFlag = 1;
        rec.position = -1;
        if (owner)
            owner->AddPrompt2(GetLang(697));
        return r;
    }
    if (display == 2) {
        rec.stepFlag = 0;
    } else if (display == 0) {
        const int r = DropWithoutFormula(*this, text, kind, GetSketchColor());
        DeleteShiki();
        SetEntryLine(*this, "");
        return r;
    } else {
        kept = DrawDropGraph(QDString(text.c_str()), kind, 0, GetSketchColor());
    }
    SetEntryLine(*this, std::string(picked & GK_X ? "x=" : "y=") + text);
    return kept;
}
