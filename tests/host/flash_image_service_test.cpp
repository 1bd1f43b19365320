/*
 * Closing a written file in the active flash image has to save the image to its callback's host
 * path, and a save that cannot be written has to be reported as failed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/storage/cFile.h"
#include "host/FlashImageService.h"

namespace flash_image_service_tests {

TEST(FlashImageService, ClosingAWrittenFileSavesTheWholeState) {
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/flash_service_testXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/AutoSave.vqd";
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    auto* callback = new FlashImageSaveCallback(path.c_str());
    image.SetOnSaveCallback(callback);

    ASSERT_EQ(cFile_CreateEntry("main.ZET\\a.EZE", 1), 0);
    const cFileHandle h = cFile_Open("main.ZET\\a.EZE", 2);
    cFile_Write(h, "x", 1);
    // The write alone must leave no host file; the close does the saving.
    EXPECT_FALSE(std::filesystem::exists(path));
    cFile_Close(h);
    EXPECT_TRUE(callback->LastSaveSucceeded());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(image.IsModified());

    // Nothing creates the folder "missing", so this save has nowhere to write.
    callback->SetPath((std::string(dir) + "/missing/x.vqd").c_str());
    callback->OnSave();
    EXPECT_FALSE(callback->LastSaveSucceeded());

    image.SetOnSaveCallback(nullptr);
    image.DestroyImage();
    std::filesystem::remove_all(dir);
}

} // namespace flash_image_service_tests
