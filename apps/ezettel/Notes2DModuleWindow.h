// The notes editor (module type 237): a free multi-line math and text
// editor whose whole content is one math object kept in one main-memory
// variable of type 6. It shows one Scrollable2DWindow, which holds the math
// window and scrolls it both ways with bars that come and go as the content
// needs. A strip's help text is edited in the same window (module type 240).
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDModuleWindow.h"

class LinearMathObject;
class MathWindowQD;
class QDMultiButton;

// Writes the object as the notes variable (type 6) folder/name. An older
// variable of that name (program text, which a creation never replaces)
// goes only once the new one is complete; true on success.
bool StoreNotes(const char* folder, const char* name, LinearMathObject& notes);

class Scrollable2DWindow : public KitWindow {
public:
    static constexpr short kBarWidth = 24;

    Scrollable2DWindow(KitRect rect, unsigned short mathStyle, unsigned short windowStyle, bool readOnly,
                       int windowType);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    // Keeps the content aligned with the client area and the bars up to
    // date; true when the bars or their ranges changed.
    bool CheckScroll();
    bool PutRectInView(const KitRect& r, int mode);
    bool PutPointInView(const KitPoint& p, int mode);
    int PutCursorInView(int mode);
    MathWindowQD* GetMathWindow() const { return math; }

private:
    void setWrapWidth();
    MathWindowQD* math = nullptr;
};

class Notes2DModuleWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 237;
    static constexpr unsigned char kNotesType = 6;
    static constexpr unsigned char kOldNotesType = 71;
    static constexpr int kMaxOldText = 8192;

    Notes2DModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name);
    ~Notes2DModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void LoadFile();
    // True when the content went out (or nothing needed writing).
    bool SaveFile();
    bool ConvertOldFormat();
    MathWindowQD* GetMathWindow() const;
    Scrollable2DWindow* Scroller() const { return scroller; }
    bool IsModified() const { return modified != 0; }
    // The font button follows what the cursor or selection can be set in.
    void ChangeFormatIndicator();
    QDMultiButton* FontButton() const { return fontButton; }

    QDString variableName;
    QDString folderName;

protected:
    Scrollable2DWindow* scroller = nullptr;
    QDMultiButton* fontButton = nullptr;
    unsigned char modified = 0;
    unsigned char pasteGuard = 0;
};

// A strip's help text beside the strip's application window.
class HelpTextModuleWindow : public Notes2DModuleWindow {
public:
    static constexpr unsigned char kModuleType = 240;
    HelpTextModuleWindow(KitRect rect, QDMainFrame* frame, QDString folder, QDString name);
};
