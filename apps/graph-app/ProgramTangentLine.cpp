/*
 * Works out the tangent or normal at one value of a drawn function and draws it as a new item.
 * DrawTangentLine gets the point from the formula texts, while TraceTangentLine starts a trace on
 * the item and takes point and slopes from the trace's coordinate record. Both then build the
 * line's text, convert it to intermediate code and pass it to DrawSingleGraph. The sketch mode
 * setting decides whether the equation shows at once. TraceTangentLine has the signature of the
 * tangentLine hook.
 */
#include "apps/graph-app/ProgramTangentLine.h"

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphTraceEval.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDExpression.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

int DrawTangentLine(GraphWindow* w, unsigned kind, const std::string& first, const std::string& second,
                    const obcd& value, unsigned short colour, bool tangent) {
    TangentPoint point;
    // Failures end with the same closing event as success, so the window is left alike in either
    // case.
    if (int e = TangentPointOf(kind, first, second, value, point)) {
        w->CloseEvent(0, true, false, false);
        return e;
    }
    // TangentLineText gets the address of lineKind and can change it. The value 0x208 marks a line
    // written as x=, which a vertical tangent needs because it has no y= form.
    unsigned short lineKind = 0x108;
    const std::string text = TangentLineText(point, tangent, &lineKind);
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString(text.c_str()), &status);
    // A conversion error is reported with its own number; an empty text without one means that no
    // line could be formed.
    if (text.empty() || status) {
        w->CloseEvent(0, true, false, false);
        return status ? status : kTangentNotFinite;
    }
    GraphDraw& g = *w->drawEngine;
    const int display = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    const uint16_t formulaBit = g.style & kStyleGraphFunction;
    // Suppresses the formula display inside DrawSingleGraph for this one line; the bit is put back
    // right after.
    if (display != 1)
        g.style = static_cast<uint16_t>(g.style & ~kStyleGraphFunction);
    const int r = DrawSingleGraph(code.Text(), nullptr, lineKind, 0, w, colour, true, 1);
    g.style = static_cast<uint16_t>((g.style & ~kStyleGraphFunction) | formulaBit);
    if (r == 0 && display == 2) {
        // The line is drawn without its equation; the step of EXE that
        // shows it belongs to a running trace, which is not started here.
        if (w->entryLine)
            w->entryLine->DataSet("");
    } else if (r == 0 && display == 1 && w->entryLine) {
        const std::string equation = std::string(lineKind == 0x208 ? "x=" : "y=") + text;
        w->entryLine->DataSet(equation.c_str());
        if (KitScreen* screen = KitThing::Screen())
            screen->Invalidate(w->entryLine->fullRect);
        w->entryLine->Draw();
    } else if (w->entryLine) {
        w->entryLine->DataSet("");
    }
    w->CloseEvent(0, true, false, false);
    return r;
}

// Differs from DrawTangentLine in leaving a trace running on success, so that a later EXE can go
// on from the coordinate record.
int TraceTangentLine(GraphWindow* w, int n, int itemIndex, obcd& value, unsigned short colour, int tangent) {
    using namespace graphbcd;
    GraphDraw& g = *w->drawEngine;
    KitScreen* screen = KitThing::Screen();
    if (screen)
        screen->BeginDraw(w);
    // Every exit has to go through here, or the BeginDraw above would stay without its EndDraw.
    // The flag close is true for failures and false on success, which keeps the trace open.
    auto finish = [&](int r, bool close) {
        if (close)
            w->CloseEvent(0, true, false, false);
        if (screen)
            screen->EndDraw();
        return r;
    };
    // The line, its cursor and a later EXE step take the program's colour.
    if (!tangent_color)
        tangent_color = new unsigned short(0);
    *tangent_color = colour;
    g.Trace(tangent ? 3022 : 3023, itemIndex, true, true);
    w->penMode = GraphWindow::TraceMode;
    GraphFunction* f = graphtrace::Item(g, itemIndex);
    // The record and the item are looked up only after Trace has run, and both are needed for the
    // point below.
    if (!g.coordRecord || !f)
        return finish(kTangentNotFinite, true);
    _COORD_& rec = *g.coordRecord;
    rec.itemFlags = f->kindFlags;
    // Takes the high byte of the style word: 0x0B20 gives 0x0B, which is 11.
    rec.displayType = static_cast<uint16_t>((f->styleWord >> 8) & 0xFF);
    // The given value goes into the function's own variable and the rest of the point is computed
    // from it. For y=X² and the value 3, rec.x is 3 and ValueAt fills rec.y with 9.
    if (f->kindFlags & GK_X) {
        rec.x = value;
        rec.position = static_cast<int>(g.Xotoi(rec.column, rec.x));
        graphtrace::ValueAt(f, rec.y, rec.x, rec.element, 0);
    } else if (f->kindFlags & GK_Y) {
        rec.y = value;
        rec.position = static_cast<int>(g.Yotoi(rec.row, rec.y));
        graphtrace::ValueAt(f, rec.x, rec.y, rec.element, 0);
    } else {
        rec.t = value;
        rec.column2 = g.T0toStep(rec.t);
        graphtrace::PointAt(f, rec.x, rec.y, rec.r, rec.t, rec.element, 0);
    }
    // Needs the finished point, so it comes after all three branches.
    f->CalcDerivative(rec, rec.element, 0);
    // The point shows where the value put it.
    g.Trace(KitMessage(31, w, nullptr, 602), true);
    // Handling the message may have changed the record, so the pointer is read again from the
    // engine and rec is not used past this point.
    if (!g.coordRecord)
        return finish(kTangentNotFinite, true);
    TangentPoint point;
    if (!TangentPointOfRecord(*g.coordRecord, point))
        return finish(kTangentNotFinite, true);
    unsigned short lineKind = 0x108;
    const std::string text = TangentLineText(point, tangent != 0, &lineKind);
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString(text.c_str()), &status);
    if (text.empty() || status)
        return finish(status ? status : kTangentNotFinite, true);
    const int display = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    const uint16_t formulaBit = g.style & kStyleGraphFunction;
    if (display != 1)
        g.style = static_cast<uint16_t>(g.style & ~kStyleGraphFunction);
    // Passes the function's number n with the line, where DrawTangentLine passes 0.
    const int r = DrawSingleGraph(code.Text(), nullptr, lineKind, n, w, colour, true, 1);
    g.style = static_cast<uint16_t>((g.style & ~kStyleGraphFunction) | formulaBit);
    if (r != 0)
        return finish(r, true);
    if (display == 2) {
        // With the sketch mode at 2, the label shown is that of the traced function, not of the
        // new line, and only if formulas were switched on before.
        if (formulaBit && g.coordRecord)
            g.ShikiDisp(g.coordRecord->item, 0);
        // The next EXE shows the equation.
        if (g.coordRecord)
            g.coordRecord->stepFlag = 1;
    } else if (display == 1 && w->entryLine) {
        const std::string equation = std::string(lineKind == 0x208 ? "x=" : "y=") + text;
        w->entryLine->DataSet(equation.c_str());
        if (screen)
            screen->Invalidate(w->entryLine->fullRect);
        w->entryLine->Draw();
    } else if (w->entryLine) {
        w->entryLine->DataSet("");
    }
    return finish(0, false);
}
