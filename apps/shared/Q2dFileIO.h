// Storing and recalling native picture files on the storage drive. A store
// builds the whole file first and replaces an existing file only when the
// new one is complete, so a failed store keeps the old picture and leaves
// no stale bytes; a recall reads the file whole (within a size limit) and
// decodes it within its bounds.
#pragma once

#include "apps/shared/DriveFiles.h"
#include "apps/shared/Q2dFormat.h"
#include "core/storage/StorageString.h"

struct KitBitmap;

// The capture geometry: the screen rectangle read, the picture rectangle
// whose size is the picture's, and where in the picture the copied rows
// start (x in bytes, y in rows).
struct Q2dRect {
    KitRect screen;
    KitRect picture;
    KitPoint offset;
};

class Q2dFileIO {
public:
    // The largest file a recall reads.
    static constexpr int kMaxFileSize = 16 * 1024 * 1024;

    // Captures the screen rectangle into a picture of the picture
    // rectangle's size (rows copied from offset), with the view window when
    // given. 0, -7 (a write failed), -6 (compression out of memory) or the
    // drive error converted to an error number.
    int StorePictureFile(const StorageChar* path, const KitRect& screen, const KitRect& picture,
                         const KitPoint& offset, int appByte, const viewwindowdata* viewWindow);
    // The same capture from its geometry record.
    int StorePictureFileMain(const StorageChar* path, const Q2dRect& rect, int appByte,
                             const viewwindowdata* viewWindow);
    // 0, 146, 32 or 95 (see Q2dFormat.h); scale 0 counts as 1.
    int RecallPictureFile(const StorageChar* path, int scale, const KitRect& window, int fade, KitBitmap* bitmap,
                          viewwindowdata* viewWindow, int index = -1);
    int GetPictureNum(const StorageChar* path, int& dataLength, int& settingsLength);
    // The picture-plot application's file from its blocks (see
    // BuildPicturePlotFile), stored as a capture is: 0, -7 or a drive error
    // converted to an error number.
    int StorePictureFile(const StorageChar* path, const Q2dPlotBlocks& blocks, const viewwindowdata& viewWindow);
    // Its blocks read back: 146 when the file cannot be read, else as
    // RecallPictureFileDataFromImage.
    int RecallPictureFileData(const StorageChar* path, Q2dPlotBlocks& blocks, int index);
};


// The next screen-capture file: "\\fls0\Capture\CaptNN.q2d" (the folder is
// made when missing), NN one above the highest existing number, 01 when
// there is none. -1, after a warning window, when "Capt99.q2d" exists; the
// drive's error when the folder cannot be made; else 0.
int MakeCaptureFilePath(StorageChar* path);
