/*
 * Builds the wizard's opening page from two combo rows and a radio group, and keeps the operation
 * number and the argument mode for the wizard to read. A chosen kind goes through RefreshTypePick,
 * which refills the operation row, takes its first entry and goes on to RefreshArgumentCombo; a
 * chosen operation goes there directly. That method shows or hides the radio group after asking
 * the operation table, then settles the focus. Choices arrive in Message as caption ids and become
 * kinds and operations by subtraction.
 */
#include "apps/statwizard/SWStartPanel.h"

#include <cstring>
#include <initializer_list>

#include "apps/statwizard/SWCaptions.h"
#include "apps/statwizard/SWLabeledThing.h"
#include "apps/statwizard/SWOperations.h"
#include "apps/statwizard/SWTestTable.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitDrawBracket.h"

namespace {

// The captions must stay consecutive and in the order of the kinds, as Message subtracts the first
// id to get the kind: caption 50 gives kind 2.
constexpr int kTypeCaptions[] = {48, 49, 50, 51};
constexpr int kTypeCaption = 47;
constexpr int kCellCaption = 61;
// Operation n has caption n + 4, so caption 4 is operation 0 and caption 60 is operation 56.
constexpr int kOperationFromCaption = 4;
constexpr unsigned short kFirstTypeItem = kSWCaptionIdBase + 48;
constexpr unsigned short kFirstOperationItem = kSWCaptionIdBase + kOperationFromCaption;
constexpr int kShortDescriptionBytes = 22;

constexpr unsigned short kStartTypeChosen = SignalType(SWStartPanel::kTypeId, 13);
constexpr unsigned short kStartOperationChosen = SignalType(SWStartPanel::kOperationId, 13);
constexpr unsigned short kStartListChosen = SignalType(SWStartPanel::kListId, 11);
constexpr unsigned short kStartVariableChosen = SignalType(SWStartPanel::kVariableId, 11);

using StartPageDrawPass = KitDrawBracket;

} // namespace

SWStartPanel::SWStartPanel(const KitRect& r, int kind, int sheetMode) : SWPanel(r), sheet(sheetMode) {
    if (sheet) argumentMode = kVariableMode;
    int y = r.top + 10;
    const short bottom = static_cast<short>(clientRect.bottom - 4);
    typeCombo = std::make_unique<SWLabeledCombo>(KitRect(100, static_cast<short>(y), 304, bottom), kTypeId,
                                                 GetCaptionText(kTypeCaption), kTypeCaptions, 4);
    typeCombo->SetLabelAlignment(KitPrompt::StyleLeftAligned);
    typeCombo->Show(this);
    y += 40;
    operationCombo = std::make_unique<SWLabeledCombo>(KitRect(20, static_cast<short>(y), 304, bottom), kOperationId,
                                                      "", static_cast<const int*>(nullptr), 0);
    y += 37;
    // The third caption only keeps the button ids apart in a sheet, where
    // the group is never shown.
    const int captions[] = {kListMode, kVariableMode, kCellCaption};
    KitRect radioRect(20, static_cast<short>(y), 304, bottom);
    radioGroup = std::make_unique<SWRadioButtonGroup>(radioRect, captions, sheet ? 3 : 2);
    radioGroup->SetSelectionID(kSWCaptionIdBase + argumentMode);
    layoutY = y;
    typeCombo->SetSelection(kind >= 0 && kind < 4 ? kind : 0);
    // Comes last because it reaches RefreshArgumentCombo, which uses the radio group without a
    // null test. A kind outside 0 to 3 is taken as 0.
    RefreshTypePick(kind >= 0 && kind < 4 ? kind : 0);
}

// Shown rows leave their widgets to the page, which deletes its children;
// hidden rows delete their own.
SWStartPanel::~SWStartPanel() = default;

void SWStartPanel::RefreshTypePick(int kind) {
    const std::span<const int> captions = SWKindCaptions(kind);
    operationCombo->FillContents(captions.data(), static_cast<int>(captions.size()));
    operationCombo->Show(this);
    operationCombo->SetSelection(0);
    // A kind without operations gives -1, for which the operation table answers with empty texts
    // and no choice.
    operation = captions.empty() ? -1 : captions.front() - kOperationFromCaption;
    RefreshArgumentCombo();
    ResetComboBoxHeights();
}

void SWStartPanel::RefreshArgumentCombo() {
    KitPresentationManager* pm = Presentation();
    // The choice of list or variable coming back onto the page takes the
    // input as it is added; the line that had it keeps it (the group shows
    // no focus, and the arrows would move nothing).
    KitThing* had = pm ? pm->inputThing : nullptr;
    if (!HasListVariableChoice(operation) || sheet) {
        // Outside a sheet, a Variable choice made for an earlier operation must not carry over to
        // one that has no choice; in a sheet the mode stays Variable.
        if (!sheet) argumentMode = kListMode;
        radioGroup->Hide(this);
    } else {
        radioGroup->Show(this);
        radioGroup->SetSelectionID(kSWCaptionIdBase + argumentMode);
    }
    if (had && had->IsVisible() && pm->inputThing != had) pm->MoveDefaultFocusTree(had);
    else if (pm && pm->inputThing) pm->MoveDefaultFocusTree(pm->inputThing);
}

void SWStartPanel::ResetComboBoxHeights() {
    // The + 1 counts both edge rows: from top 50 to bottom 190 the height is 141.
    for (SWLabeledCombo* row : {typeCombo.get(), operationCombo.get()})
        if (row && row->combo) row->ResizeFromMaxHeight(clientRect.bottom - row->combo->fullRect.top + 1);
}

void SWStartPanel::Resize(KitRect r) {
    SWPanel::Resize(r);
    const int y = r.top + 10;
    typeCombo->MoveToY(y);
    operationCombo->MoveToY(y + 40);
    // 77 is the sum of the constructor's steps, 40 and 37; change them together.
    radioGroup->MoveToY(y + 77);
}

const char* SWStartPanel::GetDescription() { return GetOperationDescription(operation); }

// out must hold 25 bytes: up to 22 of text, two closing bytes and the final zero. The text also
// ends at its first carriage return.
void SWStartPanel::GetShortDescription(char* out) {
    const char* text = GetDescription();
    size_t n = strnlen(text, kShortDescriptionBytes);
    if (const void* cr = std::memchr(text, 0x0D, n)) n = static_cast<size_t>(static_cast<const char*>(cr) - text);
    std::memcpy(out, text, n);
    out[n] = static_cast<char>(0xEE);
    out[n + 1] = static_cast<char>(0x8F);
    out[n + 2] = 0;
}

void SWStartPanel::FocusCurrentThing() {
    if (operationCombo) operationCombo->SetCurrent();
}

unsigned short SWStartPanel::Message(const KitMessage& m) {
    switch (m.type) {
    case kStartTypeChosen: {
        StartPageDrawPass pass(this);
        RefreshTypePick(m.data - kFirstTypeItem);
        if (parent) {
            // The parent is told after the refresh, so it finds the new kind's first operation
            // already set.
            parent->Message(m);
            RedrawParent();
        }
        return 0;
    }
    case kStartOperationChosen:
        operation = m.data - kFirstOperationItem;
        RefreshArgumentCombo();
        RedrawParent();
        return 0;
    case kStartListChosen: argumentMode = kListMode; return 0;
    case kStartVariableChosen: argumentMode = kVariableMode; return 0;
    case MsgFocusArriving: {
        // The base class handles the focus first, so the redraw shows the new state, and its
        // answer is passed on.
        const unsigned short answer = SWPanel::Message(m);
        RedrawParent();
        return answer;
    }
    default: break;
    }
    return SWPanel::Message(m);
}
