// The bitmap editor's application window (module type 232). It owns the
// picture, keeps it in a main-memory variable ("BMSave" in "system" when
// standalone, the strip's variable when embedded), holds the editor window
// as its scrolled child, and provides the menus, toolbar buttons, floating
// toolbar, status text, clipboard and file commands. Nothing in the system
// opens it; a host builds it in a main frame.
#pragma once

#include <memory>

#include "apps/addins/bitmapedit/BitEditOptions.h"
#include "apps/graphics/QDFloatToolbar.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDBitmap.h"
#include "toolkit/widgets/QDModuleWindow.h"

class BitmapEditorWindow;
class QDDropDownButton;
class QDMultiButton;
class QDReadFile;
class QDWriteFile;

class BitmapEditorModule : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 232;
    static constexpr const char* SavedName = "BMSave";
    static constexpr int MaxSide = 1000;

    BitmapEditorModule(const KitRect& rect, QDMainFrame* frame, bool standalone);
    BitmapEditorModule(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name, bool standalone);
    ~BitmapEditorModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    void OnDataChanged() override;

    void UpdateMenu();
    void UpdateModeIndicators();
    void UpdateStatusBar();
    // The text UpdateStatusBar shows.
    QDString StatusText();

    void OpenLast();
    int SaveLast();
    void File(int action);
    // Reads the picture from the stream; a stored size outside 1-1000 is
    // refused before anything is allocated and leaves a blank picture of
    // the previous size. False when the picture was refused.
    bool OpenBitmap(QDReadFile& file);
    void OnFileNew();
    void OnFileResize();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void ForceSelection();
    void GetImageSize(int& width, int& height);
    void SetDrawOpaque(bool on);
    void FloatToolbar(bool on);
    bool OverwriteIsOK();
    void UpdateModeDraw();
    // The picture written to a main-memory stream twice (size, then data).
    void WritePicture(QDWriteFile& file);

    // Replaceable for a host without a user: the Clear All confirmation
    // (1002 for OK) and the size dialog.
    using ConfirmFn = unsigned short (*)();
    using SizeFn = bool (*)(int title, int& width, int& height);
    static ConfirmFn& Confirm();
    static SizeFn& AskSize();

    bool embedded = false;
    QDString variableName;
    QDString folderName;
    std::unique_ptr<BitEditOptions> options;
    BitmapEditorWindow* editor = nullptr;
    PQDFloatToolbar floatToolbar;
    QDDropDownButton* viewButton = nullptr;
    QDDropDownButton* toolsButton = nullptr;
    QDDropDownButton* patternButton = nullptr;
    QDMultiButton* colorButton = nullptr;
    QDMultiButton* widthButton = nullptr;
    QDBitmap picture;
    bool saved = false;

private:
    void InitModule(const KitRect& rect);
    void Redraw();
    void ShowFloatToolbar(bool show);
    void NewBlank(int width, int height);
};
