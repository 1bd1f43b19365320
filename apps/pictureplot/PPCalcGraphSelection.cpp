// The captions of the picture plot's selections in its three graphs, and
// the recolouring of a selected curve.
#include <cctype>
#include <string>

#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraphSelections.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/pictureplot/PPCGRegressionFunction.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphFunctions.h"

// Renames x to t only where it stands alone: a letter on either side keeps it, so "x+exp(x)"
// becomes "t+exp(t)", while "2x" becomes "2t" because a digit is no letter.
std::string PPCalcGraph::XAsT(const std::string& text) {
    std::string out = text;
    auto letter = [&](size_t i) { return i < out.size() && std::isalpha(static_cast<unsigned char>(out[i])); };
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] == 'x' && !(i > 0 && letter(i - 1)) && !letter(i + 1)) out[i] = 't';
    return out;
}

QDString PPCalcGraph::SelectionDescription(int view, int hint) {
    GeometrySelection* s = CurrentSelection();
    if (!s) {
        if (hint == 3) return QDString("");
        return QDString(view == 2 ? "t-y" : view == 1 ? "t-x" : "x-y");
    }
    if (s->type() == ChartCurveSelection::kKind) {
        gobject* o = s->Object(0);
        if (!o) return QDString("");
        std::string text;
        if (o->ce_type() == CGRegressionFunction::kRegressionCurve)
            if (auto* regression = dynamic_cast<CGRegressionFunction*>(o)) text = regression->AsString().Text();
        if (text.empty())
            if (auto* f = dynamic_cast<gfunction*>(o)) text = f->AsString().Text();
        std::string caption;
        if (view == 2) caption = "y=" + XAsT(text);
        else if (view == 1) caption = "x=" + XAsT(text);
        else caption = "y=" + text;
        // Asking for a curve's caption also restyles the curve: it is made thick and its own
        // selected mark is cleared.
        o->set_thickness(3);
        o->set_selected(false);
        return QDString(caption.c_str());
    }
    const std::string own = s->AsString(s->DisplayType()).Text();
    const size_t colon = own.find(':');
    // The selection's own prefix, up to its first colon, gives way to the pair of the view: an own
    // text of "x,y:(1,2)" becomes "t,y:(1,2)" in view 2. With no colon, or one at the very start,
    // the pair stands alone.
    const std::string tail = colon != std::string::npos && colon > 0 ? own.substr(colon) : std::string();
    return QDString(((view == 2 ? "t,y" : view == 1 ? "t,x" : "x,y") + tail).c_str());
}

void PPCalcGraph::ChengeSelection(unsigned short colour) {
    // Read before the base call, so the cast below works on the curve that was selected on entry,
    // whatever that call leaves in selectedCurve.
    gobject* curve = selectedCurve;
    CalcGraph::ChengeSelection(colour);
    // A graph function's curve keeps its colour in its py record, where the
    // Graph Editor and the next drawing read it.
    if (auto* f = dynamic_cast<PPCGRegressionFunction*>(curve); f && f->functionNumber != 0)
        PPStoreGraphColour(f->functionNumber, colour);
}
