#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BitmapEditTestSupport.h"
#include "apps/addins/bitmapedit/BitEditOptions.h"
#include "apps/addins/bitmapedit/BitmapEditorModule.h"
#include "core/KitBitmap.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace editor_module_tests {

using bmtest::Black;
using bmtest::CountBlack;

unsigned short gConfirm = 1002;
unsigned short confirm() { return gConfirm; }

std::vector<std::string>& shown() {
    static std::vector<std::string> s;
    return s;
}

// Main memory, the toolkit and a main frame holding the editor as its only
// window; the confirmation answers gConfirm and error boxes are recorded.
struct ModuleKit : kittest::Toolkit {
    explicit ModuleKit(bool standalone = true, const char* folder = nullptr, const char* name = nullptr,
                       bool open = true) {
        EXPECT_EQ(BMCSInitial(), 0);
        Qd_SetLangNo(1);
        savedConfirm = BitmapEditorModule::Confirm();
        BitmapEditorModule::Confirm() = confirm;
        gConfirm = 1002;
        shown().clear();
        savedPresenter = SetErrorWindowPresenter([](const char*, const char* text, bool) {
            shown().push_back(text ? text : "");
            return 1002;
        });
        if (open)
            Open(standalone, folder, name);
    }
    void Open(bool standalone, const char* folder = nullptr, const char* name = nullptr) {
        frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        module = folder ? new BitmapEditorModule(QDMainFrame::FullAppRectangle(), frame, folder, name, standalone)
                        : new BitmapEditorModule(QDMainFrame::FullAppRectangle(), frame, standalone);
        frame->SetTopWindow(module, true);
        frame->SetBaseWindow(module);
        pm->Add(frame, 0);
        screen->EndDraw();
        Drain();
    }
    void Close() {
        if (!frame)
            return;
        pm->Remove(frame, 0);
        delete frame;
        frame = nullptr;
        module = nullptr;
    }
    ~ModuleKit() {
        Close();
        BitmapEditorModule::Confirm() = savedConfirm;
        SetErrorWindowPresenter(savedPresenter);
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }
    unsigned short Command(unsigned short id, unsigned short data = 0, unsigned short n = 8) {
        KitMessage m(SignalType(id, n), module, nullptr, data ? data : id);
        return module->Message(m);
    }
    BitmapEditorWindow* editor() { return module->editor; }

    QDMainFrame* frame = nullptr;
    BitmapEditorModule* module = nullptr;
    BitmapEditorModule::ConfirmFn savedConfirm = nullptr;
    ErrorWindowPresenter savedPresenter = nullptr;
};

// A stored picture of the given size with one black pixel at (1, 1), as
// the editor writes it; the size comes from the header, so any numbers can
// be stored.
void storePicture(const char* folder, const char* name, int width, int height) {
    QDBitmap b(static_cast<short>(std::min(width, 64)), static_cast<short>(std::min(height, 64)));
    bitmapedit::SetBit(b, 1, 1, true);
    if (b.bitmap) {
        b.bitmap->width = static_cast<unsigned short>(width);
        b.bitmap->height = static_cast<unsigned short>(height);
    }
    QDWriteMCSFile file(name, folder, MCS_TYPE_PICTURE);
    // Only the header is true to the size: the pixels stored are those of
    // the small bitmap, which a refused size never reaches.
    KitBitmap header = *b.bitmap;
    header.data = b.bitmap->data;
    const bool honest = width <= 64 && height <= 64;
    if (!honest) {
        std::vector<unsigned char> zeros(static_cast<size_t>((width + 7) / 8) * height);
        header.data = zeros.data();
        file.WriteBitmap(&header, COMPRESSION_LZ);
        file.Realize();
        file.WriteBitmap(&header, COMPRESSION_LZ);
    } else {
        b.WriteData(file, COMPRESSION_LZ);
        file.Realize();
        b.WriteData(file, COMPRESSION_LZ);
    }
    ASSERT_TRUE(file.IsNotError());
    if (b.bitmap) {
        b.bitmap->width = static_cast<unsigned short>(std::min(width, 64));
        b.bitmap->height = static_cast<unsigned short>(std::min(height, 64));
    }
}

// Standalone without "BMSave": a blank picture as large as the client area;
// the status shows the untitled text and the size. Embedded shows no name.
TEST(BitmapEditorModule, StartAndStatusText) {
    {
        ModuleKit kit;
        BitmapEditorModule* m = kit.module;
        EXPECT_EQ(m->ModuleType(), 232);
        ASSERT_TRUE(m->picture.HasPixels());
        EXPECT_EQ(m->picture.Width(), m->clientRect.Width());
        EXPECT_EQ(m->picture.Height(), m->clientRect.Height());
        EXPECT_EQ(CountBlack(m->picture), 0);
        EXPECT_EQ(kit.editor()->GetDrawModeId(), bmid::Pencil);
        m->picture.NewBitmap(320, 200);
        EXPECT_STREQ(m->StatusText().Text(), "<untitled> 320x200");
        // As a successful Save as PIC1 in main leaves the names.
        m->folderName = QDString("main");
        m->variableName = QDString("PIC1");
        EXPECT_STREQ(m->StatusText().Text(), "main:PIC1 320x200");
    }
    ModuleKit kit(false, "main", "PIC1");
    kit.module->picture.NewBitmap(320, 200);
    EXPECT_STREQ(kit.module->StatusText().Text(), " 320x200");
    EXPECT_EQ(kit.editor()->GetDrawModeId(), bmid::Select);
}

// A stored size outside 1-1000 is refused with "Invalid Dimension" before
// its pixels are read, and a blank picture of the previous size takes its
// place; a good picture opens.
TEST(BitmapEditorModule, StoredPictureSizes) {
    const struct {
        int width, height;
        bool refused;
    } cases[] = {{1200, 50, true}, {50, 1001, true}, {40, 30, false}};
    for (const auto& c : cases) {
        ModuleKit kit(true, nullptr, nullptr, false);
        storePicture("system", "BMSave", c.width, c.height);
        kit.Open(true);
        BitmapEditorModule* m = kit.module;
        if (c.refused) {
            ASSERT_EQ(shown().size(), 1u) << c.width;
            EXPECT_EQ(shown()[0], "Invalid Dimension");
            // The previous size: the blank picture of the screen's size
            // the module starts with.
            EXPECT_EQ(m->picture.Width(), kit.pm->fullRect.Width());
            EXPECT_EQ(CountBlack(m->picture), 0);
        } else {
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(m->picture.Width(), c.width);
            EXPECT_EQ(m->picture.Height(), c.height);
            EXPECT_TRUE(Black(m->picture, 1, 1));
        }
    }
}

// A picture stored in colour (as the 3D graph stores its drawing) opens as
// its ink: every pixel that is not white is black, and the editor's
// picture is one bit a pixel.
TEST(BitmapEditorModule, ColourPictureOpensAsItsInk) {
    ModuleKit kit(true, nullptr, nullptr, false);
    std::vector<uint16_t> colours(static_cast<size_t>(12) * 3, 0xFFFF);
    colours[1] = 0x633F;
    colours[12 + 10] = 0x0000;
    colours[24 + 5] = 0xF986;
    KitBitmap deep;
    deep.bitsPerPixel = 16;
    deep.width = 12;
    deep.height = 3;
    deep.colorWord = 0x00FF;
    deep.data = colours.data();
    {
        QDWriteMCSFile file("BMSave", "system", MCS_TYPE_PICTURE);
        file.WriteBitmap(&deep, COMPRESSION_LZ);
        file.Realize();
        file.WriteBitmap(&deep, COMPRESSION_LZ);
        ASSERT_TRUE(file.IsNotError());
    }
    kit.Open(true);
    BitmapEditorModule* m = kit.module;
    EXPECT_TRUE(shown().empty());
    ASSERT_TRUE(m->picture.HasPixels());
    EXPECT_EQ(m->picture.bitmap->bitsPerPixel, 1);
    EXPECT_EQ(m->picture.Width(), 12);
    EXPECT_EQ(CountBlack(m->picture), 3);
    EXPECT_TRUE(Black(m->picture, 1, 0));
    EXPECT_TRUE(Black(m->picture, 10, 1));
    EXPECT_TRUE(Black(m->picture, 5, 2));
}

// Closing writes the picture back as type 77 and the options record; the
// next start opens both.
TEST(BitmapEditorModule, CloseStoresPictureAndOptions) {
    ModuleKit kit;
    kit.module->picture.NewBitmap(30, 20);
    bitmapedit::SetBit(kit.module->picture, 3, 4, true);
    kit.Command(2303, 2303, 10);
    EXPECT_EQ(kit.editor()->rop, 4);
    KitMessage close(MsgClose, kit.module);
    kit.module->Message(close);
    kit.Drain();
    kit.Close();
    unsigned char type = 0;
    ASSERT_EQ(BMCSSearchVariable("system", "BMSave", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, MCS_TYPE_PICTURE);
    ASSERT_EQ(BMCSSearchVariable("system", "BMPOpt", &type, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(type, MCS_TYPE_MEM);
    kit.Open(true);
    EXPECT_EQ(kit.module->picture.Width(), 30);
    EXPECT_TRUE(Black(kit.module->picture, 3, 4));
    EXPECT_EQ(kit.module->options->drawOpaque, 0);
    EXPECT_EQ(kit.editor()->rop, 4);
}

// The host's import names the picture: a locked one is never overwritten
// and keeps its lock; an unlocked one takes the edits.
TEST(BitmapEditorModule, ImportedPictureLock) {
    for (bool locked : {true, false}) {
        ModuleKit kit(true, nullptr, nullptr, false);
        storePicture("main", "IMP", 10, 10);
        if (locked)
            BMCSVariableLockOn("main", "IMP");
        KitAppSetInitPath("main", "IMP");
        kit.Open(true);
        EXPECT_EQ(KitAppGetImportFile() ? std::string(KitAppGetImportFile()) : "", "");
        ASSERT_EQ(kit.module->picture.Width(), 10);
        // The import names the module's picture, which it saves in its own
        // place when standalone; embedded it is the variable itself.
        kit.Close();
        KitAppSetInitPath("main", "IMP");
        kit.Open(false, "main", "IMP");
        bitmapedit::SetBit(kit.module->picture, 5, 5, true);
        kit.Close();
        unsigned char attr = 0;
        ASSERT_EQ(BMCSGetVariableAttribute("main", "IMP", &attr), 0);
        EXPECT_EQ((attr & MCS_ATTR_LOCKED) != 0, locked);
        QDBitmap back;
        ASSERT_TRUE(back.MCSRead("IMP", "main"));
        EXPECT_EQ(Black(back, 5, 5), !locked) << locked;
        EXPECT_TRUE(Black(back, 1, 1));
    }
}

// Copy without a floating selection takes the whole picture and leaves it
// floating in the select tool; Paste floats the piece at the visible
// top-left.
TEST(BitmapEditorModule, CopyAndPaste) {
    ModuleKit kit;
    kit.module->picture.NewBitmap(40, 30);
    kit.editor()->UpdateSize();
    bitmapedit::SetBit(kit.module->picture, 2, 3, true);
    kit.Command(1027);
    EXPECT_EQ(kit.editor()->GetDrawModeId(), bmid::Select);
    QDBitmapSelection* s = kit.editor()->GetSelection();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Width(), 40);
    ASSERT_NE(kit.frame->GetClipboard(), nullptr);
    EXPECT_TRUE(kit.frame->GetClipboard()->FormatIsAvailable(11));
    kit.editor()->SetDrawModeFromId(bmid::Pencil);
    kit.Command(1028);
    EXPECT_EQ(kit.editor()->GetDrawModeId(), bmid::Select);
    s = kit.editor()->GetSelection();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->HasPixels());
    EXPECT_EQ(s->rect, KitRect(0, 0, 39, 29));
    EXPECT_TRUE(Black(*s, 2, 3));
}

// The short pattern list of the polygon, ellipse and circle tools has no
// pattern 5: switching to the circle sets pattern 0, and back keeps it.
TEST(BitmapEditorModule, PatternFollowsTheTool) {
    ModuleKit kit;
    kit.Command(2251, bmid::Rect);
    kit.Command(2274, 2280);
    EXPECT_EQ(kit.editor()->GetDrawPatternId(), 2280);
    kit.Command(2251, bmid::Circle);
    EXPECT_EQ(kit.editor()->GetDrawPatternId(), 2275);
    kit.Command(2251, bmid::Rect);
    EXPECT_EQ(kit.editor()->GetDrawPatternId(), 2275);
    // Zoom through the view list, width and colour through their buttons.
    kit.Command(2265, 2299);
    EXPECT_EQ(kit.editor()->zoomFactor, 2);
    kit.Command(2266, 2269);
    EXPECT_EQ(kit.editor()->penWidth, 3);
    kit.Command(2271, 2272);
    EXPECT_EQ(kit.editor()->GetDrawColorId(), 2272);
}

// A pencil stroke is one undo step: undo through the frame takes it back,
// a second undo brings it again. Message 47 pushes Backspace.
TEST(BitmapEditorModule, UndoThroughTheFrame) {
    ModuleKit kit;
    kit.module->picture.NewBitmap(40, 30);
    kit.editor()->UpdateSize();
    SCEvent down;
    down.type = SCEvent::PenDown;
    down.point = QDPoint(5, 5);
    kit.editor()->ProcessEvent(down);
    SCEvent up = down;
    up.type = SCEvent::PenUp;
    kit.editor()->ProcessEvent(up);
    ASSERT_TRUE(Black(kit.module->picture, 5, 5));
    ASSERT_NE(kit.frame->UndoThing(), nullptr);
    kit.frame->UndoThing()->Undo();
    EXPECT_FALSE(Black(kit.module->picture, 5, 5));
    kit.frame->UndoThing()->Undo();
    EXPECT_TRUE(Black(kit.module->picture, 5, 5));
    kit.Drain();
    KitMessage m47(47, kit.module);
    kit.module->Message(m47);
    bool backspace = false;
    for (const KitMessage& m : kit.Drain())
        backspace |= m.type == MsgKeyDown;
    EXPECT_TRUE(backspace);
}

bool askedSize(int, int& width, int& height) {
    width = 64;
    height = 48;
    return true;
}

// New asks for a size and starts a blank untitled picture with the pencil;
// declining the confirmation changes nothing. Resize keeps the top-left.
TEST(BitmapEditorModule, NewAndResize) {
    ModuleKit kit;
    auto saved = BitmapEditorModule::AskSize();
    BitmapEditorModule::AskSize() = askedSize;
    kit.module->folderName = QDString("main");
    kit.module->variableName = QDString("PIC1");
    bitmapedit::SetBit(kit.module->picture, 2, 2, true);
    gConfirm = 1003;
    kit.Command(2287);
    EXPECT_TRUE(Black(kit.module->picture, 2, 2));
    kit.Command(2292);
    EXPECT_EQ(kit.module->picture.Width(), 64);
    EXPECT_TRUE(Black(kit.module->picture, 2, 2));
    gConfirm = 1002;
    kit.editor()->SetDrawModeFromId(bmid::Select);
    kit.Command(2287);
    EXPECT_EQ(kit.module->picture.Width(), 64);
    EXPECT_EQ(kit.module->picture.Height(), 48);
    EXPECT_EQ(CountBlack(kit.module->picture), 0);
    EXPECT_EQ(kit.editor()->GetDrawModeId(), bmid::Pencil);
    EXPECT_STREQ(kit.module->StatusText().Text(), "<untitled> 64x48");
    BitmapEditorModule::AskSize() = saved;
}

// Clear All asks first: declined, the picture stays.
TEST(BitmapEditorModule, ClearAllAsks) {
    ModuleKit kit;
    bitmapedit::SetBit(kit.module->picture, 2, 2, true);
    gConfirm = 1003;
    kit.Command(1031);
    EXPECT_TRUE(Black(kit.module->picture, 2, 2));
    gConfirm = 1002;
    kit.Command(1031);
    EXPECT_FALSE(Black(kit.module->picture, 2, 2));
}

// ---------------------------------------------------------------- options

std::vector<unsigned char> optionsRecord(int version, bool header = true) {
    QDWriteMCSFile sizing(static_cast<unsigned char>(MCS_TYPE_MEM));
    (void)sizing;
    std::vector<unsigned char> out;
    auto put = [&](std::initializer_list<int> bytes) {
        for (int b : bytes)
            out.push_back(static_cast<unsigned char>(b));
    };
    if (header) {
        // Field sizes 12 and 8, version 1.0, the names, the type bytes.
        put({12, 8, 1, 0});
        const char app[12] = "BitEdit";
        const char kind[8] = "Options";
        out.insert(out.end(), app, app + 12);
        out.insert(out.end(), kind, kind + 8);
        put({1, 0});
    } else {
        put({12, 8, 1, 0});
        const char app[12] = "Other";
        const char kind[8] = "Options";
        out.insert(out.end(), app, app + 12);
        out.insert(out.end(), kind, kind + 8);
        put({1, 0});
    }
    put({version >> 8, version & 0xFF, 1, 0});
    if (version >= 2)
        put({1});
    if (version >= 3)
        put({0, 7, 0, 9, 0, 0, 0, 4, 'm', 'a', 'i', 'n', 0, 0, 0, 4, 'P', 'I', 'C', '1'});
    while (out.size() % 4)
        out.push_back(0);
    return out;
}

// Versions 1-3 read what they hold; 4 and a foreign header give the
// defaults; a string longer than the record is refused.
TEST(BitEditOptions, RecordVersions) {
    const struct {
        int version;
        bool header;
        unsigned char floating, opaque, third;
        short x;
        const char* name;
    } cases[] = {
        {1, true, 1, 0, 0, 0, ""},       {2, true, 1, 0, 1, 0, ""},     {3, true, 1, 0, 1, 7, "PIC1"},
        {4, true, 0, 1, 0, 0, ""},       {3, false, 0, 1, 0, 0, ""},
    };
    for (const auto& c : cases) {
        ModuleKit kit(true, nullptr, nullptr, false);
        std::vector<unsigned char> record = optionsRecord(c.version, c.header);
        ASSERT_EQ(BMCSCreateVariable("system", "BMPOpt", MCS_TYPE_MEM, static_cast<uint32_t>(record.size()),
                                     record.data()),
                  0);
        BitEditOptions o;
        EXPECT_EQ(o.floatingToolbar, c.floating) << c.version << c.header;
        EXPECT_EQ(o.drawOpaque, c.opaque) << c.version << c.header;
        EXPECT_EQ(o.thirdFlag, c.third) << c.version;
        EXPECT_EQ(o.toolbarX, c.x) << c.version;
        EXPECT_STREQ(o.lastName.Text(), c.name) << c.version;
    }
    ModuleKit kit(true, nullptr, nullptr, false);
    std::vector<unsigned char> record = optionsRecord(3);
    // The last name's length says 0x7FFFFFFF.
    record[record.size() - 8] = 0x7F;
    record[record.size() - 7] = 0xFF;
    ASSERT_EQ(BMCSCreateVariable("system", "BMPOpt", MCS_TYPE_MEM, static_cast<uint32_t>(record.size()), record.data()),
              0);
    BitEditOptions o;
    EXPECT_EQ(o.drawOpaque, 1);
    EXPECT_STREQ(o.lastName.Text(), "");
}

TEST(BitEditOptions, SaveAndOpenAgain) {
    ModuleKit kit(true, nullptr, nullptr, false);
    BitEditOptions o;
    o.floatingToolbar = 1;
    o.drawOpaque = 0;
    o.thirdFlag = 1;
    o.toolbarX = 12;
    o.toolbarY = -3;
    o.lastFolder = QDString("main");
    o.lastName = QDString("PIC2");
    ASSERT_TRUE(o.Save());
    BitEditOptions back;
    EXPECT_EQ(back.floatingToolbar, 1);
    EXPECT_EQ(back.drawOpaque, 0);
    EXPECT_EQ(back.thirdFlag, 1);
    EXPECT_EQ(back.toolbarX, 12);
    EXPECT_EQ(back.toolbarY, -3);
    EXPECT_STREQ(back.lastFolder.Text(), "main");
    EXPECT_STREQ(back.lastName.Text(), "PIC2");
}

} // namespace editor_module_tests
