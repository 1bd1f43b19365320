// A strip: the row of a worksheet that embeds another application's
// document. In the worksheet it shows a title bar: an editable caption on
// the left, the application's button (the module button) on the right and,
// when the strip has help, a help button beside it. The module button asks
// the worksheet window to open the application's window on the strip's
// document beside the worksheet. Each kind of strip answers its module
// type and builds its application's window (EZettelStrips.h); strips of
// applications this system does not have are kept as unknown strips,
// written back with the code they were read with.
#pragma once

#include "core/QDString.h"
#include "core/streams/QDDocument.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "toolkit/kit/KitRect.h"

class EZettelTextWindowQD;
class KitBitmapButton;
class MCSHelpTextDocument;
class MathWindowQD;
class QDMainFrame;
class QDModuleWindow;
struct KitBitmap;

class EZettelContainer : public AbstractMathWindowQD {
public:
    static constexpr unsigned char kUnknownModule = 233;
    static constexpr short kHeight = 34;
    // The module button at the right end of the title bar.
    static constexpr short kModuleBoxWidth = 40;
    static constexpr short kHelpButtonWidth = 24;
    enum : unsigned short { ModuleButtonId = 2500, HelpButtonId = 2512 };
    // The buttons' click signals, which the strip passes to the worksheet.
    enum : unsigned short { MsgOpen = 40136, MsgOpenWithHelp = 40328 };
    // Free memory an application window needs to open.
    static constexpr unsigned kOpenMemory = 20480;

    // A strip with an empty caption and no document, showing the icon.
    explicit EZettelContainer(KitBitmap* icon = nullptr, QDString* caption = nullptr);
    ~EZettelContainer() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void Draw() override;
    MathWindowQD* GetMathWindow() override;
    void SetMathWindow(MathWindowQD* w) override;

    virtual unsigned char ModuleType() const { return 0; }
    // Whether the strip's document lives in main memory while open.
    virtual bool IsMCSDoc() const { return false; }
    // A new empty document for the strip, or null.
    virtual QDDocument* CreateDocument();
    virtual int OpenDocument();
    virtual QDModuleWindow* CreateModuleWindow(const KitRect& rect);
    // The command the opened window is sent to draw its content at once.
    virtual unsigned short ModuleClickID() const { return 0; }
    // The module type the strip is stored with.
    virtual unsigned short StoredModuleType() const { return ModuleType(); }

    // The strip of a module type (owned by the caller); codes this system
    // has no application for give an unknown strip keeping the code.
    static EZettelContainer* Factory(unsigned short moduleType);
    // A text row holding the caption (the document is not copied).
    EZettelTextWindowQD* Clone();
    QDModuleWindow* InvokingModuleWindow() const;

    // A copy of the caption's content; the caption takes the object.
    CLinearMathObject MathObject();
    void SetMathObject(CLinearMathObject object);
    bool SetDescription(QDString& text);

    QDDocument* Document() const { return document.Get(); }
    void SetDocument(QDDocument* d) { document.SetObject(d); }
    // The document, created when there is none yet (may stay null).
    QDDocument* GetDocument();
    void NewDocument();

    // ---- help ----
    void HasHelpText(int on);
    bool HasHelp() const { return helpButton != nullptr; }
    MCSHelpTextDocument* HelpDocument() const { return helpDocument; }
    void NewHelpDocument();
    void SetHelpDocument(MCSHelpTextDocument* help);
    void ClearHelpDocument();
    void AddHelp();

    // ---- opening ----
    int ReOpenDocument();
    int CanInitModule();
    void InitModule();
    // The module button shows pressed while the strip is open.
    void SetSelected(bool on);
    bool IsSelected() const;

    void PositionChildren();
    KitBitmapButton* ModuleButton() const { return moduleButton; }
    KitBitmapButton* HelpButton() const { return helpButton; }
    EZettelTextWindowQD* Caption() const { return caption; }

    // The frame the strip opens its application in; null for the window
    // layer's.
    QDMainFrame* frame = nullptr;
    PQDDocument document;
    EZettelTextWindowQD* caption = nullptr;

protected:
    // The frame the strip lives in: its own, else the window layer's.
    QDMainFrame* Frame() const;

private:
    KitBitmapButton* moduleButton = nullptr;
    KitBitmapButton* helpButton = nullptr;
    MCSHelpTextDocument* helpDocument = nullptr;
};

class EZettelMCSContainer : public EZettelContainer {
public:
    using EZettelContainer::EZettelContainer;
    bool IsMCSDoc() const override { return true; }
};

class UnknownContainer : public EZettelContainer {
public:
    explicit UnknownContainer(unsigned short code);

    unsigned char ModuleType() const override { return kUnknownModule; }
    unsigned short StoredModuleType() const override { return storedType; }
    QDModuleWindow* CreateModuleWindow(const KitRect&) override { return nullptr; }
    QDDocument* CreateDocument() override { return nullptr; }

    unsigned short storedType;
};
