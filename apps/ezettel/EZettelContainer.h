// A strip: the row of a worksheet that embeds another application's
// document. In the worksheet it shows a title bar, an editable caption on
// the left and the application's box on the right; each kind of strip
// answers its module type and builds its application's window on the
// document. Strips whose application this system does not have are kept as
// unknown strips, which are written back with the code they were read with.
#pragma once

#include "core/QDString.h"
#include "core/streams/QDDocument.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"
#include "toolkit/kit/KitRect.h"

class EZettelTextWindowQD;
class MathWindowQD;
class QDMainFrame;
class QDModuleWindow;

class EZettelContainer : public AbstractMathWindowQD {
public:
    static constexpr unsigned char kUnknownModule = 233;
    static constexpr short kHeight = 34;
    // The application's box at the right end of the title bar.
    static constexpr short kModuleBoxWidth = 40;

    // A strip with an empty caption and no document.
    EZettelContainer();
    // The same for a strip whose data lives in a main-memory variable.
    EZettelContainer(QDMainFrame* frame, const char* folder, const char* name);
    ~EZettelContainer() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void Draw() override;
    MathWindowQD* GetMathWindow() override;
    void SetMathWindow(MathWindowQD* w) override;

    virtual unsigned char ModuleType() const = 0;
    // Whether the strip's document lives in main memory.
    virtual bool IsMCSDocument() const { return false; }
    virtual QDModuleWindow* CreateModuleWindow(const KitRect& rect) = 0;
    // A new empty document for the strip, or null.
    virtual QDDocument* CreateDocument();
    // The module type the strip is stored with.
    virtual unsigned short StoredModuleType() const { return ModuleType(); }

    // The strip of a module type; until the applications' strips are built
    // every code gives an unknown strip that keeps it.
    static EZettelContainer* Factory(int moduleType, QDMainFrame* frame = nullptr, const char* folder = nullptr,
                                     const char* name = nullptr);

    // A copy of the caption's content; the caption takes the object.
    CLinearMathObject MathObject();
    void SetMathObject(CLinearMathObject object);

    QDDocument* Document() const { return document.Get(); }
    void SetDocument(QDDocument* d) { document.SetObject(d); }
    // The document, created when there is none yet (may stay null).
    QDDocument* GetDocument();
    void NewDocument();
    void PositionChildren();

    QDMainFrame* frame = nullptr;
    QDString folder;
    QDString name;
    PQDDocument document;
    EZettelTextWindowQD* caption = nullptr;
};

class UnknownContainer : public EZettelContainer {
public:
    explicit UnknownContainer(unsigned short code) : storedType(code) {}

    unsigned char ModuleType() const override { return kUnknownModule; }
    unsigned short StoredModuleType() const override { return storedType; }
    QDModuleWindow* CreateModuleWindow(const KitRect&) override { return nullptr; }
    QDDocument* CreateDocument() override { return nullptr; }

    unsigned short storedType;
};
