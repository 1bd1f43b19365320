#include <gtest/gtest.h>

#include <memory>

#include "apps/addins/bitmapedit/BitmapEditorModule.h"
#include "apps/addins/bitmapedit/BitmapEditorWindow.h"
#include "apps/ezettel/BitEditContainer.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace bitedit_container_tests {

// The strip's picture is created blank when missing; the editor opens
// embedded on it with the select tool, and the factory keeps the code
// of type 232 as an unknown strip.
TEST(BitEditContainer, OpensTheEditorOnTheStripsPicture) {
    ASSERT_EQ(BMCSInitial(), 0);
    {
        kittest::Toolkit kit;
        auto* frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        BitEditContainer strip(frame, "main", "STRIP1");
        EXPECT_EQ(strip.ModuleType(), 232);
        EXPECT_TRUE(strip.IsMCSDoc());
        // No stored code leads to a bitmap strip: the factory keeps 232 as
        // an unknown strip.
        std::unique_ptr<EZettelContainer> made(EZettelContainer::Factory(232));
        EXPECT_EQ(made->ModuleType(), EZettelContainer::kUnknownModule);
        EXPECT_EQ(made->StoredModuleType(), 232);
        QDModuleWindow* w = strip.CreateModuleWindow(QDMainFrame::FullAppRectangle());
        auto* editor = dynamic_cast<BitmapEditorModule*>(w);
        ASSERT_NE(editor, nullptr);
        unsigned char type = 0;
        ASSERT_EQ(BMCSSearchVariable("main", "STRIP1", &type, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(type, MCS_TYPE_PICTURE);
        EXPECT_TRUE(editor->embedded);
        EXPECT_STREQ(editor->variableName.Text(), "STRIP1");
        EXPECT_EQ(editor->picture.Width(), QDMainFrame::FullAppRectangle().Width());
        EXPECT_EQ(editor->editor->GetDrawModeId(), bmid::Select);
        frame->SetTopWindow(w, true);
        kit.pm->Add(frame, 0);
        kit.screen->EndDraw();
        kit.Drain();
        kit.pm->Remove(frame, 0);
        delete frame;
        QDKeyboardInstance::Destroy();
    }
    BMCSFreeBlock();
}

} // namespace bitedit_container_tests
