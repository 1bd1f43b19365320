/*
 * Builds the label and control pairs of the wizard's pages and passes them between row and page. A
 * constructor makes the widgets unattached; Show fits them to the page and adds them, and Hide
 * takes them out again. The flags shown and labelAdded record who must delete what, so each change
 * of parent has to keep them right. The combo, text, math and radio rows differ mainly in how they
 * build the control, fill it and fit it to the page.
 */
#include "apps/statwizard/SWLabeledThing.h"

#include <algorithm>

#include "apps/statwizard/SWCaptions.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDKitString.h"

namespace {

constexpr unsigned short kLabelStyle = KitPrompt::StyleRightAligned;
constexpr unsigned short kLabelCopyStyle = KitPrompt::StyleRightAligned | KitPrompt::StyleCopyText;
constexpr unsigned short kItemStyle = 0x8041;
// Differs from kItemStyle only in bit 0x2000. It is used for items whose text comes from a
// QDString, which the combo has to copy.
constexpr unsigned short kItemCopyStyle = 0xA041;
constexpr short kRowHeight = 25;
constexpr short kMathRightInset = 29;
constexpr short kMathLimit = 1365;

// The label ends 2 pixels before the control and is one row high whatever the control's height. A
// control with left 164 and top 40 gives a label from (0, 40) to (162, 65).
KitRect LabelRectBeside(const KitRect& r) {
    return KitRect(0, r.top, static_cast<short>(r.left - 2), static_cast<short>(r.top + kRowHeight));
}

KitComboBoxItemPrompt* ComboItem(const KitComboBox* combo, const char* text, unsigned short id,
                                 unsigned short style) {
    // Keeps the item 2 pixels narrower than the box, but never below 1: a box of width 136 gives
    // 134, and one of width 2 gives 1 instead of 0.
    const short width = static_cast<short>(combo->fullRect.Width() > 2 ? combo->fullRect.Width() - 2 : 1);
    return new KitComboBoxItemPrompt(KitRect(0, 0, width, KitComboBoxItemPrompt::Height - 1), text, id, style);
}

// The radio buttons' holder passes their signals on to the page.
class RadioGroupWindow : public KitWindow {
public:
    explicit RadioGroupWindow(const KitRect& r) : KitWindow(r, BorderNone) {}
    // Takes only signals sent by direct children of this holder. They go to the parent and end
    // here with 0, whatever the parent returns; everything else gets the normal window handling.
    unsigned short Message(const KitMessage& m) override {
        unsigned short id = 0, n = 0;
        if (m.source && m.source->parent == this && SeparateSignal(static_cast<short>(m.type), id, n)) {
            if (parent) parent->Message(m);
            return 0;
        }
        return KitWindow::Message(m);
    }
};

} // namespace

// While the row is shown, the page's widget tree deletes the control, and the label too if
// labelAdded is set, so deleting them here would free them twice. Otherwise both belong to the
// row. The pointers combo, field and math in the derived rows point to the same object as control
// and need no delete of their own.
SWLabeledThing::~SWLabeledThing() {
    // A label without text stays the row's even while the row is shown.
    if (shown && !labelAdded) delete label;
    if (shown) return;
    delete label;
    delete control;
}

void SWLabeledThing::MoveToY(int y) {
    MoveObjectToY(y, label);
    MoveObjectToY(y, control);
}

// Deletes the previous label first, so call it only while the row still owns that label, not after
// a page has taken it. With x 164 and y 54 the new label covers (0, 54) to (162, 79).
void SWLabeledThing::CreatePrompt(int x, int y, const char* text, int id, int copy) {
    delete label;
    label = new KitPrompt(KitRect(0, static_cast<short>(y), static_cast<short>(x - 2), static_cast<short>(y + kRowHeight)),
                          text, static_cast<unsigned short>(id), copy ? kLabelCopyStyle : kLabelStyle);
}

// A null parent or a row already shown is ignored, so a repeated call cannot add the widgets
// twice. Fitting comes before adding: a combo limits its open height to the page and a math field
// stretches to the page's right side.
void SWLabeledThing::Show(KitThing* parent) {
    if (!parent || shown) return;
    AdjustToRect(parent->clientRect);
    // Labels are made from x 0, before the row knows its page: one that
    // starts left of the page's edge would be cut there.
    if (label && label->fullRect.left < parent->clientRect.left) {
        KitRect r = label->fullRect;
        r.left = parent->clientRect.left;
        // Keeps the rectangle from turning inside out when the whole label lies left of the page.
        // With the page starting at 10, a label from 0 to 8 becomes 10 to 10.
        if (r.right < r.left) r.right = r.left;
        label->Resize(r);
    }
    // A row without label text (the start page's operation combo) shows
    // its control alone rather than an empty prompt.
    labelAdded = label && label->GetText() && *label->GetText();
    // A row coming back onto a page on the screen is drawn there at once
    // (a page being built is drawn whole later).
    KitDrawBracket pass(parent, parent->IsVisible());
    const int draw = parent->IsVisible() ? 1 : 0;
    if (labelAdded) parent->Add(label, draw);
    if (control) parent->Add(control, draw);
    shown = true;
}

// Reverses Show. Whether anything was on the screen is worked out before the removals, while the
// parent links can still tell. The parent tests also pass over a label that was held back for
// having no text. With shown cleared, the row's destructor is again the one that deletes both
// widgets.
void SWLabeledThing::Hide(KitThing* parent) {
    if (!parent || !shown) return;
    const bool drawn = parent->IsVisible() && ((label && label->parent == parent && label->IsVisible()) ||
                                               (control && control->parent == parent && control->IsVisible()));
    if (label && label->parent == parent) parent->Remove(label, 0);
    if (control && control->parent == parent) parent->Remove(control, 0);
    shown = false;
    labelAdded = false;
    // Removing leaves the row's pixels on the screen: the page is drawn
    // again without it.
    if (drawn) {
        KitDrawBracket pass(parent);
        parent->Draw();
    }
}

void SWLabeledThing::SetCurrent() {
    if (!control) return;
    if (KitPresentationManager* pm = KitThing::Presentation()) pm->MoveDefaultFocusTree(control);
}

// The height here is the distance between the edges, not a pixel count, so adding it to the new
// top keeps the size: 40 to 65 moved to y 100 becomes 100 to 125. A null thing is skipped, which
// lets rows without a label or control be moved too.
void SWLabeledThing::MoveObjectToY(int y, KitThing* thing) {
    if (!thing) return;
    KitRect r = thing->fullRect;
    const short height = static_cast<short>(r.bottom - r.top);
    r.top = static_cast<short>(y);
    r.bottom = static_cast<short>(y + height);
    thing->Resize(r);
}

// Prefers the control, then the label, then a zero rectangle. GetRealRect follows the same order
// but returns the full rectangle instead of the client area.
KitRect SWLabeledThing::GetRect() const {
    if (control) return control->clientRect;
    if (label) return label->clientRect;
    return KitRect(0, 0, 0, 0);
}

KitRect SWLabeledThing::GetRealRect() const {
    if (control) return control->fullRect;
    if (label) return label->fullRect;
    return KitRect(0, 0, 0, 0);
}

QDString SWLabeledThing::GetLabel() const {
    return QDString(label && label->GetText() ? label->GetText() : "");
}

void SWLabeledThing::SetLabel(const QDString& text) {
    if (!label) return;
    // The caller's string may go away: the label keeps its own copy.
    label->SetCopyMode();
    label->DataSet(text.Text());
    // A shown row that had no label text shows the label once it has one.
    if (shown && !labelAdded && !text.IsEmpty() && control && control->parent) {
        // Added without drawing, so the label appears when the page is next drawn. The page owns
        // it from here on, and labelAdded must be set along with this or the destructor would
        // delete it as well.
        control->parent->Add(label, 0);
        labelAdded = true;
    }
}

void SWLabeledThing::SetLabelAlignment(unsigned short align) {
    if (!label) return;
    label->SetCopyMode();
    // The new style replaces the old one, so the copy bit is put in again to keep the label on its
    // own copy of the text.
    label->Style(static_cast<unsigned short>(align | KitPrompt::StyleCopyText));
    if (align == KitPrompt::StyleLeftAligned) {
        KitRect r = label->fullRect;
        // Only the left edge moves; the right edge stays beside the control. Other alignments
        // leave the rectangle as it is.
        r.left = 20;
        label->Resize(r);
    }
}

// ---- combo rows

void SWLabeledCombo::Adopt(KitComboBox* box, const KitRect& r, const char* labelText, unsigned short labelStyle) {
    // The box is stored twice: combo for the combo calls, control for the base class, which shows,
    // moves and deletes it. Nothing old is deleted here, so each constructor calls this just once.
    combo = box;
    control = box;
    label = new KitPrompt(LabelRectBeside(r), labelText, box->id, labelStyle);
}

SWLabeledCombo::SWLabeledCombo(KitRect r, int id, const char* labelText, const int* captions, int count) {
    Adopt(new ComboWithNotify(r, static_cast<unsigned short>(id), 2), r, labelText, kLabelStyle);
    combo->SetScrollMode(KitWindow::ScrollVerticalAuto);
    FillContents(captions, count);
}

SWLabeledCombo::SWLabeledCombo(KitRect r, int id, const char* labelText, const unsigned char** texts, int count) {
    Adopt(new ComboWithNotify(r, static_cast<unsigned short>(id), 2), r, labelText, kLabelStyle);
    combo->SetScrollMode(KitWindow::ScrollVerticalAuto);
    for (int i = 0; i < count; ++i)
        combo->AddToEnd(ComboItem(combo, reinterpret_cast<const char*>(texts[i]), static_cast<unsigned short>(i + 1),
                                  kItemStyle),
                        0);
    // Ends in the virtual SetSelection. During construction that call reaches SWLabeledCombo's
    // version, never an override in a class derived from it.
    SetDefaultSelection();
}

SWLabeledCombo::SWLabeledCombo(KitRect r, int id, const char* labelText, const QDString* texts, int count) {
    Adopt(new ComboWithNotify(r, static_cast<unsigned short>(id), 2), r, labelText, kLabelStyle);
    combo->SetScrollMode(KitWindow::ScrollVerticalAuto);
    for (int i = 0; i < count; ++i)
        combo->AddToEnd(ComboItem(combo, texts[i].Text(), static_cast<unsigned short>(i + 1), kItemCopyStyle), 0);
    SetDefaultSelection();
}

// Replaces the whole list, so it serves the constructor and later refills alike, and the selection
// goes back to the first item.
void SWLabeledCombo::FillContents(const int* captions, int count) {
    combo->Clear();
    for (int i = 0; i < count; ++i) {
        const char* text = GetCaptionText(captions[i]);
        // A caption without text still gets an empty item, so item positions keep matching the
        // captions array. The id is taken from the caption, not the position: caption 15 gives
        // 515.
        combo->AddToEnd(ComboItem(combo, text ? text : "", static_cast<unsigned short>(kSWCaptionIdBase + captions[i]),
                                  kItemStyle),
                        0);
    }
    SetDefaultSelection();
}

// Returns an empty string, not null as the base class does, when nothing is selected or the
// selected item holds no text.
const char* SWLabeledCombo::GetText() {
    const auto* item = dynamic_cast<KitTextThing*>(combo->selected);
    return item && item->GetText() ? item->GetText() : "";
}

int SWLabeledCombo::GetSelectedIdx() { return combo->GetSelectedIndex(); }

void SWLabeledCombo::SetSelection(int i) { combo->SetSelected(static_cast<short>(i)); }

// Rectangle edges are inclusive, hence the 1: a page from 0 to 199 offers 200 pixels.
void SWLabeledCombo::AdjustToRect(const KitRect& r) { ResizeFromMaxHeight(r.bottom - r.top + 1); }

void SWLabeledCombo::ResizeFromMaxHeight(int maxHeight) {
    // A list that is open now keeps its size. Otherwise the closed rectangle is remembered before
    // the fitting and put back after it, so only the open height changes. Content needing 310
    // pixels on a page of 200 opens to 200, while content needing 120 stays at 120.
    if (combo->isOpen) return;
    const KitRect closed = combo->fullRect;
    // The full height the content needs, then no more than the page offers.
    combo->AutoFitHeight(false);
    combo->openHeight = static_cast<short>(std::min<int>(combo->openHeight, maxHeight));
    combo->Resize(closed);
    combo->CalcCloseHeight();
}

SWLabeledListCombo::SWLabeledListCombo(KitRect r, int id, const char* labelText, int listIndex, bool withOne) {
    Adopt(new ListComboWithNotify(r, static_cast<short>(listIndex), withOne, static_cast<unsigned short>(id), true,
                                  nullptr),
          r, labelText, kLabelCopyStyle);
}

int SWLabeledListCombo::GetFileInfo(unsigned char* folder, unsigned char* name) {
    // The cast is unchecked and relies on combo still being the list chooser that the constructor
    // adopted. Putting another kind of box into combo would break it; the "Off" variant below
    // depends on the same rule.
    return static_cast<ListSelectComboBox*>(combo)->SelectedItemName(reinterpret_cast<char*>(folder),
                                                                     reinterpret_cast<char*>(name));
}

SWLabeledListOffCombo::SWLabeledListOffCombo(KitRect r, int id, const char* labelText, int) {
    Adopt(new ListOffComboWithNotify(r, static_cast<unsigned short>(id), true), r, labelText, kLabelStyle);
}

int SWLabeledListOffCombo::GetFileInfo(unsigned char* folder, unsigned char* name) {
    return static_cast<ListSelectComboBox*>(combo)->SelectedItemName(reinterpret_cast<char*>(folder),
                                                                     reinterpret_cast<char*>(name));
}

// ---- text field

SWLabeledTextbox::SWLabeledTextbox(int x, int y, int width, const char* labelText, const char* text, int id,
                                   int copyLabel, int displayOnly) {
    const unsigned short style = displayOnly ? 0xA008 : 0x8108;
    field = new QDKitString(KitRect(static_cast<short>(x), static_cast<short>(y), static_cast<short>(x + width),
                                    static_cast<short>(y + kRowHeight)),
                            "", static_cast<unsigned short>(id), style, kMathLimit);
    if (displayOnly) field->AddStatus(0x0044);
    // The field is created empty and filled here in the same way as SetData does it, with null
    // text shown as empty.
    field->DataSet(text ? text : "");
    control = field;
    CreatePrompt(x, y, labelText, id, copyLabel);
}

const char* SWLabeledTextbox::GetText() { return field->GetText() ? field->GetText() : ""; }

void SWLabeledTextbox::SetData(const char* text) { field->DataSet(text ? text : ""); }

// ---- 2D math field

SWLabeledTwoD::SWLabeledTwoD(KitRect& r, const char* labelText, const char* mathText, int id, int) {
    label = new KitPrompt(r.left, r.top, labelText, static_cast<unsigned short>(id), KitPrompt::StyleCopyText, nullptr);
    // The label is built first because its bottom edge decides where the field starts: a label
    // ending at 60 puts the field at 64. Since r is the caller's rectangle, the caller can go on
    // laying out from the changed values.
    r.top = static_cast<short>(label->fullRect.bottom + 4);
    r.right = static_cast<short>(r.right - kMathRightInset);
    math = new TabArrowMathWindowQD(r, TabArrowMathWindowQD::JustifyLeft, static_cast<unsigned short>(id),
                                    KitThing::BorderNone, false, MathWindowSingleLine, kMathLimit, kMathLimit, 0, 0,
                                    0);
    control = math;
    SetData(mathText);
}

void SWLabeledTwoD::SetData(const char* mathText) {
    int errorPosition = 0;
    int errorNumber = 0;
    math->SetMath(mathText ? mathText : "", true, false, &errorPosition, &errorNumber);
}

// The label must move first, as the field is placed from its new bottom edge. A label from 40 to
// 65 moved to 100 ends at 125, so the field starts at 129.
void SWLabeledTwoD::MoveToY(int y) {
    MoveObjectToY(y, label);
    MoveObjectToY(label->fullRect.bottom + 4, math);
}

void SWLabeledTwoD::AdjustToRect(const KitRect& r) {
    KitRect m = math->fullRect;
    // Only the right edge follows the page; the left edge and the height stay. A page ending at
    // 319 gives a field ending at 290.
    m.right = static_cast<short>(r.right - kMathRightInset);
    math->Resize(m);
}

// ---- radio buttons

SWRadioButtonGroup::SWRadioButtonGroup(KitRect& r, const int* captions, int count) {
    // The row has no label, and its control is the holder window. The buttons are children of that
    // window, so the row shows, hides and deletes them through it.
    auto* window = new RadioGroupWindow(r);
    control = window;
    short x = r.left;
    for (int i = 0; i < count; ++i) {
        const char* text = GetCaptionText(captions[i]);
        auto* button = new KitRadioButton(x, r.top, text ? text : "",
                                          static_cast<unsigned short>(kSWCaptionIdBase + captions[i]), 0x8000);
        window->AddToEnd(button, 0);
        // Each button starts 6 pixels after the previous one's right edge, so wider captions push
        // the later buttons along: a button ending at 90 puts the next at 96.
        x = static_cast<short>(button->fullRect.right + 6);
    }
}

// Expects the widget id, kSWCaptionIdBase plus the caption index, not the button's position. An id
// that matches no radio button is ignored.
void SWRadioButtonGroup::SetSelectionID(int id) {
    if (auto* button = dynamic_cast<KitRadioButton*>(control->Find(static_cast<unsigned short>(id), 1)))
        button->SetSelected(1);
}
