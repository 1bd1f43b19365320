#include "apps/ezettel/EZettelContainer.h"

#include "apps/ezettel/eZettelFactory.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned char kStripKind = '\\';
constexpr unsigned short kBlack = 0x0000;
constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kTitleGrey = 0xD69A;

} // namespace

EZettelContainer::EZettelContainer() : AbstractMathWindowQD(KitRect(0, 0, 300, kHeight - 1), 0) {
    type = kStripKind;
    caption = new EZettelTextWindowQD(KitRect(0, 0, 24, 24), 0, 0);
    Add(caption, 0);
    PositionChildren();
}

EZettelContainer::EZettelContainer(QDMainFrame* f, const char* folderName, const char* variableName)
    : EZettelContainer() {
    frame = f;
    folder = QDString(folderName ? folderName : "");
    name = QDString(variableName ? variableName : "");
}

EZettelContainer::~EZettelContainer() = default;

EZettelContainer* EZettelContainer::Factory(int moduleType, QDMainFrame* f, const char* folderName,
                                            const char* variableName) {
    auto* strip = new UnknownContainer(static_cast<unsigned short>(moduleType));
    strip->frame = f;
    strip->folder = QDString(folderName ? folderName : "");
    strip->name = QDString(variableName ? variableName : "");
    return strip;
}

MathWindowQD* EZettelContainer::GetMathWindow() { return caption ? caption->GetMathWindow() : nullptr; }

void EZettelContainer::SetMathWindow(MathWindowQD* w) {
    if (caption) caption->SetMathWindow(w);
}

CLinearMathObject EZettelContainer::MathObject() {
    MathWindowQD* w = GetMathWindow();
    if (w && w->content.IsValidObject()) return CLinearMathObject(w->content->Clone());
    return CLinearMathObject(new StringMathObject(""));
}

void EZettelContainer::SetMathObject(CLinearMathObject object) {
    MathWindowQD* w = GetMathWindow();
    if (!w || !object.IsValidObject()) return;
    w->SetMathObject(object, true);
    caption->ResizeToFit();
    PositionChildren();
}

QDDocument* EZettelContainer::CreateDocument() {
    QDSequenceableObject* made = eZettelFactory::StaticCreateObjectOfType(ModuleType());
    if (auto* d = dynamic_cast<QDDocument*>(made)) return d;
    delete made;
    return nullptr;
}

QDDocument* EZettelContainer::GetDocument() {
    if (!document.Get())
        if (QDDocument* d = CreateDocument()) document.SetObject(d);
    return document.Get();
}

void EZettelContainer::NewDocument() { document.SetObject(CreateDocument()); }

void EZettelContainer::PositionChildren() {
    if (!caption) return;
    const KitRect& r = fullRect;
    caption->Resize(KitRect(static_cast<short>(r.left + 2), static_cast<short>(r.top + 4),
                            static_cast<short>(r.right - kModuleBoxWidth - 2), static_cast<short>(r.bottom - 3)));
}

void EZettelContainer::Resize(KitRect r) {
    const bool across = r.left != fullRect.left || r.right != fullRect.right;
    const short dy = static_cast<short>(r.top - fullRect.top);
    KitThing::Resize(r);
    if (across) {
        PositionChildren();
    } else if (dy != 0 && caption) {
        KitRect c = caption->fullRect;
        c.top = static_cast<short>(c.top + dy);
        c.bottom = static_cast<short>(c.bottom + dy);
        caption->Resize(c);
    }
}

void EZettelContainer::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    // A grey title bar in a black frame, the application's box at its end.
    scr->Rectangle(this, fullRect, KitColor(kTitleGrey, kTitleGrey, KitColor::Fill), 0, 0, 0);
    scr->Rectangle(this, fullRect, KitColor(kBlack, kWhite), 1, 0, 0);
    const KitRect box(static_cast<short>(fullRect.right - kModuleBoxWidth), fullRect.top, fullRect.right,
                      fullRect.bottom);
    scr->Rectangle(this, box, KitColor(kBlack, kWhite), 1, 0, 0);
    DrawChildren();
}

unsigned short EZettelContainer::Message(const KitMessage& m) {
    if (m.type == MsgShow) PositionChildren();
    return AbstractMathWindowQD::Message(m);
}
