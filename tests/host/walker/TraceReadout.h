// The trace's readout read as the user reads it: the yc it shows is the
// traced function at the cursor's x, to the digits shown. The walk's
// graph fixture draws one function, written here once more.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/OBCDPrompt.h"
#include "core/QDString.h"
#include "host/WidgetProbe.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace tracereadout {

struct Traced {
    const char* icon;
    const char* window;  // the walk's name of the window that traces
    std::function<double(double)> f;  // the fixture's function (kFixtures)
};

inline const Traced* TracedOf(const std::string& icon, const std::string& window) {
    static const Traced all[] = {
        {"GRAPHT", "trace", [](double x) { return x * x; }},  // y1 = x^2
    };
    for (const Traced& t : all)
        if (icon == t.icon && window == t.window) return &t;
    return nullptr;
}

// A number as the readout draws it: the calculator's minus and exponent
// characters read as a C text's. False for anything else (Error, Undefined).
inline bool ShownNumber(const std::string& shown, double* value, int* digits) {
    std::string c;
    int significant = 0;
    bool started = false, exponent = false;
    const auto* s = reinterpret_cast<const unsigned char*>(shown.c_str());
    for (size_t i = 0; i < shown.size(); ++i) {
        const unsigned char b = s[i];
        if (b >= '0' && b <= '9') {
            c += static_cast<char>(b);
            if (!exponent && (b != '0' || started)) {
                started = true;
                ++significant;
            }
        } else if (b == '.') {
            c += '.';
        } else if (b == '-' || b == 0x87 || b == 0x99) {
            c += '-';
        } else if (b == '+') {
            c += '+';
        } else if (!exponent && !c.empty()) {
            // The exponent's mark, a character of one or two bytes.
            exponent = true;
            c += 'e';
            if (b >= 0x80 && i + 1 < shown.size()) ++i;
        } else if (exponent && c.back() == 'e' && b >= 0x80) {
            // Its sign: the calculator's minus, of two bytes.
            c += '-';
            if (i + 1 < shown.size()) ++i;
        } else if (b != ' ') {
            return false;
        }
    }
    if (c.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(c.c_str(), &end);
    *digits = std::max(significant, 1);
    return end && *end == '\0';
}

// "" when the window shows no trace readout or its yc is the function's
// value at its xc to the digits shown; else what differs. Call while
// parked.
inline std::string Fault(const Traced& traced) {
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active) return "";
    OBCDPrompt *xc = nullptr, *yc = nullptr;
    widgetprobe::Walk(active->first, [&](KitThing* t) {
        auto* field = dynamic_cast<OBCDPrompt*>(t);
        if (!field || !field->IsVisible() || !field->HasValue()) return false;
        const char* text = field->DataGet15();
        if (text && std::strncmp(text, "xc=", 3) == 0) xc = field;
        if (text && std::strncmp(text, "yc=", 3) == 0) yc = field;
        return false;
    });
    if (!xc || !yc) return "";
    const double x = widgetprobe::ToDouble(xc->Value());
    const double y = traced.f(x);
    const std::string shown = yc->DrawnValueText().Text();
    double value = 0;
    int digits = 0;
    if (!ShownNumber(shown, &value, &digits))
        return "yc shows \"" + shown + "\" where the function is " + std::to_string(y);
    // Half a unit of the last digit shown, and a little for the double.
    const double scale = y == 0 ? 1 : std::pow(10.0, std::floor(std::log10(std::fabs(y))) - (digits - 1));
    if (std::fabs(value - y) <= 0.5 * scale * 1.0001 + 1e-12 * std::fabs(y)) return "";
    return "yc shows " + shown + " at xc " + std::string(xc->DrawnValueText().Text()) + ", where the function is " +
           std::to_string(y);
}

// "" when no readout of the graph window in front lies over a pixel of a
// scale number of the axes layer; else where one does. The
// readout's text box is measured as the window places it: its label in the
// field's font, its number in the numbers' font. The upper row (a slope, a
// parameter) moves clear of the numbers; the lower row stays at the bottom
// edge, over them: `upper` chooses the row. Call while parked.
inline std::string OverTheAxes(bool upper) {
    auto* frame = widgetprobe::FindThing<QDMainFrame>();
    auto* graph = dynamic_cast<GraphWindowState*>(frame ? frame->ActiveWindow() : nullptr);
    GraphBitmapWindow* bitmap = graph && graph->drawEngine ? graph->drawEngine->BitmapWindow() : nullptr;
    if (!bitmap) return "";
    const int originRow = bitmap->OriginRow();
    const std::vector<KitRect>& numbers = graph->drawEngine->scaleNumberBoxes;
    std::string out;
    widgetprobe::Walk(graph->first, [&](KitThing* t) {
        auto* field = dynamic_cast<OBCDPrompt*>(t);
        if (!field || !field->IsVisible() || !field->HasValue()) return false;
        // The window's fields: the lower row's two, then the upper row's.
        const bool inUpperRow = t == graph->coordFields[2] || t == graph->coordFields[3];
        if (inUpperRow != upper) return false;
        const std::string all = field->DataGet15() ? field->DataGet15() : "";
        const size_t equals = all.find('=');
        if (equals == std::string::npos) return false;
        const std::string label = all.substr(0, equals + 1);
        const std::string number = field->DrawnValueText().Text();
        const int width = KitTextThing::TextWidth(label.c_str(), field->font) +
                          KitTextThing::TextWidth(number.c_str(), KitTextThing::GetDefaultFont(24));
        const int height = std::max(KitTextThing::TextHeight("A", field->font),
                                    KitTextThing::TextHeight("8", KitTextThing::GetDefaultFont(24)));
        const KitRect& r = field->fullRect;
        const KitRect box =
            GraphDraw::PromptTextBox(r, r.left, std::min<int>(r.right, r.left + width + 2), height);
        int covered = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                const int lx = x - bitmap->fullRect.left, ly = y - originRow;
                if (lx < 0 || ly < 0 || lx >= bitmap->LayerWidth() || ly >= bitmap->LayerHeight()) continue;
                // The readout's box is opaque and may lie over the grid
                // and the axis lines; a scale number under it is lost.
                const bool number = std::any_of(numbers.begin(), numbers.end(), [&](const KitRect& n) {
                    return lx >= n.left && lx <= n.right && ly >= n.top && ly <= n.bottom;
                });
                covered += number && bitmap->LayerPixel(GraphLayerAxes, lx, ly) != 0xFFFF;
            }
        if (covered)
            out += (out.empty() ? "" : "; ") + std::string("the readout \"") + label + number + "\" at " +
                   std::to_string(box.left) + "," + std::to_string(box.top) + "-" + std::to_string(box.right) + "," +
                   std::to_string(box.bottom) + " hides " + std::to_string(covered) + " pixels of the scale numbers";
        return false;
    });
    return out;
}

}  // namespace tracereadout
