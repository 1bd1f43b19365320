/*
 * Lets the user set up a probability run. The constructor creates a dice set and a container set
 * of controls but puts one of them into the dialog; the parent of containerTrials then tells which
 * set is in. Signals from the buttons, boxes and fields arrive in Message, which swaps the sets,
 * keeps kind and picture in step and moves the focus. Each set has its own trials field, so the
 * text is copied across at a swap. After "OK" the caller reads Kind, then GetString, and Counts
 * last, because GetString is what refreshes the counts from their fields.
 */
#include "apps/statwizard/probability/ProbabilityInputPopup.h"

#include <algorithm>

#include "apps/statwizard/probability/ProbabilityArt.h"
#include "core/StringToInt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDKitString.h"

namespace {

using P = ProbabilityInputPopup;

constexpr int kPopWrongType = 43;
constexpr unsigned short kPopRadioStyle = 0x8041, kPopPromptStyle = 0x41, kPopFieldStyle = 0x102;
constexpr unsigned short kPopChosenStatus = 0x1000;
// Each value joins a control's id with an event number, so that Message can switch on it directly:
// 11 for a chosen radio button, 9 and 10 for a check box turned on and off.
constexpr unsigned short kPopOneDie = SignalType(P::kOneDieId, 11), kPopDiceSum = SignalType(P::kDiceSumId, 11),
                         kPopDiceProduct = SignalType(P::kDiceProductId, 11),
                         kPopContainer = SignalType(P::kContainerId, 11), kPopYesOn = SignalType(P::kYesId, 9),
                         kPopYesOff = SignalType(P::kYesId, 10), kPopNoOn = SignalType(P::kNoId, 9),
                         kPopNoOff = SignalType(P::kNoId, 10);

QDKitString* PopField(int l, int t, int r, int b, const char* text, unsigned short id, short length) {
    return new QDKitString(KitRect(static_cast<short>(l), static_cast<short>(t), static_cast<short>(r),
                                   static_cast<short>(b)),
                           text, id, kPopFieldStyle, length);
}

KitPrompt* PopPrompt(int x, int y, const char* text, unsigned short style) {
    return new KitPrompt(static_cast<short>(x), static_cast<short>(y), text, 0, style, nullptr);
}

// A missing field or a null text gives an empty text, so callers can look at the first character
// or hand the text on without a null check.
const char* PopText(QDKitString* field) { return field && field->GetText() ? field->GetText() : ""; }

} // namespace

ProbabilityInputPopup::ProbabilityInputPopup(char k, QDString trials, QDString facesText, int a, int b, int c, int d,
                                             int e, int f, char)
    : QDDialog(1, 0, GetLangText(1547), nullptr, 4, KeypadLeave), kind(k) {
    // The offsets below are planned for an area 320 wide and 528 high, centred on the virtual
    // screen. Held sideways, the layout starts at the top edge.
    const int x0 = (KIT_VIRTUAL_XSIZE - 320) / 2;
    const int y0 = IsSideway() ? 0 : (KIT_VIRTUAL_YSIZE - 528) / 2;
    const int given[6] = {a, b, c, d, e, f};
    std::copy(given, given + 6, counts);
    const int kindMessages[4] = {1550, 1551, 1552, 1553};
    // The id follows the index, so button 2 gets 802, kDiceProductId. The order of kindMessages
    // has to stay that of the ids.
    for (int i = 0; i < 4; ++i) {
        kinds[i] = new KitRadioButton(static_cast<short>(x0 + 178), static_cast<short>(y0 + 37 + 24 * i),
                                      GetLangText(kindMessages[i]), static_cast<unsigned short>(kOneDieId + i),
                                      kPopRadioStyle);
        kinds[i]->AddStatus(kPopChosenStatus);
        Add(kinds[i], 0);
    }
    // The dice set.
    diceTrials = PopField(x0 + 176, y0 + 157, x0 + 227, y0 + 180, trials.Text(), kDiceTrialsId, 4);
    faces = PopField(x0 + 176, y0 + 183, x0 + 227, y0 + 206, facesText.Text(), kFacesId, 4);
    KitPrompt* trialsPrompt = PopPrompt(x0 + 55, y0 + 162, GetLangText(1554), kPopPromptStyle);
    KitPrompt* facesPrompt = PopPrompt(x0 + 55, y0 + 188, GetLangText(1555), kPopPromptStyle);
    // Both prompts move left, together, as far as the longer one needs to
    // end before the fields: "Number of faces" is wider than the room, and
    // its field would cover its last letter.
    const int room = x0 + 176 - 4 - std::max(trialsPrompt->fullRect.right, facesPrompt->fullRect.right);
    // If the longer prompt ends at x0 + 180, room is x0 + 172 - (x0 + 180) = -8 and both prompts
    // move 8 pixels left. With room at 0 or above nothing moves.
    if (room < 0)
        for (KitPrompt* prompt : {trialsPrompt, facesPrompt}) {
            KitRect moved = prompt->fullRect;
            moved.Shift(static_cast<short>(room), 0);
            prompt->Resize(moved);
        }
    diceSet = {trialsPrompt, diceTrials, facesPrompt, faces};
    // The container set.
    const char* const letters[6] = {"A", "B", "C", "D", "E", "F"};
    // Three columns 85 pixels apart, in two rows: for "E", i is 4, so the field lies at x0 + 46 +
    // 85 = x0 + 131 and y0 + 188, with id 810. Message tests for a range of ids, so the six must
    // stay consecutive.
    for (int i = 0; i < 6; ++i) {
        const int x = x0 + 46 + 85 * (i % 3);
        const int y = y0 + (i < 3 ? 162 : 188);
        containerSet.push_back(PopPrompt(x - 13, y + 4, letters[i], kPopPromptStyle));
        countFields[i] = PopField(x, y, x + 51, y + 23, IntToQDString(given[i]).Text(),
                                  static_cast<unsigned short>(kCountAId + i), 2);
        containerSet.push_back(countFields[i]);
    }
    // The field has kFacesId although it holds the trials. The dice faces field with the same id
    // belongs to the other set, and MoveFocus relies on this id marking the last field of either
    // set.
    containerTrials = PopField(x0 + 216, y0 + 214, x0 + 267, y0 + 237, trials.Text(), kFacesId, 4);
    yes = new KitCheckBox(static_cast<short>(x0 + 135), static_cast<short>(y0 + 133), GetLangText(1557), kYesId,
                          kPopRadioStyle);
    no = new KitCheckBox(static_cast<short>(x0 + 219), static_cast<short>(y0 + 133), GetLangText(1558), kNoId,
                         kPopRadioStyle);
    // The trials prompt ends 4 pixels before its field, as the dice set's
    // do: placed from its left, its last letter ran into the field.
    KitPrompt* containerTrialsPrompt = PopPrompt(x0 + 96, y0 + 218, GetLangText(2205), 0x21);
    KitRect trialsAt = containerTrialsPrompt->fullRect;
    trialsAt.Shift(static_cast<short>(x0 + 216 - 4 - trialsAt.right), 0);
    containerTrialsPrompt->Resize(trialsAt);
    containerSet.push_back(containerTrialsPrompt);
    containerSet.push_back(containerTrials);
    containerSet.push_back(PopPrompt(x0 + 45, y0 + 139, GetLangText(1556), kPopPromptStyle));
    containerSet.push_back(yes);
    containerSet.push_back(no);

    // Kinds 3 and 4 share the fourth radio button and differ in the check boxes. For a dice kind
    // both boxes start clear, and ShowContainer sets them when the container is chosen.
    const bool container = kind == 3 || kind == 4;
    kinds[container ? 3 : std::clamp<int>(kind, 0, 2)]->SetSelected(1);
    yes->SetSelected(kind == 3 ? 1 : 0);
    no->SetSelected(kind == 4 ? 1 : 0);
    picture = container ? &gbdiecontBitmap : kind == 0 ? &gbdie236Bitmap : &gbdie2Bitmap;
    // The set not shown stays without a parent, which is how Resize and the destructor find the
    // controls they have to look after themselves.
    ShowSet(container ? containerSet : diceSet);

    const KitRect cr = clientRect;
    // 1002 is the answer on which RunOnce goes ahead; it treats a different one as a cancel.
    auto* ok = new KitTextButton(KitRect(static_cast<short>(cr.left + 5), static_cast<short>(cr.bottom - 40),
                                         static_cast<short>(cr.left + 102), static_cast<short>(cr.bottom - 6)),
                                 GetLangText(93), 1002, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect(static_cast<short>(cr.right - 100), static_cast<short>(cr.bottom - 40),
                                             static_cast<short>(cr.right - 3), static_cast<short>(cr.bottom - 6)),
                                     GetLangText(94), 1003, 0x8080, 0xFFFF);
    for (KitTextButton* button : {ok, cancel}) {
        button->RemoveStatus(0x40);
        Add(button, 0);
    }
}

ProbabilityInputPopup::~ProbabilityInputPopup() {
    // The set kept aside is the popup's to delete.
    for (auto* set : {&diceSet, &containerSet})
        for (KitThing* thing : *set)
            if (!thing->parent) delete thing;
}

// One field can stand for its whole set, because ShowSet and HideSet move a set as a unit.
bool ProbabilityInputPopup::ContainerShown() const { return containerTrials && containerTrials->parent == this; }

void ProbabilityInputPopup::ShowSet(const std::vector<KitThing*>& set) {
    for (KitThing* thing : set)
        if (thing->parent != this) Add(thing, 0);
}

// The things leave the dialog but are not deleted: they stay in their vector, texts included, for
// a later ShowSet or for the destructor.
void ProbabilityInputPopup::HideSet(const std::vector<KitThing*>& set) {
    for (KitThing* thing : set)
        if (thing->parent == this) Remove(thing, 0);
}

// Changing from one dice kind to another comes through here too. The early return then keeps the
// hidden container field's older text from overwriting the trials typed in the dice set.
void ProbabilityInputPopup::Remove_ALL() {
    if (!ContainerShown()) return;
    diceTrials->DataSet(PopText(containerTrials));
    HideSet(containerSet);
    ShowSet(diceSet);
}

// Coming to the container starts with replacement, whichever box was ticked on an earlier visit,
// so kind is 3 until a box signal changes it.
void ProbabilityInputPopup::ShowContainer() {
    containerTrials->DataSet(PopText(diceTrials));
    HideSet(diceSet);
    ShowSet(containerSet);
    SetReplace(true);
    picture = &gbdiecontBitmap;
}

// kind and both boxes are set together, which makes the two boxes one choice: turning "Yes" off
// arrives as kPopYesOff and ticks "No".
void ProbabilityInputPopup::SetReplace(bool put) {
    kind = put ? 3 : 4;
    yes->SetSelected(put ? 1 : 0);
    no->SetSelected(put ? 0 : 1);
}

// Moves a thing kept aside. One that has a parent is the dialog's child and is left to the base
// class's Resize.
void ProbabilityInputPopup::ShiftIfUnparented(KitThing* thing, short dx, short dy) {
    if (!thing || thing->parent) return;
    KitRect r = thing->fullRect;
    thing->Resize(KitRect(static_cast<short>(r.left + dx), static_cast<short>(r.top + dy),
                          static_cast<short>(r.right + dx), static_cast<short>(r.bottom + dy)));
}

void ProbabilityInputPopup::Resize(KitRect r) {
    // Measured before the base call, while fullRect is still the old place: a dialog going from
    // left 40 to left 60 gives dx 20, and the set kept aside follows by 20.
    const short dx = static_cast<short>(r.left - fullRect.left), dy = static_cast<short>(r.top - fullRect.top);
    for (auto* set : {&diceSet, &containerSet})
        for (KitThing* thing : *set) ShiftIfUnparented(thing, dx, dy);
    QDDialog::Resize(r);
}

void ProbabilityInputPopup::Draw() {
    KitScreen* screen = Screen();
    if (!screen) return;
    // One bracket over the dialog and the picture: the dialog's own ends
    // the pass and drops the area to draw, so a picture drawn after it
    // never reaches the LCD.
    screen->BeginDraw(this);
    QDDialog::Draw();
    if (picture && IsVisible())
        screen->Bitmap(this, KitPoint(static_cast<short>(clientRect.left + 42), static_cast<short>(clientRect.top + 7)),
                       picture, 0, 0);
    screen->EndDraw();
}

// Goes round the fields of the shown set as a ring, except that Enter on the last field stays
// there instead of returning to the first. An id outside the set changes nothing.
void ProbabilityInputPopup::MoveFocus(unsigned short id, int step, bool enter) {
    const bool container = ContainerShown();
    // Dice: trials and faces take turns; container: A to F, then trials.
    std::vector<QDKitString*> order;
    if (container) {
        for (QDKitString* field : countFields) order.push_back(field);
        order.push_back(containerTrials);
    } else {
        order = {diceTrials, faces};
    }
    if (!container && enter && id == kFacesId) return;
    if (container && enter && id == kFacesId) return;
    int at = -1;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i]->id == id) at = static_cast<int>(i);
    if (at < 0) return;
    const int n = static_cast<int>(order.size());
    // n is added so that the remainder cannot be negative: back from "A" in the container's seven
    // fields is (0 - 1 + 7) % 7 = 6, the trials field, and forward from there is (6 + 1 + 7) % 7 =
    // 0.
    QDKitString* target = order[static_cast<size_t>((at + step + n) % n)];
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(target);
}

// No case returns early, so the base dialog receives the handled messages as well.
unsigned short ProbabilityInputPopup::Message(const KitMessage& m) {
    switch (m.type) {
    case kPopOneDie:
    case kPopDiceSum:
    case kPopDiceProduct:
        Remove_ALL();
        kind = static_cast<char>(m.type == kPopOneDie ? 0 : m.type == kPopDiceSum ? 1 : 2);
        picture = kind == 0 ? &gbdie236Bitmap : &gbdie2Bitmap;
        // The whole popup again: the set taken off leaves its pixels, the
        // set added was not drawn.
        if (IsVisible()) Redraw();
        break;
    case kPopContainer:
        ShowContainer();
        if (IsVisible()) Redraw();
        break;
    case kPopYesOn:
    case kPopNoOff: SetReplace(true); break;
    case kPopYesOff:
    case kPopNoOn: SetReplace(false); break;
    default: {
        unsigned short id = 0, n = 0;
        // The ids 804 to 811 are the text fields; the radio buttons lie below and the check boxes
        // above. Event 11 steps back, 12 and 13 step forward, and 13 is the one treated as Enter.
        if (m.type < 16384 && SeparateSignal(static_cast<short>(m.type), id, n) && id >= kDiceTrialsId &&
            id <= kCountAId + 5 && (n == 11 || n == 12 || n == 13))
            MoveFocus(id, n == 11 ? -1 : 1, n == 13);
        break;
    }
    }
    return QDDialog::Message(m);
}

void ProbabilityInputPopup::GetString(QDString* trials, QDString* facesOut, int* error) {
    *trials = QDString("");
    *facesOut = QDString("");
    int first = 0;
    // An empty field is read as "0" and the error is kept apart, so the caller gets a usable text
    // in either case. The first error wins: with "A" empty and "B" holding letters, the code stays
    // the one from "A".
    auto read = [&](QDKitString* field) {
        const char* text = PopText(field);
        if (*text) return QDString(text);
        if (!first) first = kPopWrongType;
        return QDString("0");
    };
    if (!ContainerShown()) {
        *trials = read(diceTrials);
        *facesOut = read(faces);
    } else {
        // Counts are converted here, before the trials are read, so a bad count is reported ahead
        // of an empty trials field. The trials and faces go out as texts, and ProbabilitySimulate
        // checks them.
        for (int i = 0; i < 6; ++i) {
            const QDString text = read(countFields[i]);
            int e = 0;
            counts[i] = QD_StringToInt_Error(text.Text(), &e);
            if (e && !first) first = e;
        }
        *trials = read(containerTrials);
        *facesOut = QDString("6");
    }
    *error = first;
}
