// Background pictures of the graph window and picture files of the graph
// area. The background's place on the storage drive is kept in main memory
// ("PICT_FLD" folder, "PICT_FIL" file name, "SLDR_VAR" fade level) so that
// it survives a restart. Folder and name texts come from programs, stored
// variables and whole-state files: every one is checked before it becomes a
// path, and nothing outside the storage folder is reached.
#pragma once

#include "apps/shared/Q2dFormat.h"
#include "core/QDString.h"
#include "core/storage/StorageString.h"
#include "toolkit/kit/KitRect.h"

class GraphBitmapWindow;
class GraphWindow;
struct KitBitmap;

// The size of the two path variables, the terminating zero included.
constexpr int kPictureNameSize = 264;
// The device path field of the graph window, in 16-bit characters.
constexpr int kPicturePathUnits = 530;

// 0 when folder and name make a path inside the storage folder: each under
// 264 bytes, the path at most 255; no "..", no drive prefix or leading
// separator; levels of the folder separated by single backslashes; no
// separator in the name. 146 otherwise.
int CheckPicturePath(const QDString& folder, const QDString& name);
// "\\fls0\" + folder + "\" + name (the folder left out when empty); false
// when the path is refused by CheckPicturePath.
bool PictureDevicePath(const QDString& folder, const QDString& name, StorageChar* out);

// The registered background's folder and name into two buffers of 265
// bytes (cleared first). 32 for a null buffer; 146 when a variable is
// larger than its buffer (nothing is copied then); else 0 or the read error.
int GetBackGroundPath(char* folder, char* name);
// 4 when main memory cannot hold the two path variables of a new picture.
int IsRegistFilepath(const QDString& folder, const QDString& name);
// Whether a file of that name exists on the drive (the mode is not used).
bool IsExistFile_main(const QDString& folder, const QDString& name, int mode);

// The fade level of "SLDR_VAR" (0 when absent or unreadable, the read
// error shown), and its writing (errors shown).
int GetSliderVariable();
void SetSliderVariable(int level);

// The graph window among the frame's shown windows: the active one, else
// the other half; null when neither is one.
GraphWindow* ShownGraphWindow();

// In the resizable window: the view window a picture carried (stored for
// the device's graph) fitted to this screen's graph of full height or not,
// over the picture stretched to the graph area; and that stretch, to
// (W - 9) x (H - 127) pixels.
void FitPictureViewToScreen(viewwindowdata& vw, const KitBitmap& bitmap, bool fullHeight);
void StretchPictureToGraphArea(KitBitmap* bitmap);

// Reads a picture into bitmap and, in the resizable mode, fits the view
// window it carried to the host screen. The view window is left as it was
// given when the file carried none. 32 when no graph window is shown, else
// the reader's result.
int RecallPictureFileEx(const StorageChar* path, const KitRect& rect, int fade, KitBitmap* bitmap,
                        viewwindowdata& vw);

// Makes a picture the shown graph window's background, with its view
// window when useViewWindow. On an unreadable picture the registered one is
// read again; when the graph cannot be drawn in the picture's view window
// the previous background, view window and log flags come back. shown says
// whether the caller is to report an error. name and folder become those
// of the background that is registered afterwards.
int OpenPictureFile2(QDString& name, QDString& folder, int fade, bool useViewWindow, bool& shown, bool noRedraw);

// The name of a picture file: ".q2d" appended unless the name ends with it
// (in any letter case). Every path that stores or recalls a picture by a
// typed name goes through it, so that the file lists of pictures show it.
QDString PictureWithExtension(const char* name);

// The program commands: recall a picture as background, store the graph
// area. The window may be null (the frame's graph window is used).
int RclPict(const char* folder, const char* name, GraphWindow* window);
int StoPict(const char* folder, const char* name, GraphWindow* window);

// Stores the graph area as a full-screen-sized picture with the current
// view window; a half-screen graph lies vertically centred in it. 146 for a
// bad path, 151 in the resizable mode, else the writer's result.
int SavePictureFile(const QDString& name, const QDString& folder, int fullScreen, const KitRect& area, bool menu);

// The confirmation of Clear Picture: 1002 for OK.
unsigned short ClearPicturePopup();

// Frees the background picture of the graph's bitmap window, if any.
void DestroyPictureBitmap(GraphBitmapWindow* bitmap);

// Seams for headless tests: the file dialog (answers 1002 or 1006 with a
// name and folder, anything else for cancel) and the clear confirmation.
struct GraphPictureHooks {
    unsigned short (*fileDialog)(QDString& name, QDString& folder, bool save) = nullptr;
    unsigned short (*clearConfirm)() = nullptr;
};
GraphPictureHooks& graphPictureHooks();
