// The picture plot tests' program: the whole program offscreen with Picture
// Plot opened from the launcher, what its sheet and graph show, and the
// steps a user takes in it.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "MessageBoxProbe.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/shared/Q2dBlocks.h"
#include "apps/shared/Q2dFormat.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statistics/CalcResultDisp.h"
#include "core/KitBitmap.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace picture_plot_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

inline QRgb AsShown(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.bits()) = pixel;
    return one.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
}

// The application window; while the graph is in front the frame holds it
// out of the widget tree.
inline PicturePlotModuleWindow* Sheet() {
    auto* frame = FindThing<QDMainFrame>();
    return frame ? dynamic_cast<PicturePlotModuleWindow*>(frame->GetModuleOfType(244)) : nullptr;
}

// What the test reads of the calculator while it is parked.
struct View {
    bool graphShown = false;
    bool sheetActive = false;
    std::string t;  // t of rows 1..4
    QDCellReference cursor;
    int rowsWithXY = 0;
    std::string xy;  // x1, x2, y1, y2
    std::string entry;
    bool editing = false;
    bool gridKeys = false;   // the grid takes the keys
    bool entryKeys = false;  // the entry line takes the keys
};

inline std::string Shown(QDSpreadSheetDocument* d, int row, int col) {
    SheetDataCell* c = d->GetDataCell(row, col);
    if (!c) return "";
    QDString s;
    c->GetStdCellString(s);
    return s.Text();
}

// What the calculator shows, read once it could be parked (a read that
// could not park would answer an empty view).
inline View Read() {
    View v;
    hosttest::WaitWithEvents([&] {
        return Parked([&] {
            v = View();
            auto* sheet = Sheet();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!sheet) return;
            v.graphShown = graph && graph->IsVisible();
            v.sheetActive = sheet->mainFrame && sheet->mainFrame->ActiveWindow() == sheet && sheet->IsVisible();
            for (int r = 1; r <= 4; ++r) v.t += (r > 1 ? "," : "") + Shown(sheet->Document(), r, 3);
            if (sheet->Grid()) v.cursor = sheet->Grid()->GetCursor();
            if (sheet->EntryLine()) v.entry = sheet->EntryLine()->DataGet().Text();
            v.editing = sheet->Editing();
            KitPresentationManager* pm = KitThing::Presentation();
            KitThing* input = pm ? pm->inputThing : nullptr;
            v.gridKeys = input && input == sheet->Grid();
            v.entryKeys = input && sheet->EntryLine() && (input == sheet->EntryLine()->text || input == sheet->EntryLine());
            v.rowsWithXY = sheet->GetMaxCellRowAnd();
            for (const QDCellReference& at : {QDCellReference(1, 1), QDCellReference(2, 1), QDCellReference(1, 2),
                                              QDCellReference(2, 2)})
                v.xy += Shown(sheet->Document(), at.row, at.col) + ";";
        });
    });
    return v;
}

// What Picture Plot holds of its work when it opens: x1 and y1, the graph
// function py1 (text and check), the curves drawn on the graph, and the
// text of a message box it shows.
struct Kept {
    bool open = false;
    std::string xy;
    std::string py1 = "missing";
    int py1Checked = -1;
    int curves = -1;
    std::string box;
};

inline Kept ReadKept() {
    Kept k;
    hosttest::WaitWithEvents([&] {
        return Parked([&] {
            k = Kept();
            if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible()) k.box = box->text2 ? box->text2 : "?";
            unsigned char* text = nullptr;
            unsigned char* second = nullptr;
            _GRAPHTYPE type{};
            if (PPGetMCSGraph(1, text, second, type)) {
                k.py1 = ConvertToAscii(text).Text();
                k.py1Checked = type.checked;
            }
            auto* sheet = Sheet();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!sheet || !graph) return;
            k.open = true;
            k.xy = Shown(sheet->Document(), 1, 1) + ";" + Shown(sheet->Document(), 1, 2);
            k.curves = 0;
            for (gobject* o : graph->objects.live()) k.curves += o->type() == 17;
        });
    });
    return k;
}

class PicturePlotApplication : public host_test::OffscreenProgram {
protected:
    // Typed into the entry line (tapped first) and entered with EXE; waits
    // until the cell holds it, then the cursor goes to the cell below.
    void Enter(const std::string& text) {
        const QDCellReference at = Read().cursor;
        KitPoint line;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Parked([&] {
                if (PicturePlotModuleWindow* sheet = Sheet(); sheet && sheet->EntryLine())
                    line = Centre(sheet->EntryLine());
            });
        }));
        ASSERT_NO_FATAL_FAILURE(tap(line));
        // The tap has given the entry line the keys.
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().entryKeys; }))
            << "the entry line did not take the keys";
        for (char ch : text) {
            const int key = ch == '-' ? Qt::Key_Minus : ch == '.' ? Qt::Key_Period : Qt::Key_0 + (ch - '0');
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
        ASSERT_TRUE(WaitWithEvents([&] {
            const View v = Read();
            return host_test::OffscreenProgram::settled() && v.entryKeys && v.entry == text;
        })) << text << ": entry \"" << Read().entry << "\"";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        // EXE stores the entry in the cursor's cell.
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(at) == text; }))
            << text << ": cell \"" << CellText(at) << "\" cursor " << Read().cursor.row << "," << Read().cursor.col
            << " entry \"" << Read().entry << "\" editing " << Read().editing;
        ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(at.row + 1, at.col)));
    }
    static std::string CellText(const QDCellReference& at) {
        std::string text;
        WaitWithEvents([&] {
            return Parked([&] {
                if (PicturePlotModuleWindow* sheet = Sheet()) text = Shown(sheet->Document(), at.row, at.col);
            });
        });
        return text;
    }
    // A tap on the cell puts the cursor there (the arrow keys of a slow
    // calculator may repeat).
    void GoTo(const QDCellReference& cell) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return Parked([&] {
                if (PicturePlotModuleWindow* sheet = Sheet(); sheet && sheet->Grid())
                    at = Centre(sheet->Grid()->OnScreenRectFromCell(cell));
            });
        }));
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().cursor == cell; }))
            << "cursor " << Read().cursor.row << "," << Read().cursor.col;
    }
    // Whether the statistics display of a fit is up.
    static bool StatisticsShown() {
        bool shown = false;
        return Parked([&] { shown = FindThing<CalcResultDisp>() != nullptr; }) && shown;
    }
    static bool StatisticsGone() {
        bool gone = false;
        return Parked([&] { gone = FindThing<CalcResultDisp>() == nullptr; }) && gone;
    }
    // The statistics display a fit opens while DispStat is ticked, waited
    // for and closed with its OK by the keyboard, as the user closes it.
    void CloseStatistics() {
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && StatisticsShown(); }))
            << "no statistics shown";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && StatisticsGone(); }));
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
    // The pen pressed at from, moved to to and lifted there, each step once
    // the calculator has handled the one before.
    void PenDrag(KitPoint from, KitPoint to) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        const QPointF a = scenePoint(from), b = scenePoint(to);
        const auto settled = [] { return hosttest::WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }); };
        ASSERT_TRUE(settled());
        QMouseEvent press(QEvent::MouseButtonPress, a, a, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(settled());
        QMouseEvent move(QEvent::MouseMove, b, b, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(settled());
        QMouseEvent release(QEvent::MouseButtonRelease, b, b, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(settled());
    }
    // Picture Plot from the launcher, x = 1, 2, 3 typed into rows 1..3
    // (t = 0, 1, 2), Graph > Transform Axes > t-x from the sheet's menu; the
    // t-x view brought in front by a tap, selecting.
    void OpenTxViewOverThreePoints() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = 0;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] {
            const View v = Read();
            return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
        }));
        ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
        for (const char* x : {"1", "2", "3"}) ASSERT_NO_FATAL_FAILURE(Enter(x));

        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Transform Axes"));
        ASSERT_NO_FATAL_FAILURE(Pick("t-x"));
        // The t-x view brought in front by a tap on it.
        KitPoint area;
        bool active = false;
        ASSERT_TRUE(WaitWithEvents([&] {
            bool shown = false;
            Parked([&] {
                auto* view = FindThing<PicturePlotTXTYWindow>();
                shown = view && view->IsVisible() && view->viewKind == 1 && view->geomWindow;
                if (shown) {
                    area = Centre(view->geomWindow);
                    active = view->mainFrame && view->mainFrame->ActiveWindow() == view;
                }
            });
            return host_test::OffscreenProgram::settled() && shown;
        })) << "no t-x view";
        if (!active) { ASSERT_NO_FATAL_FAILURE(tap(area)); }

        ASSERT_TRUE(WaitWithEvents([&] {
            bool selecting = false;
            Parked([&] {
                auto* view = FindThing<PicturePlotTXTYWindow>();
                selecting = view && view->mainFrame && view->mainFrame->ActiveWindow() == view &&
                            dynamic_cast<PicturePlotTXTYSelectMode*>(view->geomWindow->mode.Get());
            });
            return host_test::OffscreenProgram::settled() && selecting;
        })) << "the t-x view does not select";
    }
    // Whether a pixel of the colour lies within 2 pixels above or below
    // the point's place on the LCD.
    bool ColourAt(const char* x, const char* y, uint16_t colour) {
        QDPoint at;
        bool found = false;
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            at = graph->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString(x)), SCReal(QDString(y))));
            found = true;
        });
        if (!found) return false;
        const QImage image = lcd();
        for (int dy = -2; dy <= 2; ++dy)
            if (at.y + dy >= 0 && at.y + dy < image.height() && Rgb16(image, at.x, at.y + dy) == colour) return true;
        return false;
    }
    // Pixels of the marker mask at the point's place that show the plot
    // colour (set) and that do not (clear).
    bool MarkerShown(const char* x, const char* y, int* set, int* clear) {
        QDPoint at;
        bool found = false;
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            at = graph->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString(x)), SCReal(QDString(y))));
            found = true;
        });
        if (!found) return false;
        const QImage image = lcd();
        const QRgb plot = AsShown(0xF99B);
        *set = *clear = 0;
        for (int i = 0; i < PPCalcGraph::kMarkerSize; ++i)
            for (int j = 0; j < PPCalcGraph::kMarkerSize; ++j) {
                const bool on = (PPCalcGraph::MarkerRow(i) >> (PPCalcGraph::kMarkerSize - 1 - j)) & 1;
                const int px = at.x + j - 9, py = at.y + i - 9;
                if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return false;
                const bool shown = image.pixel(px, py) == plot;
                if (on) *set += shown;
                else *clear += !shown;
            }
        return true;
    }
};

}  // namespace picture_plot_application_test
