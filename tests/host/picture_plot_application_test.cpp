// The picture plot end to end: the whole program offscreen, Picture Plot
// opened from the launcher onto its x-y graph with the sheet's t column
// filled from the time settings, x and y typed at the desktop's keyboard
// into the sheet's entry line, each point's marker read off the LCD at its
// place in the graph, and the line that Linear Reg from the menu draws; in
// the larger resizable window a picture opened fills the graph area; the
// points and a drawn graph function outlive a trip to the launcher and a
// restart; a movie is opened, played, plotted on and saved as a new movie
// through the menus and the file dialog.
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

QRgb AsShown(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.bits()) = pixel;
    return one.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
}

// The application window; while the graph is in front the frame holds it
// out of the widget tree.
PicturePlotModuleWindow* Sheet() {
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

std::string Shown(QDSpreadSheetDocument* d, int row, int col) {
    SheetDataCell* c = d->GetDataCell(row, col);
    if (!c) return "";
    QDString s;
    c->GetStdCellString(s);
    return s.Text();
}

// What the calculator shows, read once it could be parked (a read that
// could not park would answer an empty view).
View Read() {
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

Kept ReadKept() {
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

TEST_F(PicturePlotApplication, TypedPointsAreMarkedOnTheGraph) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    // The sheet opens with the keys, the x-y graph beside it.
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    })) << "no sheet with its graph: t " << v.t << " sheet active " << v.sheetActive << " graph " << v.graphShown;
    EXPECT_EQ(v.t, "0,1,2,3");

    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("-2"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("1.5"));
    EXPECT_EQ(Read().rowsWithXY, 2) << Read().xy;

    // The graph beside the sheet marks both points (clear of its axes).
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    for (const auto& point : std::vector<std::pair<const char*, const char*>>{{"1", "1"}, {"-2", "1.5"}}) {
        const char* x = point.first;
        const char* y = point.second;
        int set = 0, clear = 0;
        EXPECT_TRUE(WaitWithEvents([&] { return MarkerShown(x, y, &set, &clear) && set == 165; }))
            << x << "," << y << ": " << set << " of the marker's pixels";
        EXPECT_EQ(clear, 19 * 19 - 165) << x << "," << y;
    }

    // Graph > Regression > Linear Reg: the line through the two points is
    // drawn in the new curves' colour.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    const double x1 = std::stod(CellText(QDCellReference(1, 1))), x2 = std::stod(CellText(QDCellReference(2, 1)));
    const double y1 = std::stod(CellText(QDCellReference(1, 2))), y2 = std::stod(CellText(QDCellReference(2, 2)));
    for (double x : {-5.0, 4.0}) {
        const std::string at = std::to_string(x), on = std::to_string(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
        EXPECT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && ColourAt(at.c_str(), on.c_str(), 0x633F); }))
            << "no line at " << at << "," << on;
    }
    EXPECT_FALSE(ColourAt("0", "-3", 0x633F)) << "only the line has the colour";
}

// The x-y graph's regression through its Edit menu: Linear Reg over
// (-1, 0), (0, 1), (1, 2) draws y = x + 1; a tap on the line in the graph
// picks it, Edit > Copy and Edit > Delete take it off the LCD, and
// Edit > Paste draws the copied line again as a curve of its own.
TEST_F(PicturePlotApplication, XyRegressionIsCopiedAndPastedFromTheEditMenu) {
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
    for (const char* x : {"-1", "0", "1"}) ASSERT_NO_FATAL_FAILURE(Enter(x));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* y : {"0", "1", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(y));
    ASSERT_EQ(Read().rowsWithXY, 3) << Read().xy;

    int curves = -1, picked = -1;
    bool selecting = false;
    KitPoint onLine, corner;
    const auto readGraph = [&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            curves = graph->objects.count_live();
            picked = graph->selection.Get() ? graph->selection->type() : -1;
            auto* mode = graph->geomWindow->mode.Get();
            // Plotting is a kind of selecting, where a tap adds a point.
            selecting = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph &&
                        dynamic_cast<PicturePlotGraphSelectMode*>(mode) &&
                        !dynamic_cast<PicturePlotGraphPlotMode*>(mode);
            SCWorldWindow* w = graph->geomWindow->worldWindow;
            const QDPoint at = w->WorldToScreen(s_point(SCReal(QDString("0.5")), SCReal(QDString("1.5"))));
            onLine = KitPoint(at.x, at.y);
            // Top left, far from the line rising to the right.
            const KitRect& c = graph->geomWindow->clientRect;
            corner = KitPoint(static_cast<short>(c.left + 10), static_cast<short>(c.top + 10));
        });
    };
    const auto curvesAre = [&](int n) { return host_test::OffscreenProgram::settled() && readGraph() && curves == n; };
    // On y = x + 1 between the points, where only a line can be drawn.
    const std::pair<const char*, const char*> onTheLine[] = {{"-0.5", "0.5"}, {"0.5", "1.5"}};

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after Linear Reg";
    for (const auto& [x, y] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, x = x, y = y] { return host_test::OffscreenProgram::settled() && ColourAt(x, y, 0x633F); }))
            << "no regression line at " << x << "," << y;

    // The graph in front, selecting; then the line picked.
    if (readGraph() && !selecting) { ASSERT_NO_FATAL_FAILURE(tap(corner)); }
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && selecting; })) << "the graph does not select";
    ASSERT_NO_FATAL_FAILURE(tap(onLine));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && picked == 8; })) << "the line is not picked: " << picked;

    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Copy"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << "copying keeps the line";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Delete"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Delete";
    for (const auto& [x, y] : onTheLine)
        EXPECT_FALSE(ColourAt(x, y, 0x633F) || ColourAt(x, y, 0x0000)) << "a line left at " << x << "," << y;

    // Pasted, the copy is a function of the graph's own, drawn in black.
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Paste"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after pasting the copy";
    for (const auto& [x, y] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, x = x, y = y] { return host_test::OffscreenProgram::settled() && ColourAt(x, y, 0x0000); }))
            << "the pasted line is not drawn at " << x << "," << y;
}

// The plot button, then three taps on the graph: the sheet's rows 1 to 3
// take the tapped places' x and y (4 significant digits, so within a
// pixel of the pen).
TEST_F(PicturePlotApplication, PlotButtonAndTapsFillTheSheet) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    // The graph in front (a tap on it when the sheet has the keys), then its
    // own plot button.
    KitPoint graphArea;
    bool graphActive = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow) return;
            graphArea = Centre(graph->geomWindow);
            graphActive = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
    }));
    if (!graphActive) { ASSERT_NO_FATAL_FAILURE(tap(graphArea)); }
    KitPoint button;
    bool shown = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            shown = graph && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph && graph->plotButton &&
                    graph->plotButton->IsVisible();
            if (shown) button = Centre(graph->plotButton);
        });
        return host_test::OffscreenProgram::settled() && shown;
    })) << "no plot button";
    ASSERT_NO_FATAL_FAILURE(tap(button));
    bool plotting = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            plotting = graph && graph->geomWindow && dynamic_cast<PicturePlotGraphPlotMode*>(graph->geomWindow->mode.Get());
        });
        return host_test::OffscreenProgram::settled() && plotting;
    })) << "the plot button did not start plotting";

    // Three places in the view, and the world points under them.
    std::vector<KitPoint> taps;
    std::vector<std::pair<double, double>> world;
    double pixel = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            SCWorldWindow* w = graph->geomWindow->worldWindow;
            const KitRect& c = graph->geomWindow->clientRect;
            taps.clear();
            world.clear();
            for (int i = 1; i <= 3; ++i) {
                const KitPoint p(static_cast<short>(c.left + (c.right - c.left) * i / 4),
                                 static_cast<short>(c.top + (c.bottom - c.top) * (4 - i) / 4));
                taps.push_back(p);
                const s_point at = w->ScreenToWorld(p);
                world.emplace_back(std::stod(at.x.AsString().Text()), std::stod(at.y.AsString().Text()));
            }
            pixel = 1.0 / std::stod(w->xPixelsPerUnit.AsString().Text()) +
                    1.0 / std::stod(w->yPixelsPerUnit.AsString().Text());
        }) && taps.size() == 3;
    }));
    for (const KitPoint& p : taps) {
        ASSERT_NO_FATAL_FAILURE(tap(p));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled(); }));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().rowsWithXY == 3; }))
        << "rows with x and y: " << Read().rowsWithXY;
    for (int r = 1; r <= 3; ++r) {
        const std::string x = CellText(QDCellReference(r, 1)), y = CellText(QDCellReference(r, 2));
        ASSERT_FALSE(x.empty() || y.empty()) << r;
        EXPECT_NEAR(std::stod(x), world[r - 1].first, 2 * pixel) << r << ": " << x;
        EXPECT_NEAR(std::stod(y), world[r - 1].second, 2 * pixel) << r << ": " << y;
    }

    // Graph > Regression > Linear Reg: the least-squares line through the
    // three plotted points is drawn.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int r = 1; r <= 3; ++r) {
        const double x = std::stod(CellText(QDCellReference(r, 1))), y = std::stod(CellText(QDCellReference(r, 2)));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double b = (3 * sxy - sx * sy) / (3 * sxx - sx * sx), a = (sy - b * sx) / 3;
    for (int i : {0, 2}) {
        const double x = (world[i].first + world[1].first) / 2;
        const std::string at = std::to_string(x), on = std::to_string(a + b * x);
        EXPECT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && ColourAt(at.c_str(), on.c_str(), 0x633F); }))
            << "no line at " << at << "," << on;
    }
}

// Graph > Transform Axes > t-x from the sheet's menu shows x against t;
// picking a point names it in t and x, and a pen drag moves only its x
// cell of the sheet (t stays); Edit > Undo/Redo takes the move back.
TEST_F(PicturePlotApplication, TxViewPointsAreDraggedIntoTheSheet) {
    ASSERT_NO_FATAL_FAILURE(OpenTxViewOverThreePoints());

    // Row 2: t = 1, x = 2; and a place 12 pixels above it.
    KitPoint point, above;
    double perPixel = 0;
    std::string status;
    const auto readView = [&] {
        return Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            SCWorldWindow* w = view->geomWindow->worldWindow;
            const QDPoint at = w->WorldToScreen(s_point(SCReal(QDString("1")), SCReal(QDString("2"))));
            point = KitPoint(at.x, at.y);
            above = KitPoint(at.x, static_cast<short>(at.y - 12));
            perPixel = 1.0 / std::stod(w->yPixelsPerUnit.AsString().Text());
            KitPrompt* field = view->statusBar ? view->statusBar->GetPrompt(1) : nullptr;
            status = field && field->GetText() ? field->GetText() : "";
        });
    };
    ASSERT_TRUE(WaitWithEvents([&] { return readView() && perPixel > 0; }));

    // The first tap picks the point; a press on it shows t and x.
    ASSERT_NO_FATAL_FAILURE(tap(point));
    ASSERT_NO_FATAL_FAILURE(PenDrag(point, above));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(QDCellReference(2, 1)) != "2"; }))
        << "x of row 2 did not move";
    const double moved = std::stod(CellText(QDCellReference(2, 1)));
    EXPECT_NEAR(moved, 2 + 12 * perPixel, 1.5 * perPixel) << CellText(QDCellReference(2, 1));
    EXPECT_EQ(CellText(QDCellReference(2, 3)), "1") << "t stays";
    EXPECT_EQ(CellText(QDCellReference(1, 1)), "1");
    readView();
    EXPECT_EQ(status.rfind("t,x", 0), 0u) << status;

    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(QDCellReference(2, 1)) == "2"; }))
        << "undo left " << CellText(QDCellReference(2, 1));
}

// The t-x view's curves through its Edit menu: Graph > Regression >
// Linear Reg draws x = t + 1; a tap on the line away from the points picks
// it ("x=..." in the status), Edit > Copy keeps it, Edit > Delete takes it
// away, Edit > Undo/Redo brings it back and, again, takes it away; then
// Edit > Paste draws the copied line again, as a curve of its own.
TEST_F(PicturePlotApplication, TxViewCurvesAreDeletedAndUndoneFromItsMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenTxViewOverThreePoints());
    int curves = -1;
    bool picked = false;
    std::string status;
    KitPoint onLine;
    const auto readView = [&] {
        return Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            curves = view->objects.count_live();
            picked = view->selection.Get() != nullptr;
            const QDPoint at =
                view->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString("1.5")), SCReal(QDString("2.5"))));
            onLine = KitPoint(at.x, at.y);
            KitPrompt* field = view->statusBar ? view->statusBar->GetPrompt(1) : nullptr;
            status = field && field->GetText() ? field->GetText() : "";
        });
    };
    const auto curvesAre = [&](int n) { return host_test::OffscreenProgram::settled() && readView() && curves == n; };
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); }));
    // Whether the LCD shows the colour within 2 pixels above or below the
    // t-x view's point (t, x).
    const auto colourAt = [&](const char* t, const char* x, uint16_t colour) {
        QDPoint at;
        bool found = false;
        Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            at = view->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString(t)), SCReal(QDString(x))));
            found = true;
        });
        if (!found) return false;
        const QImage image = lcd();
        for (int dy = -2; dy <= 2; ++dy)
            if (at.y + dy >= 0 && at.y + dy < image.height() && Rgb16(image, at.x, at.y + dy) == colour) return true;
        return false;
    };
    // On x = t + 1 between the points, where only a line can be drawn.
    const std::pair<const char*, const char*> onTheLine[] = {{"0.5", "1.5"}, {"1.5", "2.5"}};

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after Linear Reg";
    for (const auto& [t, x] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, t = t, x = x] { return host_test::OffscreenProgram::settled() && colourAt(t, x, 0x633F); }))
            << "no regression line at " << t << "," << x;

    ASSERT_NO_FATAL_FAILURE(tap(onLine));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && picked; })) << "the line is not picked";
    EXPECT_EQ(status.rfind("x=", 0), 0u) << status;
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Copy"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << "copying keeps the line";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Delete"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Delete";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after undoing Delete";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after redoing it";

    // The copy outlives the curve it was taken from; pasted, it is a
    // function of the view's own, drawn in black.
    for (const auto& [t, x] : onTheLine)
        EXPECT_FALSE(colourAt(t, x, 0x633F) || colourAt(t, x, 0x0000)) << "a line left at " << t << "," << x;
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Paste"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after pasting the copy";
    for (const auto& [t, x] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, t = t, x = x] { return host_test::OffscreenProgram::settled() && colourAt(t, x, 0x0000); }))
            << "the pasted line is not drawn at " << t << "," << x;
}

// With DispStat ticked (its default) Linear Reg from the sheet's Graph menu
// opens the statistics display once the line is drawn, its coefficients
// those of the least-squares line through the typed points. Closed with
// Esc (whose break must not cut the fit short) or with a tap on its OK,
// the line stays on the graph.
TEST_F(PicturePlotApplication, LinearRegShowsItsStatisticsAndKeepsTheLineWhenClosed) {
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
    const std::vector<std::pair<const char*, const char*>> points = {{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "6"}};
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const auto& point : points) ASSERT_NO_FATAL_FAILURE(Enter(point.first));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const auto& point : points) ASSERT_NO_FATAL_FAILURE(Enter(point.second));
    ASSERT_EQ(Read().rowsWithXY, 4) << Read().xy;

    // The least-squares line y = a·x + b of the points as typed.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& point : points) {
        const double x = std::stod(point.first), y = std::stod(point.second);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    const double a = (n * sxy - sx * sy) / (n * sxx - sx * sx), b = (sy - a * sx) / n;
    const auto shown = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "=%.10g", v);
        return std::string(text);
    };
    const std::string slope = shown(a), constant = shown(b);
    // Two places on the line inside the graph's view, clear of the markers
    // and the axes.
    const auto lineDrawn = [&] {
        for (double x : {-1.5, -0.5}) {
            const std::string at = std::to_string(x), on = std::to_string(a * x + b);
            if (!ColourAt(at.c_str(), on.c_str(), 0x633F)) return false;
        }
        return true;
    };
    int curves = -1;
    const auto curvesAre = [&](int want) {
        return host_test::OffscreenProgram::settled() && Parked([&] {
                   auto* graph = FindThing<PicturePlotGraphModuleWindow>();
                   curves = graph ? graph->objects.count_live() : -1;
               }) && curves == want;
    };

    struct Close {
        const char* how;
        bool escape;  // else a tap on OK
    };
    for (const Close& close : {Close{"closed with Esc", true}, Close{"closed with OK", false}}) {
        SCOPED_TRACE(close.how);
        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
        ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
        KitRect values, title;
        KitFont* valueFont = nullptr;
        KitFont* titleFont = nullptr;
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked([&] {
                       auto* d = FindThing<CalcResultDisp>();
                       if (!d || !d->ValueBox() || !d->TitlePrompt() || !d->OkButton()) return;
                       values = d->ValueBox()->clientRect;
                       valueFont = d->ValueBox()->GetFont();
                       title = d->TitlePrompt()->fullRect;
                       titleFont = d->TitlePrompt()->GetFont();
                       ok = Centre(d->OkButton());
                   }) && valueFont;
        })) << "no statistics shown";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), title, "Linear Reg", titleFont); }));
        for (const std::string& value : {slope, constant})
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), values, value.c_str(), valueFont); }))
                << value << " not shown";
        EXPECT_TRUE(curvesAre(1)) << curves << " curves under the display";

        if (close.escape) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        else ASSERT_NO_FATAL_FAILURE(tap(ok));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && StatisticsGone(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after closing";
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && lineDrawn(); }))
            << "the line is not drawn";

        // Undone, the line goes, and the next Linear Reg fits it again.
        if (close.escape) {
            ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
            ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
            ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Undo";
        }
    }
}

// With DispStat unticked from the Graph menu, Linear Reg draws its line
// and shows no statistics.
TEST_F(PicturePlotApplication, LinearRegWithDispStatUntickedShowsNoStatistics) {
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
    for (const char* x : {"-1", "0", "1"}) ASSERT_NO_FATAL_FAILURE(Enter(x));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* y : {"0", "1", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(y));

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("DispStat"));
    bool ticked = true;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() &&
               Parked([&] { ticked = Sheet() && Sheet()->showStats != 0; }) && !ticked;
    })) << "DispStat still ticked";
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    // y = x + 1, drawn between the points.
    EXPECT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && ColourAt("-0.5", "0.5", 0x633F) && ColourAt("0.5", "1.5", 0x633F);
    })) << "no regression line";
    EXPECT_TRUE(StatisticsGone()) << "statistics shown with DispStat unticked";
}

// The larger resizable window: a black picture of 200 x 150 with its view
// (x 0..10, y -3..7), opened through File > Open and the file dialog, is
// stretched over the whole graph area, so the graph's far right shows it.
TEST_F(PicturePlotApplication, InTheLargerResizableWindowAnOpenedPictureFillsTheGraph) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 1, false);
        stored = 1;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    // Written once the calculator runs: its numbers are parsed by it.
    std::vector<unsigned char> file;
    ASSERT_TRUE(Parked([&] {
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        const unsigned bytes = 200 * 150 * 2;
        const unsigned char header[] = {static_cast<unsigned char>(bytes >> 24), static_cast<unsigned char>(bytes >> 16),
                                        static_cast<unsigned char>(bytes >> 8), static_cast<unsigned char>(bytes)};
        for (int i = 0; i < 4; ++i) b.pictureHeader[4 + i] = header[i];
        b.pictureHeader[10] = 0;
        b.pictureHeader[11] = 200;
        b.pictureHeader[12] = 0;
        b.pictureHeader[13] = 150;
        b.data.assign(bytes, 0x00);
        viewwindowdata view;
        const char* values[] = {"0", "10", "1", "0.05", "-3", "7", "1", "0.05", "0", "6.28", "0.05"};
        for (int i = 0; i < 11; ++i) view.values[i] = SCReal(QDString(values[i])).Value();
        BuildPicturePlotFile(b, view, file);
    }));
    ASSERT_FALSE(file.empty());
    {
        QFile f(drive + "/small.q2d");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    window->resize(window->width() + 120, window->height() + 100);
    ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }))
        << "the screen keeps its 320 pixels";

    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Open"));
    KitPoint name, open;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("small.q2d", &name); }))
        << "the picture is not listed";
    ASSERT_NO_FATAL_FAILURE(tap(name));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
    ASSERT_NO_FATAL_FAILURE(tap(open));

    int width = 0, height = 0, screenWidth = 0, screenHeight = 0;
    std::string xRange;
    KitRect area;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->pictureBitmap || !graph->geomWindow || !graph->IsVisible()) return;
            width = graph->pictureBitmap->width;
            height = graph->pictureBitmap->height;
            area = graph->geomWindow->clientRect;
            screenWidth = KIT_VIRTUAL_XSIZE;
            screenHeight = KIT_VIRTUAL_YSIZE;
            xRange = std::string(SCReal(graph->viewWindow.xmin).AsString().Text()) + ".." +
                     SCReal(graph->viewWindow.xmax).AsString().Text();
        });
        return host_test::OffscreenProgram::settled() && width > 0;
    })) << "no picture under the graph";
    EXPECT_EQ(width, screenWidth - 9);
    EXPECT_EQ(height, screenHeight - 127);
    EXPECT_EQ(xRange, "0..10") << "the picture's own x range";
    // Beyond the picture's own 200 columns, near the graph's right edge.
    auto darkNearRight = [&] {
        const QImage image = lcd();
        int dark = 0, all = 0;
        for (int x = area.right - 16; x <= area.right - 8; ++x)
            for (int y = (area.top + area.bottom) / 2 - 30; y <= (area.top + area.bottom) / 2 - 10; ++y, ++all)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && Rgb16(image, x, y) == 0) ++dark;
        return all > 0 && dark * 10 >= all * 8;
    };
    EXPECT_GT(area.right, 200 + 20);
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && darkNearRight(); }))
        << "the graph's right part shows no picture";
}

// The work kept while Picture Plot is closed: x1 = 1 and y1 = 2 typed into
// the sheet and py1 = x^2-2 drawn from the Graph Editor come back, with no
// error, when Picture Plot is opened again from the launcher and after the
// program is restarted. The drawn function's curve used to make the whole
// kept sheet unreadable.
TEST_F(PicturePlotApplication, TheSheetAndItsGraphFunctionOutliveTheLauncherAndARestart) {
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
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("2"));

    // The graph in front by a tap on it; Graph > Graph Editor; py1 typed,
    // EXE checks it, Draw.
    KitPoint graphArea;
    bool graphActive = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow) return;
            graphArea = Centre(graph->geomWindow);
            graphActive = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
    }));
    if (!graphActive) { ASSERT_NO_FATAL_FAILURE(tap(graphArea)); }
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            graphActive = graph && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
        return host_test::OffscreenProgram::settled() && graphActive;
    })) << "the graph did not come in front";
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Graph Editor"));
    auto editorLine = [](std::string* text, bool* checked) {
        bool shown = false;
        Parked([&] {
            PPGraphDialog* editor = pGraphEditorDlg;
            if (!editor || !editor->IsVisible() || !editor->lines[0] || !editor->lines[0]->Window()) return;
            shown = true;
            *text = editor->lines[0]->Window()->RawText();
            *checked = editor->lines[0]->IsSelected();
        });
        return shown;
    };
    std::string line;
    bool checked = false;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && editorLine(&line, &checked); }))
        << "no Graph Editor";
    const std::pair<int, const char*> keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                                                {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && editorLine(&line, &checked) && checked; }))
        << "py1: \"" << line << "\"";
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("Draw", &draw); }));
    ASSERT_NO_FATAL_FAILURE(tap(draw));
    Kept k;
    ASSERT_TRUE(WaitWithEvents([&] {
        k = ReadKept();
        return host_test::OffscreenProgram::settled() && k.curves == 1 && !editorLine(&line, &checked);
    })) << "py1 is not drawn: " << k.curves << " curves";
    ASSERT_EQ(k.xy, "1;2");

    // What must be there after each way back.
    auto expectKept = [&](const char* when) {
        SCOPED_TRACE(when);
        Kept back;
        ASSERT_TRUE(WaitWithEvents([&] {
            back = ReadKept();
            return host_test::OffscreenProgram::settled() && (back.open || !back.box.empty());
        })) << "Picture Plot did not open";
        EXPECT_EQ(back.box, "");
        EXPECT_EQ(back.xy, "1;2");
        EXPECT_EQ(back.py1, "x^2-2");
        EXPECT_EQ(back.py1Checked, 1);
        int set = 0, clear = 0;
        EXPECT_TRUE(WaitWithEvents([&] { return MarkerShown("1", "2", &set, &clear) && set == 165; }))
            << "the point (1, 2) is not marked: " << set;
    };

    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(expectKept("opened again from the launcher"));

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The program comes back in the application it was left in.
    ASSERT_NO_FATAL_FAILURE(expectKept("after a restart"));
}


// A movie whose frames are each one colour, 160 x 100 pixels; times start
// at 0 in steps of 0.5.
std::vector<unsigned char> MovieOf(std::initializer_list<unsigned short> colours) {
    constexpr int width = 160, height = 100;
    Q2dPlotBlocks b = BlankPictureBlocks(0);
    b.data.clear();
    for (unsigned short colour : colours) {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.push_back(static_cast<unsigned char>(colour >> 8));
            pixels.push_back(static_cast<unsigned char>(colour));
        }
        if (PutGeneralPictureDataEx(b.data, pixels.data(), pixels.size()) != 0) return {};
    }
    const auto length = static_cast<uint32_t>(b.data.size());
    const unsigned char header[] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                    static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    for (int i = 0; i < 4; ++i) b.pictureHeader[4 + i] = header[i];
    b.pictureHeader[10] = 0;
    b.pictureHeader[11] = width;
    b.pictureHeader[12] = 0;
    b.pictureHeader[13] = height;
    b.pictureHeader[25] = 1;  // zlib records, one a frame
    b.pictureHeader[27] = static_cast<unsigned char>(colours.size());  // frames
    b.times[0] = SCReal(QDString("0")).Value();
    b.times[1] = SCReal(QDString("0.5")).Value();
    b.timeCount = 2;
    std::vector<unsigned char> file;
    if (!BuildPicturePlotFile(b, viewwindowdata(), file)) return {};
    return file;
}

// Two frames: red, then blue.
std::vector<unsigned char> TwoFrameMovie() { return MovieOf({0xF800, 0x001F}); }

// What the movie test reads: the application's mode, the frame and rows,
// and where the picture lies on the LCD.
struct Movie {
    bool open = false;
    int mode = -1;
    int isMovie = -1;
    int pictureCount = 0;
    int frame = -2;
    bool graphActive = false;
    KitRect picture;  // the picture's part of the graph area
    KitRect area;     // the graph area
    std::string t;    // t of rows 1 and 2
    std::string xy;   // x1;y1;x2;y2
    std::string box;
};

Movie ReadMovie() {
    Movie m;
    hosttest::WaitWithEvents([&] {
        return Parked([&] {
            m = Movie();
            if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible())
                m.box = box->text2 ? box->text2 : box->text1 ? box->text1 : "?";
            auto* sheet = Sheet();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!sheet || !graph || !graph->geomWindow) return;
            m.open = true;
            m.mode = sheet->mode;
            m.isMovie = sheet->isMovie;
            m.pictureCount = sheet->pictureCount;
            m.frame = graph->frameIndex;
            m.graphActive = graph->IsVisible() && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
            m.area = graph->geomWindow->clientRect;
            // The picture stands in the middle of the graph area.
            if (const KitBitmap* p = graph->pictureBitmap) {
                const KitRect& r = graph->geomWindow->fullRect;
                m.picture.left = static_cast<short>(r.left + (r.right - r.left - p->width) / 2 + 1);
                m.picture.top = static_cast<short>(r.top + (r.bottom - r.top - p->height) / 2 + 1);
                m.picture.right = static_cast<short>(m.picture.left + p->width - 1);
                m.picture.bottom = static_cast<short>(m.picture.top + p->height - 1);
            }
            QDSpreadSheetDocument* d = sheet->Document();
            m.t = Shown(d, 1, 3) + "," + Shown(d, 2, 3);
            m.xy = Shown(d, 1, 1) + ";" + Shown(d, 1, 2) + ";" + Shown(d, 2, 1) + ";" + Shown(d, 2, 2);
        });
    });
    return m;
}

// Whether most of a 20 x 20 box near the picture's top left (away from
// the axes through the middle) shows the colour on the LCD.
bool PictureShows(const Movie& m, unsigned short colour, const QImage& image) {
    if (m.picture.right - m.picture.left < 40 || m.picture.bottom - m.picture.top < 40) return false;
    int hit = 0, all = 0;
    for (int y = m.picture.top + 10; y < m.picture.top + 30; ++y)
        for (int x = m.picture.left + 10; x < m.picture.left + 30; ++x, ++all)
            if (x < image.width() && y < image.height() && Rgb16(image, x, y) == colour) ++hit;
    return all > 0 && hit * 10 >= all * 8;
}

// A movie end to end: a two-frame movie on the storage drive is opened
// through the sheet's File > Open and the file dialog, shows its first
// frame (red on the LCD) and puts its own times in the sheet; the graph's
// File > Play > Auto plays it (red, then blue) to the end; Edit > Edit Plot
// (Animation) with the plot button and Next takes a tap on each frame
// into rows 1 and 2; File > Save
// writes a new movie file through the dialog, which holds both frames, the
// times and the plotted rows: File > New clears them, and File > Open of
// the saved movie brings the rows back, showing the last plotted frame.
TEST_F(PicturePlotApplication, AMovieIsOpenedPlayedPlottedOnSavedAndOpenedAgain) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    QFile::remove(drive + "/made.q2k");
    std::vector<unsigned char> file;
    // Written once the calculator runs: its numbers are parsed by it.
    ASSERT_TRUE(Parked([&] { file = TwoFrameMovie(); }));
    ASSERT_FALSE(file.empty());
    {
        QFile f(drive + "/walk.q2k");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive;
    }));

    // The movie read, and whether its picture shows the colour.
    const auto shows = [&](Movie& m, unsigned short colour) {
        m = ReadMovie();
        return PictureShows(m, colour, lcd());
    };
    // Picked in the file dialog.
    const auto openThroughTheDialog = [&](const char* name) {
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Open"));
        KitPoint listed, open;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(name, &listed); }))
            << name << " is not listed";
        ASSERT_NO_FATAL_FAILURE(tap(listed));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
        ASSERT_NO_FATAL_FAILURE(tap(open));
    };
    // The graph brought in front by a tap on its picture.
    const auto graphInFront = [&] {
        Movie m = ReadMovie();
        if (!m.graphActive) { ASSERT_NO_FATAL_FAILURE(tap(KitPoint(m.area.right - 8, m.area.bottom - 8))); }
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).graphActive; }))
            << "the graph did not come in front";
    };

    Movie m;
    ASSERT_NO_FATAL_FAILURE(openThroughTheDialog("walk.q2k"));
    ASSERT_TRUE(WaitWithEvents([&] { return shows(m, 0xF800) && host_test::OffscreenProgram::settled(); }))
        << "the first frame is not shown";
    EXPECT_EQ(m.mode, 0) << "opening shows the first frame only";
    EXPECT_EQ(m.isMovie, 1);
    EXPECT_EQ(m.pictureCount, 2);
    EXPECT_EQ(m.t, "0,0.5") << "the movie's times";

    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Play"));
    const Movie before = ReadMovie();
    ASSERT_NO_FATAL_FAILURE(Pick("Auto"));
    // Both frames pass on the LCD, twice over, then play ends by itself.
    // Play holds the calculator between frames: only the LCD is read
    // meanwhile, at the place the picture had before.
    for (const unsigned short colour : {0x001F, 0xF800, 0x001F})
        EXPECT_TRUE(WaitWithEvents([&] { return PictureShows(before, colour, lcd()); })) << "in play: " << colour;
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).mode == 0; }))
        << "play did not end: mode " << m.mode << ", frame " << m.frame;
    EXPECT_TRUE(WaitWithEvents([&] { return shows(m, 0xF800); })) << "the first frame after play";

    // The plot button and a tap on the first frame write row 1; Next
    // shows the second frame, whose tap writes row 2; Next past the last
    // frame says plotting is finished.
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit Plot(Animation)"));
    ASSERT_TRUE(WaitWithEvents([&] { return (m = ReadMovie()).mode == 3 && PictureShows(m, 0xF800, lcd()); }))
        << "not plotting on the first frame: mode " << m.mode;
    KitPoint plotButton, nextButton;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && CentreOf(2655, &plotButton) && CentreOf(3022, &nextButton);
    })) << "no plot or next button";
    ASSERT_NO_FATAL_FAILURE(tap(plotButton));
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(m.picture.left + 40), static_cast<short>(m.picture.top + 40))));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).xy.compare(0, 1, ";") != 0; }))
        << "the tap wrote " << m.xy;
    EXPECT_EQ(m.frame, 0) << "the frame waits for Next";
    ASSERT_NO_FATAL_FAILURE(tap(nextButton));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && shows(m, 0x001F); })) << "Next: frame " << m.frame;
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(m.picture.left + 80), static_cast<short>(m.picture.top + 60))));
    ASSERT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && std::count(m.xy.begin(), m.xy.end(), ';') == 3 && m.xy.find(";;") == std::string::npos &&
               m.xy.back() != ';';
    })) << "the second tap left " << m.xy;
    ASSERT_NO_FATAL_FAILURE(tap(nextButton));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(m = ReadMovie()).box.empty(); }))
        << "no word that plotting is finished";
    KitPoint finished;
    EXPECT_TRUE(TextCentre("Plotting is finished", &finished));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).box.empty() && m.mode == 0; }))
        << m.box << " mode " << m.mode;
    const std::string plotted = m.xy;

    // File > Save: the dialog proposes the movie; a new name makes a new
    // movie file.
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Save"));
    KitPoint nameInput, save;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdNameInput, &nameInput) &&
               CentreOf(StorageManager::IdSave, &save);
    })) << "no save dialog";
    ASSERT_NO_FATAL_FAILURE(tap(nameInput));
    std::string typed;
    const auto nameText = [&] {
        return Parked([&] {
            auto* dialog = FindThing<FlashFileDialog>();
            typed = dialog ? dialog->GetArrowWinString().Text() : "";
        });
    };
    for (int i = 0; i < 12 && nameText() && !typed.empty(); ++i) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && nameText() && typed.empty(); }))
        << "the proposed name stays: " << typed;
    for (const auto& k : std::initializer_list<std::pair<int, const char*>>{
             {Qt::Key_M, "m"}, {Qt::Key_A, "a"}, {Qt::Key_D, "d"}, {Qt::Key_E, "e"}})
        ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && nameText() && typed == "made"; }))
        << typed;
    ASSERT_NO_FATAL_FAILURE(tap(save));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && QFile::exists(drive + "/made.q2k"); }))
        << "no made.q2k";
    ASSERT_TRUE(WaitWithEvents([&] {
        bool dialog = true;
        return Parked([&] { dialog = FindThing<FlashFileDialog>() != nullptr; }) && !dialog;
    })) << "the save dialog stays";

    // The file holds both frames and the times.
    QByteArray made;
    {
        QFile f(drive + "/made.q2k");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        made = f.readAll();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(made.constData());
    const auto size = static_cast<size_t>(made.size());
    q2d::CommonHeader common;
    ASSERT_EQ(ReadCommonHeaderQ2K(bytes, size, &common), 0) << "not a movie file";
    Q2dPlotBlocks blocks;
    int count = 0, dataLength = 0, settingsLength = 0;
    ASSERT_TRUE(Parked([&] {
        count = PictureNumFromImage(bytes, size, dataLength, settingsLength);
        RecallPictureFileDataFromImage(bytes, size, count, blocks);
    }));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(blocks.timeCount, 2);
    EXPECT_GT(EmbeddedDocumentLength(blocks), 0) << "no document in the movie";
    std::vector<unsigned char> pixels(160 * 100 * 2);
    q2d::BodyHeader body;
    q2d::PictureHeader picture;
    ASSERT_EQ(GetBodyHeader(bytes, size, &body), 0);
    ASSERT_EQ(GetGeneralPictureHeader(bytes, size, &picture), 0);
    EXPECT_EQ(picture.width, 160);
    EXPECT_EQ(picture.height, 100);
    for (int frame : {0, 1}) {
        ASSERT_EQ(GetGeneralPictureData(bytes, size, body, picture, frame, pixels.data(), pixels.size()), 0) << frame;
        EXPECT_EQ(pixels[0] << 8 | pixels[1], frame == 0 ? 0xF800 : 0x001F) << frame;
    }

    // New asks, then empties the sheet and drops the movie; the saved
    // movie brings the plotted rows back.
    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("New"));
    KitPoint yes;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &yes); }))
        << "New does not ask before the rows go";
    ASSERT_NO_FATAL_FAILURE(tap(yes));
    ASSERT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.open && m.isMovie == 0 && m.xy == ";;;";
    })) << "New left " << m.xy;
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown;
    }));
    ASSERT_NO_FATAL_FAILURE(openThroughTheDialog("made.q2k"));
    // The frame of the last row plotted comes back with the rows.
    ASSERT_TRUE(WaitWithEvents([&] { return shows(m, 0x001F) && host_test::OffscreenProgram::settled(); }))
        << "the saved movie is not shown at its last plotted frame: frame " << m.frame;
    EXPECT_EQ(m.pictureCount, 2);
    EXPECT_EQ(m.xy, plotted) << "the rows kept in the movie";
    EXPECT_EQ(m.t, "0,0.5");
    QFile::remove(drive + "/made.q2k");
    QFile::remove(drive + "/walk.q2k");
}

// The message box in front: its title, and its question's text, box and
// font as its widgets hold them.
struct Box {
    bool open = false;
    std::string title, text;
    KitRect textRect;
    KitFont* font = nullptr;
};

Box ReadBox() {
    Box b;
    Parked([&] {
        auto* box = FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible()) return;
        b.open = true;
        b.title = box->title && box->title->GetText() ? box->title->GetText() : "";
        if (KitTextBox* t = box->text2Box) {
            b.text = t->GetText() ? t->GetText() : "";
            b.textRect = t->fullRect;
            b.font = t->font;
        }
    });
    return b;
}

class PicturePlotClearAll : public PicturePlotApplication, public ::testing::WithParamInterface<int> {
protected:
    // Edit > Clear All; waits for its question on the LCD.
    void askClearAll() {
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Clear All"));
        Box box;
        ASSERT_TRUE(WaitWithEvents([&] {
            box = ReadBox();
            return host_test::OffscreenProgram::settled() && box.open && box.font &&
                   LcdShowsText(lcd(), box.textRect, box.text.c_str(), box.font);
        })) << "no question on the screen: " << (box.open ? "\"" + box.text + "\" not drawn" : "no box");
        EXPECT_EQ(box.title, "Clear All");
    }
    void answer(unsigned short button) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(button, &at); }));
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !ReadBox().open; }));
    }
};

// Guards the sheet's start in the fixed and the larger resizable window
// (Picture Plot does not turn, so the landscape window refuses it): a
// number typed at once, without a tap, lands in the cursor's cell, and
// Edit > Clear All then asks; Cancel keeps the number, OK clears it.
TEST_P(PicturePlotClearAll, TypedDataIsAskedForBeforeItGoes) {
    const int mode = GetParam();
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", mode, false);
        stored = mode;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    if (mode == 1) {
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.sheetActive && v.gridKeys;
    })) << "the sheet does not take the keys: sheet active " << v.sheetActive;
    const QDCellReference at = v.cursor;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_7, "7"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(at) == "7"; }))
        << "cell " << at.row << "," << at.col << " holds \"" << CellText(at) << "\"";

    ASSERT_NO_FATAL_FAILURE(askClearAll());
    ASSERT_NO_FATAL_FAILURE(answer(1003));
    EXPECT_EQ(CellText(at), "7") << "Cancel cleared the sheet";
    ASSERT_NO_FATAL_FAILURE(askClearAll());
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(at).empty(); }))
        << "OK kept \"" << CellText(at) << "\"";
}

std::string WindowName(const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Fixed" : "Resizable"; }

INSTANTIATE_TEST_SUITE_P(Windows, PicturePlotClearAll, ::testing::Values(0, 1), WindowName);

// The frames of the movie the tests below open: red, green, blue, yellow.
constexpr unsigned short kFrameColours[] = {0xF800, 0x07E0, 0x001F, 0xFFE0};

// Whether the LCD shows the frame: much of its colour, next to nothing of
// the other frames' (the picture is 160 x 100 pixels, and stretched larger
// in the resizable window).
bool ShowsFrame(int frame, const QImage& image) {
    int pixels[4] = {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const unsigned short p = Rgb16(image, x, y);
            for (int i = 0; i < 4; ++i) pixels[i] += p == kFrameColours[i];
        }
    for (int i = 0; i < 4; ++i)
        if (i == frame ? pixels[i] < 4000 : pixels[i] > 400) return false;
    return true;
}

// Picture Plot opened from the launcher in the fixed or the larger
// resizable window, with a four-frame movie on the storage drive.
class PicturePlotMovie : public PicturePlotClearAll {
protected:
    void start() {
        const int mode = GetParam();
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", mode, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        if (mode == 1) {
            window->resize(window->width() + 120, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }));
        }
        drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
        ASSERT_TRUE(QDir().mkpath(drive));
        std::vector<unsigned char> file;
        // Written once the calculator runs: its numbers are parsed by it.
        ASSERT_TRUE(Parked([&] { file = MovieOf({kFrameColours[0], kFrameColours[1], kFrameColours[2], kFrameColours[3]}); }));
        ASSERT_FALSE(file.empty());
        QFile f(drive + "/four.q2k");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
        f.close();
        ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([&] {
            const View v = Read();
            return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive;
        }));
    }
    void TearDown() override {
        if (!drive.isEmpty()) QFile::remove(drive + "/four.q2k");
        PicturePlotClearAll::TearDown();
    }
    // File > Open from the sheet's menu, the movie picked in the file
    // dialog and its Open tapped.
    void openMovie() {
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Open"));
        KitPoint listed, open;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("four.q2k", &listed); }))
            << "the movie is not listed";
        ASSERT_NO_FATAL_FAILURE(tap(listed));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
        ASSERT_NO_FATAL_FAILURE(tap(open));
    }
    // Started, and the movie opened on an empty sheet, its first frame shown.
    void startOnTheMovie() {
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_NO_FATAL_FAILURE(openMovie());
        ASSERT_TRUE(WaitWithEvents([&] {
            const Movie m = ReadMovie();
            return host_test::OffscreenProgram::settled() && m.pictureCount == 4 && ShowsFrame(0, lcd());
        })) << "the first frame is not shown";
    }
    // Started on the movie, the graph in front and its plot button tapped.
    void startPlottingOnTheMovie() {
        ASSERT_NO_FATAL_FAILURE(startOnTheMovie());
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(tapPlotButton());
    }
    // A point on each of the four frames, away from the axes through the
    // graph's middle, with the plot button's tool on; the last one ends
    // the plotting with its note.
    void plotEveryFrame() {
        const Movie m = ReadMovie();
        const KitPoint middle(static_cast<short>((m.area.left + m.area.right) / 2),
                              static_cast<short>((m.area.top + m.area.bottom) / 2));
        for (int row = 1; row <= 4; ++row) {
            const KitPoint at(static_cast<short>(middle.x + 12 * row), static_cast<short>(middle.y + 40 - 14 * row));
            ASSERT_NO_FATAL_FAILURE(tap(at));
            if (row < 4) {
                ASSERT_TRUE(WaitWithEvents([&] {
                    return host_test::OffscreenProgram::settled() && ShowsFrame(row, lcd());
                }, 5000)) << "the tap for row " << row << " did not bring the next frame";
            }
        }
    }
    void tapPlotButton() {
        KitPoint plot;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(2655, &plot); }))
            << "no plot button";
        ASSERT_NO_FATAL_FAILURE(tap(plot));
    }
    // The graph brought in front by a tap on its picture's corner.
    void graphInFront() {
        Movie m = ReadMovie();
        if (!m.graphActive) { ASSERT_NO_FATAL_FAILURE(tap(KitPoint(m.area.right - 8, m.area.bottom - 8))); }
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (m = ReadMovie()).graphActive; }))
            << "the graph did not come in front";
    }
    QString drive;
};

// x1 = 1 and y1 = 5 typed, then File > Open of a movie: the sheet asks
// before its rows go, whether Open is picked from the sheet's menu or the
// graph's. Cancel keeps the rows and opens nothing; OK opens the movie on
// an empty sheet.
TEST_P(PicturePlotMovie, OpenAsksBeforeTypedRowsGo) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("5"));
    ASSERT_EQ(Read().xy, "1;;5;;");

    const auto asked = [&] {
        Box box;
        EXPECT_TRUE(WaitWithEvents([&] {
            box = ReadBox();
            return host_test::OffscreenProgram::settled() && box.open && box.font &&
                   LcdShowsText(lcd(), box.textRect, box.text.c_str(), box.font);
        })) << "Open does not ask before the typed rows go";
        return box.open && box.title == "Clear All" && box.text == "Are you sure?";
    };
    Movie m;
    // Cancel, from the sheet's File menu and then from the graph's.
    for (const bool fromGraph : {false, true}) {
        SCOPED_TRACE(fromGraph ? "the graph's File > Open" : "the sheet's File > Open");
        if (fromGraph) {
            ASSERT_NO_FATAL_FAILURE(graphInFront());
        }
        ASSERT_NO_FATAL_FAILURE(openMovie());
        ASSERT_TRUE(asked());
        ASSERT_NO_FATAL_FAILURE(answer(1003));
        m = ReadMovie();
        EXPECT_EQ(m.xy, "1;5;;") << "Cancel lost the rows";
        EXPECT_EQ(m.isMovie, 0) << "Cancel opened the movie";
        EXPECT_FALSE(ShowsFrame(0, lcd()));
    }

    ASSERT_NO_FATAL_FAILURE(openMovie());
    ASSERT_TRUE(asked());
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.isMovie == 1 && ShowsFrame(0, lcd());
    })) << "OK did not open the movie";
    EXPECT_EQ(m.xy, ";;;");
    EXPECT_EQ(m.pictureCount, 4);
}

// File > Play > Manual steps through every frame with Next, and Auto plays
// them all in turn, in either window, and again when played a second time:
// the resizable window used to read the first frame again at every step.
TEST_P(PicturePlotMovie, PlayShowsEveryFrame) {
    ASSERT_NO_FATAL_FAILURE(startOnTheMovie());
    Movie m = ReadMovie();

    const auto manual = [&](int round) {
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Play"));
        ASSERT_NO_FATAL_FAILURE(Pick("Manual"));
        KitPoint next, stop;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && ReadMovie().mode == 1 && CentreOf(3022, &next) &&
                   CentreOf(3021, &stop);
        })) << "manual play " << round << " has no Next or Stop";
        // Each manual play starts from the first frame.
        ASSERT_TRUE(WaitWithEvents([&] { return ShowsFrame(0, lcd()); }, 5000))
            << "manual play " << round << " does not start at the first frame";
        for (int frame = 1; frame < 4; ++frame) {
            ASSERT_NO_FATAL_FAILURE(tap(next));
            ASSERT_TRUE(WaitWithEvents([&] {
                m = ReadMovie();
                return host_test::OffscreenProgram::settled() && m.frame == frame && ShowsFrame(frame, lcd());
            }, 5000)) << "manual play " << round << ", Next: frame " << frame << " is not shown (frame " << m.frame << ")";
        }
        ASSERT_NO_FATAL_FAILURE(tap(stop));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadMovie().mode == 0; }));
    };
    const auto automatic = [&](int round) {
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(Pick("File"));
        ASSERT_NO_FATAL_FAILURE(Pick("Play"));
        ASSERT_NO_FATAL_FAILURE(Pick("Auto"));
        // Play holds the calculator between frames: only the LCD is read
        // meanwhile. Each frame follows the one before, then the first again.
        for (const int frame : {1, 2, 3, 0})
            ASSERT_TRUE(WaitWithEvents([&] { return ShowsFrame(frame, lcd()); }, 5000))
                << "auto play " << round << ": frame " << frame << " is not shown";
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadMovie().mode == 0; }))
            << "auto play " << round << " did not end";
    };
    // Manual then Auto, then each a second time, Auto first.
    ASSERT_NO_FATAL_FAILURE(manual(1));
    ASSERT_NO_FATAL_FAILURE(automatic(1));
    ASSERT_NO_FATAL_FAILURE(automatic(2));
    ASSERT_NO_FATAL_FAILURE(manual(2));
}

// Plotting on the movie, in either window: with the plot button each tap
// on the graph writes the next row and brings the next frame; Edit > Edit
// Plot(Animation) starts again at the first frame, and Next goes on.
TEST_P(PicturePlotMovie, PlottingShowsTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    Movie m = ReadMovie();
    // Taps away from the axes through the graph's middle.
    const KitPoint first(static_cast<short>((m.area.left + m.area.right) / 2 + 30),
                         static_cast<short>((m.area.top + m.area.bottom) / 2 + 30));
    const KitPoint second(static_cast<short>(first.x + 20), static_cast<short>(first.y - 60));
    // Rows 1 and 2 holding both x and y, read off "x1;y1;x2;y2".
    const auto rowsPlotted = [](const std::string& xy) {
        std::vector<std::string> cells(1);
        for (char c : xy) {
            if (c == ';') cells.emplace_back();
            else cells.back().push_back(c);
        }
        int rows = 0;
        while (rows < 2 && cells.size() >= 4 && !cells[2 * rows].empty() && !cells[2 * rows + 1].empty()) ++rows;
        return rows;
    };
    int row = 1;
    for (const KitPoint& at : {first, second}) {
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] {
            m = ReadMovie();
            return host_test::OffscreenProgram::settled() && rowsPlotted(m.xy) == row && ShowsFrame(row, lcd());
        }, 5000)) << "after the tap on row " << row << ": rows " << m.xy << ", frame " << row << " not shown";
        ++row;
    }

    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Edit Plot(Animation)"));
    ASSERT_TRUE(WaitWithEvents([&] { return (m = ReadMovie()).mode == 3 && ShowsFrame(0, lcd()); }))
        << "not plotting on the first frame: mode " << m.mode;
    KitPoint next;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3022, &next); }));
    ASSERT_NO_FATAL_FAILURE(tap(next));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.frame == 1 && ShowsFrame(1, lcd());
    }, 5000)) << "Next: frame " << m.frame << " is not shown";
}

// The movie's rows filled to its last frame, the plot button says that no
// more plots are possible, in either window and again at a second tap: the
// whole long message stands on the LCD inside the box, wrapped into lines
// (it was one line cut at both edges).
TEST_P(PicturePlotMovie, NoMorePlotsIsReadInsideItsBox) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    ASSERT_NO_FATAL_FAILURE(plotEveryFrame());
    messageboxprobe::Box box;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (box = messageboxprobe::Read()).open; }))
        << "no note at the last frame";
    EXPECT_EQ(ReadMovie().xy.find(";;"), std::string::npos) << "rows 1 and 2: " << ReadMovie().xy;
    ASSERT_NO_FATAL_FAILURE(answer(1002));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("plot button, tap " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(graphInFront());
        ASSERT_NO_FATAL_FAILURE(tapPlotButton());
        ASSERT_TRUE(WaitWithEvents([&] {
            box = messageboxprobe::Read();
            return host_test::OffscreenProgram::settled() && box.open && !box.lines.empty() &&
                   messageboxprobe::ShowsText(lcd(), box);
        })) << "the message is not read whole on the LCD: " << box.lines.size() << " lines";
        EXPECT_EQ(box.text, "No more plots are possible because the maximum number of plots has been reached.");
        EXPECT_GE(box.lines.size(), 2u);
        std::string joined;
        for (const std::string& line : box.lines) joined += line;
        EXPECT_EQ(joined, box.text) << "the lines leave words out";
        EXPECT_TRUE(messageboxprobe::Faults(box).empty()) << messageboxprobe::Faults(box).front();
        ASSERT_NO_FATAL_FAILURE(answer(1002));
    }
    EXPECT_EQ(ReadMovie().mode, 0);
}

// Guards against a movie that goes from the graph when the window mode
// changes after the last plot: with the four frames plotted, the plot
// button's "No more plots" box stands over the last frame; the other
// window mode chosen from the context menu meanwhile read the frame after
// the last, failed and dropped the movie. After OK the last frame shows.
TEST_P(PicturePlotMovie, TheMovieStaysThroughAWindowModeChangeAfterTheLastPlot) {
    ASSERT_NO_FATAL_FAILURE(startPlottingOnTheMovie());
    ASSERT_NO_FATAL_FAILURE(plotEveryFrame());
    Movie m;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }));
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    ASSERT_NO_FATAL_FAILURE(graphInFront());
    ASSERT_NO_FATAL_FAILURE(tapPlotButton());
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }))
        << "no \"No more plots\" box";
    const bool fixed = GetParam() == 0;
    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(fixed ? "ctxResizableMode" : "ctxFixedMode",
                                                    fixed ? "Resizable" : "Fixed"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ReadBox().open; }))
        << "the box went with the mode change";
    ASSERT_NO_FATAL_FAILURE(answer(1002));
    EXPECT_TRUE(WaitWithEvents([&] {
        m = ReadMovie();
        return host_test::OffscreenProgram::settled() && m.pictureCount == 4 && ShowsFrame(3, lcd());
    }, 5000)) << "the last frame is not shown; the movie has " << m.pictureCount << " pictures";
}

INSTANTIATE_TEST_SUITE_P(Windows, PicturePlotMovie, ::testing::Values(0, 1), WindowName);

} // namespace picture_plot_application_test
