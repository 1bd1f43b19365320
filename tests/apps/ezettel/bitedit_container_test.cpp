// The bitmap editor's strip: a picture pasted alone into the worksheet
// becomes a strip whose editor opens beside it showing the picture, and the
// picture stays in the strip's own variable when the strip closes.
#include <gtest/gtest.h>

#include <memory>

#include "EZettelWindowFixture.h"
#include "apps/addins/bitmapedit/BitmapDrawing.h"
#include "apps/addins/bitmapedit/BitmapEditorModule.h"
#include "apps/addins/bitmapedit/BitmapEditorModes.h"
#include "apps/addins/bitmapedit/BitmapEditorWindow.h"
#include "apps/ezettel/BitEditContainer.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/QDMCSReference.h"
#include "core/storage/MCSStore.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/widgets/QDBitmapClipboard.h"

namespace bitedit_container_tests {

class BitmapStrip : public ezwin::EZettelWindowTest {
protected:
    static constexpr int kW = 40, kH = 30;
    // A black frame round a white field with a black 10 x 10 block in it.
    static QDBitmap Picture() {
        QDBitmap p(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool frameInk = x < 3 || y < 3 || x >= kW - 3 || y >= kH - 3;
                const bool block = x >= 15 && x < 25 && y >= 10 && y < 20;
                bitmapedit::SetBit(p, x, y, frameInk || block);
            }
        return p;
    }
    static bool Ink(const QDBitmap& p, int x, int y) { return bitmapedit::GetBit(p, x, y); }

    BitmapEditorModule* Editor() const {
        return dynamic_cast<BitmapEditorModule*>(frame->GetModuleOfType(BitEditContainer::kModuleType));
    }
    EZettelContainer* StripRow() const {
        for (KitThing* r : Rows())
            if (auto* strip = dynamic_cast<EZettelContainer*>(r)) return strip;
        return nullptr;
    }
    void Tap(EZettelContainer* strip) {
        Post(KitMessage(EZettelContainer::MsgOpen, strip, strip, EZettelContainer::ModuleButtonId));
    }
    // The LCD pixel under picture point (x, y) as the editor shows it.
    bool LcdInk(BitmapEditorModule* editor, int x, int y) {
        const KitRect& area = editor->editor->clientRect;
        return kit->At(area.left + x, area.top + y) == 0x0000;
    }
};

// Edit > Paste of a picture alone inserts a bitmap strip in the worksheet,
// opens the bitmap editor beside it and pastes the picture into it: the LCD
// shows the picture's ink and its white field. Closing the strip keeps the
// picture in the strip's variable, and opening it again, also after a quit
// and a new start, shows it again.
TEST_F(BitmapStrip, APictureAlonePastesAsAStripWhoseEditorShowsIt) {
    QDBitmap picture = Picture();
    frame->SetClipboard(new QDBitmapClipboard(picture));
    Command(EZettelModuleWindow::MsgPasteCommand);

    EZettelContainer* strip = StripRow();
    ASSERT_NE(strip, nullptr) << Kinds();
    EXPECT_EQ(strip->ModuleType(), BitEditContainer::kModuleType);
    EXPECT_EQ(window->OpenStrip(), strip);
    BitmapEditorModule* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->embedded);
    EXPECT_EQ(editor->editor->GetDrawModeId(), bmid::Select) << "the picture floats, ready to be placed";

    struct Point {
        int x, y;
        bool ink;
    };
    const Point points[] = {{1, 1, true}, {kW - 2, kH / 2, true}, {20, 15, true}, {8, 8, false}, {30, 22, false}};
    for (const Point& p : points) EXPECT_EQ(LcdInk(editor, p.x, p.y), p.ink) << p.x << "," << p.y;

    // Closing stores the placed picture under the strip's own name.
    auto* data = dynamic_cast<MCSDataDocument*>(strip->Document());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->Reference(), nullptr);
    const std::string item = data->Reference()->ItemName().Text();
    ASSERT_FALSE(item.empty());
    Tap(strip);
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Editor(), nullptr);
    QDBitmap stored;
    ASSERT_TRUE(stored.MCSRead(item.c_str(), QDMCSReference::kFolder));
    for (const Point& p : points) EXPECT_EQ(Ink(stored, p.x, p.y), p.ink) << p.x << "," << p.y;

    Tap(strip);
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->variableName.Text(), item);
    for (const Point& p : points) EXPECT_EQ(LcdInk(editor, p.x, p.y), p.ink) << p.x << "," << p.y;

    // The worksheet saved at quit reads the strip back as a bitmap strip
    // with its picture.
    Tap(strip);
    Restart();
    strip = StripRow();
    ASSERT_NE(strip, nullptr) << Kinds();
    EXPECT_EQ(strip->ModuleType(), BitEditContainer::kModuleType);
    Tap(strip);
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    for (const Point& p : points) EXPECT_EQ(LcdInk(editor, p.x, p.y), p.ink) << p.x << "," << p.y;
}

// A clipboard that offers a picture beside text or math is not a picture
// alone: its math goes into the current row and no strip is made.
TEST_F(BitmapStrip, MathThatAlsoOffersAPictureGoesIntoTheRow) {
    auto* clip = new QDMathInputClipboard(CLinearMathObject(new StringMathObject(QDString("y"))));
    ASSERT_TRUE(clip->FormatIsAvailable(QDClipboard::FormatBitmap));
    frame->SetClipboard(clip);
    Command(EZettelModuleWindow::MsgPasteCommand);
    EXPECT_EQ(StripRow(), nullptr) << Kinds();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(FocusedRow()), "y");
}

// The factory makes the strip of a stored code 232 (it was kept as an
// unknown strip before), its data a picture variable of its own.
TEST_F(BitmapStrip, TheFactoryMakesTheStripOnAPictureReference) {
    std::unique_ptr<EZettelContainer> strip(EZettelContainer::Factory(232));
    ASSERT_NE(dynamic_cast<BitEditContainer*>(strip.get()), nullptr);
    EXPECT_EQ(strip->StoredModuleType(), 232);
    EXPECT_TRUE(strip->IsMCSDoc());
    auto* data = dynamic_cast<MCSDataDocument*>(strip->GetDocument());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->Reference(), nullptr);
    EXPECT_EQ(data->Reference()->DataType(), MCS_TYPE_PICTURE);
}

} // namespace bitedit_container_tests
