#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeCalculatorPort.h"
#include "HostTestSupport.h"
#include "RunningShell.h"
#include "ShellTestSupport.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "host/CalculatorController.h"
#include "host/CalculatorThreadPort.h"
#include "host/DragTextExport.h"
#include "host/QDWinClipboard.h"
#include "host/Quandrel.h"
#include "host/QuandrelApplications.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitWindowsDropHandler.h"
#include "toolkit/widgets/QDBitmap.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace desktop_exchange_test {

using hosttest::WaitWithEvents;

// ---- text export, no calculator needed ------------------------------------------------

// Dragged text must reach other programs as a table for a matrix and with
// "E" for the exponent sign; anything else stays as it was.
TEST(ExportableText, MatricesBecomeTablesAndTheExponentSignBecomesE) {
    const struct {
        const char* text;
        _ExportStringType type;
        std::string exported;
    } cases[] = {
        {"[[1,2],[3,4]]", ExportTable, "1\t2\n3\t4"},
        {"[[1,2]]", ExportTable, "1\t2"},
        {"[[1,2,3],[4,5,6],[7,8,9]]", ExportTable, "1\t2\t3\n4\t5\t6\n7\t8\t9"},
        {"{1,2}", ExportTable, "{1\t2}"},
        {"{1,2}", ExportPlainText, "{1,2}"},
        {"1.5\xEE\x03" "5", ExportPlainText, "1.5E5"},
        {"1.5\xEE\x03" "5", ExportTable, "1.5E5"},
        {"[[1\xEE\x03" "2,3]]", ExportTable, "1E2\t3"},
        {"a\xEE\x5F" "b", ExportPlainText, "a\xEE\x5F" "b"},
        {"", ExportTable, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeExportableString(c.text, c.type), c.exported) << c.text << " mode " << c.type;
    EXPECT_TRUE(IsEmptyDragDropText(nullptr));
    EXPECT_TRUE(IsEmptyDragDropText(""));
    EXPECT_FALSE(IsEmptyDragDropText("1"));
}

// Catalogue names keep the calculator's character codes; a lead byte at
// the end pairs with the zero byte and ends the name.
TEST(CatalogueNames, CalculatorCodesStayAsTheyAre) {
    EXPECT_EQ(Quandrel::convertToUTF8("sin("), "sin(");
    EXPECT_EQ(Quandrel::convertToUTF8("a\xEC\x41z"), QString("a") + QChar(0xEC41) + "z");
    EXPECT_EQ(Quandrel::convertToUTF8("\x7E\x7F\x01"), QString("~") + QChar(0x7F01));
    EXPECT_EQ(Quandrel::convertToUTF8("A\xEE"), QString("A") + QChar(0xEE00));
    EXPECT_EQ(Quandrel::convertToUTF8(""), "");
}

// ---- over a running calculator ---------------------------------------------------------

// The application's frame: an editable field at the top and, below it, an
// area that records the pointer and drop messages it is given.
class RecordingFrame : public host_test::PlainFrame {
public:
    struct Seen {
        unsigned short type;
        short x, y;
    };
    explicit RecordingFrame(const KitRect& r) : PlainFrame(r) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgPointerMove && holdMoves) {
            // Keeps the calculator working on the move until the test lets go.
            inMove = true;
            while (holdMoves)
                QThread::msleep(1);
            inMove = false;
        }
        if (m.type == MsgPointerDown || m.type == MsgPointerUp || m.type == kWaitForDrop) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back({m.type, m.point.x, m.point.y});
        }
        return PlainFrame::Message(m);
    }
    std::vector<Seen> Recorded() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    static constexpr unsigned short kWaitForDrop = 63;
    static inline std::atomic<bool> holdMoves{false};
    static inline std::atomic<bool> inMove{false};

private:
    std::mutex mutex;
    std::vector<Seen> seen;
};

std::atomic<RecordingFrame*> gFrame{nullptr};
std::atomic<KitString*> gField{nullptr};
std::atomic<int> gRuns{0};

void exchangeStart(KitPresentationManager* pm) {
    auto* frame = new RecordingFrame(pm->clientRect);
    auto* field = new KitString(KitRect(10, 10, 250, 35), "", 7, KitString::StyleEditable | KitThing::BorderThin, -1, 0);
    frame->Add(field, 1);
    pm->Add(frame, 1);
    pm->inputThing = field;
    gField = field;
    gFrame = frame;
    ++gRuns;
}

// The shell over a running calculator in the fixed window: each test works
// on the field or the frame while the calculator is held, and looks at the
// desktop clipboard.
class DesktopExchange : public host_test::RunningShell {
protected:
    void SetUp() override {
        hosttest::App();
        Prepare();
        {
            QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", 0, false);
            m = 0;
        }
        Singleton<QuandrelWindow>::Instance()->Initialize();
        app = std::make_unique<Quandrel>();
        Start(StartFunction(), gRuns);
    }
    virtual KitAppStartFunction StartFunction() { return exchangeStart; }
    void TearDown() override {
        RecordingFrame::holdMoves = false;
        view()->SetDragRunner(nullptr);
        Stop();
        app.reset();
        gField = nullptr;
        gFrame = nullptr;
        Restore();
    }

    static QuandrelView* view() { return Singleton<QuandrelView>::Instance(); }
    // The field's text, with the part from..to marked.
    static void SetField(const char* text, short from, short to) {
        Held([&] {
            gField.load()->DataSet(text);
            gField.load()->SetMark(from, to);
        });
    }
    static std::string FieldText() {
        std::string text;
        Held([&] {
            const char* t = gField.load()->GetText();
            text = t ? t : "";
        });
        return text;
    }

    std::unique_ptr<Quandrel> app;
};

// The Unicode copy puts the marked text on the desktop clipboard, and a
// desktop text pasted arrives in the field; the field's copy holds no math,
// so the three MathML kinds fall back to the same text.
TEST_F(DesktopExchange, SelectionsLeaveAndDesktopTextArrives) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        void (Quandrel::*copy)();
        const char* name;
    } copies[] = {
        {&Quandrel::onUnicodeToClip, "Unicode"},
        {&Quandrel::onMathMLToClipContent, "content"},
        {&Quandrel::onMathMLToClipPresentation, "presentation"},
        {&Quandrel::onMathMLToClipCombined, "combined"},
    };
    for (const auto& c : copies) {
        SCOPED_TRACE(c.name);
        clipboard->setText("old");
        SetField("12+34", 3, 5);
        ((*app).*c.copy)();
        EXPECT_EQ(clipboard->text(), "34");
    }
    // Nothing marked: nothing copied.
    clipboard->setText("old");
    SetField("12+34", 0, 0);
    app->onUnicodeToClip();
    EXPECT_EQ(clipboard->text(), "old");

    clipboard->setText("7*8");
    SetField("", 0, 0);
    app->onEditPasteWindowsText();
    EXPECT_EQ(FieldText(), "7*8");
    // The calculator's own clipboard is back as it was: its paste is not the
    // desktop text.
    Held([&] {
        QDString own;
        KitThing::Presentation()->GetClipboardText(own);
        EXPECT_STRNE(own.Text(), "7*8");
    });
}

// A desktop picture is offered for pasting only while its one-bit pixels
// fit in main memory; a larger one is neither offered nor converted, and
// the target is left as it was.
TEST(DesktopPictures, PicturesPastMainMemoryAreNotPasted) {
    hosttest::App();
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        int width, height;
        bool offered;
    };
    const Case cases[] = {
        {61, 17, true},
        {8192, 512, true},   // exactly the limit
        {8192, 513, false},  // one row past it
        {8185, 513, false},  // the row's last byte counts whole
        {65535, 9, true},    // as wide as a picture record holds
        {65535, 65, false},
        {1, 65536, false},   // taller than a picture record holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        QImage image(c.width, c.height, QImage::Format_Mono);
        image.fill(1);
        image.setPixel(0, 0, 0);
        clipboard->setImage(image);
        QDWinClipboard desktop;
        EXPECT_EQ(desktop.FormatIsAvailable(QDClipboard::FormatBitmap), c.offered);
        QDBitmap pasted;
        desktop.AsFormat(&pasted, QDClipboard::FormatBitmap);
        EXPECT_EQ(pasted.HasPixels(), c.offered);
        if (c.offered) {
            EXPECT_EQ(pasted.bitmap->width, c.width);
            EXPECT_EQ(pasted.bitmap->height, c.height);
        }
    }
    EXPECT_FALSE(PastedPictureFits(0, 5));
    EXPECT_FALSE(PastedPictureFits(65535, 65535));
    clipboard->clear();
}

// A screen capture is the virtual screen scaled by the zoom, framed by one
// black and one white pixel on each side.
TEST_F(DesktopExchange, CapturesAreScaledAndFramed) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        double zoom;
        QSize size;
    } cases[] = {{1.0, QSize(324, 532)}, {1.5, QSize(484, 796)}, {2.0, QSize(644, 1060)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        clipboard->clear();
        TheCalculatorPort().SetCaptureScale(c.zoom);
        app->onCaptureScreen();
        const QImage picture = clipboard->image();
        ASSERT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x000000u);
        EXPECT_EQ(picture.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(picture.pixel(c.size.width() - 1, c.size.height() - 1) & 0xFFFFFF, 0x000000u);
    }
    TheCalculatorPort().SetCaptureScale(1.0);
    clipboard->clear();
    app->onCapturePanel();
    EXPECT_FALSE(clipboard->image().isNull());
}

// The user catalogue arrives in pages of seven, in catalogue order, with
// each letter pointing at its first name or inheriting the letter before.
TEST_F(DesktopExchange, TheUserCatalogueListsEveryFunctionWithItsLetters) {
    const char* names[] = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8"};
    Held([&] {
        for (const char* n : names)
            ASSERT_EQ(BMCSCreateVariable("main", n, 72, 12, nullptr), 0) << n;
    });
    const QVariantList result = app->getUserCatalogList(4);
    ASSERT_EQ(result.size(), 2);
    QStringList expected;
    for (const char* n : names)
        expected << QString(n) + "(";
    EXPECT_EQ(result[0].toStringList(), expected);
    const QVariantMap index = result[1].toMap();
    EXPECT_EQ(index.size(), 27);
    const struct {
        const char* letter;
        int position;
    } letters[] = {{"A", 0}, {"B", 7}, {"G", 7}, {"H", 7}, {"Z", 7}, {"*", 7}};
    for (const auto& l : letters)
        EXPECT_EQ(index.value(l.letter).toInt(), l.position) << l.letter;
    // Every category answers its two lists.
    for (int type = 0; type < 4; ++type) {
        const QVariantList all = app->getUserCatalogList(type);
        ASSERT_EQ(all.size(), 2);
        EXPECT_FALSE(all[0].toStringList().isEmpty()) << type;
        EXPECT_EQ(all[1].toMap().size(), 27) << type;
    }
}

// The list of applications offers every built-in one, and in the landscape
// window only those that run sideways; the missing add-ins are not offered.
TEST_F(DesktopExchange, TheApplicationListFollowsTheWindowMode) {
    QVariantList all, sideways;
    for (int i = 0; i < 20; ++i) {
        all << (i <= 17);
        sideways << (i == 0 || i == 1 || i == 5 || i == 10);
    }
    EXPECT_EQ(app->onLoadApplicationsList(), all);
    EXPECT_EQ(app->onLoadApplicationsList(false), all);
    EXPECT_EQ(app->onLoadApplicationsList(true), sideways);
}

// Dragging out of the screen exports the marked text: a matrix as a table.
// The calculator-side drag is over either way.
TEST_F(DesktopExchange, DraggedTextLeavesAsExportableText) {
    QStringList dragged;
    view()->SetDragRunner([&](QMimeData* data) {
        dragged << data->text();
        delete data;
    });
    SetField("[[1,2],[3,4]]", 0, 13);
    view()->DoDragMovement();
    SetField("1.5\xEE\x03" "5", 0, 6);
    view()->DoDragMovement();
    SetField("12", 0, 0);
    view()->DoDragMovement();
    EXPECT_EQ(dragged, (QStringList{"1\t2\n3\t4", "1.5E5"})) << qPrintable(dragged.join("|"));
    EXPECT_FALSE(view()->IsDraggingText());
    EXPECT_TRUE(app->isDraggableText());
}

// Desktop text dragged over the screen arrives as a press near the
// bottom-right corner, a wait-for-drop at the entry point and releases where
// it is dropped; a drop without the press does nothing.
TEST_F(DesktopExchange, DroppedTextArrivesAsThePointerSequence) {
    Held([&] { KitThing::Presentation()->inputThing = gFrame.load(); });
    app->onDropTextEnter("", QPoint(10, 200));
    EXPECT_TRUE(gFrame.load()->Recorded().empty());

    app->onDropTextEnter("5", QPoint(100, 200));
    EXPECT_TRUE(view()->IsDropTargetActive());
    app->onDropTextOver(QPoint(120, 220));
    app->onDropTextOver(QPoint(400, 220));  // off the screen: ignored
    app->onDropText(QPoint(130, 230));
    ASSERT_TRUE(WaitWithEvents([&] {
        int ups = 0;
        for (const auto& s : gFrame.load()->Recorded())
            ups += s.type == MsgPointerUp;
        // One release dispatched at once, one posted through the queue.
        return ups == 2;
    }));
    EXPECT_FALSE(view()->IsDropTargetActive());
    const auto seen = gFrame.load()->Recorded();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, MsgPointerDown);
    EXPECT_EQ(seen[0].x, 320 - 26);
    EXPECT_EQ(seen[0].y, 528 - 6);
    bool waited = false;
    for (const auto& s : seen)
        if (s.type == RecordingFrame::kWaitForDrop) {
            waited = true;
            EXPECT_EQ(s.x, 100);
            EXPECT_EQ(s.y, 200);
        }
    EXPECT_TRUE(waited);
    EXPECT_EQ(seen.back().type, MsgPointerUp);
    EXPECT_EQ(seen.back().x, 130);
    EXPECT_EQ(seen.back().y, 230);
    Held([&] { EXPECT_EQ(KitThing::Presentation()->penDown, 0); });

    // No press went before: the drop is ignored.
    const size_t before = gFrame.load()->Recorded().size();
    app->onDropText(QPoint(50, 60));
    Held([&] {});
    EXPECT_EQ(gFrame.load()->Recorded().size(), before);
}

// A drop that comes while the calculator still works on the move before it
// waits for it and then lands where it was dropped.
TEST_F(DesktopExchange, ADropWhileTheCalculatorWorksWaitsForIt) {
    Held([&] { KitThing::Presentation()->inputThing = gFrame.load(); });
    auto ups = [] {
        std::vector<RecordingFrame::Seen> found;
        for (const auto& s : gFrame.load()->Recorded())
            if (s.type == MsgPointerUp) found.push_back(s);
        return found;
    };
    app->onDropTextEnter("5", QPoint(100, 200));
    RecordingFrame::holdMoves = true;
    app->onDropTextOver(QPoint(120, 220));
    ASSERT_TRUE(WaitWithEvents([] { return RecordingFrame::inMove.load(); }));
    app->onDropText(QPoint(130, 230));
    EXPECT_TRUE(ups().empty());
    RecordingFrame::holdMoves = false;
    ASSERT_TRUE(WaitWithEvents([&] { return ups().size() == 2; }));
    EXPECT_EQ(ups().back().x, 130);
    EXPECT_EQ(ups().back().y, 230);
    EXPECT_FALSE(view()->IsDropTargetActive());
    Held([&] { EXPECT_EQ(KitThing::Presentation()->penDown, 0); });
}

// An application frame: its drop handler holds the dropped text.
std::atomic<QDMainFrame*> gMainFrame{nullptr};

void mainFrameStart(KitPresentationManager* pm) {
    auto* frame = new QDMainFrame(pm->clientRect, 0);
    pm->Add(frame, 1);
    if (KitScreen* screen = KitThing::Screen())
        screen->EndDraw();
    gMainFrame = frame;
    ++gRuns;
}

class DesktopExchangeWithFrame : public DesktopExchange {
protected:
    KitAppStartFunction StartFunction() override { return mainFrameStart; }
};

// The text of a desktop drag waits in the frame's drop handler from the
// moment it enters the screen until it is dropped.
TEST_F(DesktopExchangeWithFrame, TheFrameHoldsTheDraggedTextUntilTheDrop) {
    auto handler = [] {
        const KitWindowsDropHandler* h = gMainFrame.load()->DropTarget();
        return h && h->parent == gMainFrame.load() ? std::string(h->Text() ? h->Text() : "") : std::string("<none>");
    };
    std::string held;
    Held([&] { held = handler(); });
    EXPECT_EQ(held, "<none>");
    app->onDropTextEnter("1+2", QPoint(100, 200));
    Held([&] { held = handler(); });
    EXPECT_EQ(held, "1+2");
    app->onDropText(QPoint(100, 200));
    Held([&] { held = handler(); });
    EXPECT_EQ(held, "<none>");
    gMainFrame = nullptr;
}

// The catalogue is read only while the calculator is held still; while it
// computes the lists come back empty.
TEST(CatalogueWhileBusy, NothingIsReadWhileTheCalculatorWorks) {
    host_test::resetShellState();
    host_test::FakeCalculatorPort port;
    port.idle = false;
    InstallCalculatorPort(&port);
    {
        Quandrel app;
        const QVariantList result = app.getUserCatalogList(0);
        ASSERT_EQ(result.size(), 2);
        EXPECT_TRUE(result[0].toStringList().isEmpty());
        EXPECT_EQ(result[1].toMap().value("Z").toInt(), 0);
        EXPECT_TRUE(app.getUserCatalogList(5)[0].toStringList().isEmpty());
    }
    InstallCalculatorPort(nullptr);
}

} // namespace desktop_exchange_test
