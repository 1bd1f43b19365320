/*
 * Runs one calculation form: lays out a labelled edit per row of the page's field table, keeps the
 * typed values in the bound calculation, and solves for a chosen field. Activate binds the
 * document's current calculation and fills the edits; after that, Message routes focus, Solve, key
 * and setting signals by widget id, which is a base plus the field's key. Typed text is checked
 * before it is stored, and a changed input empties the answers that were worked out from it. To
 * know which those are, a solve runs with a trace that collects the fields and settings read and
 * the fields written. Field and setting tables end at a negative key or flag, and most methods
 * work by walking them.
 */
#include "apps/financial/FinancialPage.h"

#include <cstring>
#include <initializer_list>

#include "apps/financial/FinancialArithmetic.h"
#include "apps/financial/FinancialCalculation.h"
#include "apps/financial/FinancialCalculationPages.h"
#include "apps/financial/FinancialDocument.h"
#include "apps/financial/FinancialFormatWindow.h"
#include "apps/financial/SolveQDOBCDEdit.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "numbers/Cal.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/format/ObcdOperators.h"
#include "system/FinancialFormat.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

constexpr unsigned short kPgPageStatusFlag = 64;
// A mask with one bit per signal number: 1 << 1 is 0x002 and 1 << 10 is 0x400, together 0x402.
constexpr unsigned short kPgEditSignals = 0x402;
// Keys of the two fields that count as 1 when left empty. ValidateField, GetValidatedValue and
// UpdateFields each apply that default, so a change to it has to be made in all three.
constexpr int kPgPerYear = 8, kPgCompounds = 9;
// The one setting that ToggleStatusSetting takes through three values instead of two.
constexpr int kPgOddPeriodFlag = 2;
// The message type on which the page fits its width to its parent again.
constexpr unsigned short kPgResized = 23;

// Drawing bracket that tolerates a missing screen.
struct DrawPass {
    // The screen is looked up once and kept, so EndDraw goes to the same screen that got
    // BeginDraw, on whatever path the scope is left.
    explicit DrawPass(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    ~DrawPass() {
        if (scr)
            scr->EndDraw();
    }
    KitScreen* scr;
};

void RedrawThing(KitThing* t) {
    if (!t)
        return;
    if (KitScreen* scr = KitThing::Screen()) {
        scr->Invalidate(t->fullRect);
        t->Redraw();
    }
}

// A null pointer or a widget that is no KitString gives "", the same as an empty edit, so callers
// need no check of their own.
std::string EditText(KitThing* edit) {
    auto* s = dynamic_cast<KitString*>(edit);
    return s && s->GetText() ? s->GetText() : "";
}

// Changes the shown text alone: neither the edit's numeric value nor the calculation is touched.
// ShowValue is the way to set all three together.
void SetEditText(KitThing* edit, const char* text) {
    if (auto* s = dynamic_cast<KitString*>(edit)) {
        s->DataSet(text);
        RedrawThing(s);
    }
}

// The module window the page lives in, and whether the frame has it
// active; a page outside any window counts as active.
bool PageWindowActive(KitThing* page) {
    // The search starts at the parent and stops at the nearest module window; one without a main
    // frame counts as active too.
    for (KitThing* t = page ? page->parent : nullptr; t; t = t->parent)
        if (auto* w = dynamic_cast<QDModuleWindow*>(t))
            return !w->mainFrame || w->mainFrame->ActiveWindow() == w;
    return true;
}

// The edit's text as its own check would take it, without a report: a
// finite number, inside the edit's range, whole for an integer edit.
bool QuietlyValid(KitThing* edit, obcd* value) {
    // *value may already be written when the answer is false, for example with a number outside
    // the range, so callers use it only after true.
    auto* e = dynamic_cast<QDOBCDEdit*>(edit);
    if (!e)
        return false;
    const std::string text = EditText(edit);
    if (text.empty() || ExecuteToOBCD(text.c_str(), *value, 1) != 0)
        return false;
    if (e->rangeSet && (*value < e->minimum || e->maximum < *value))
        return false;
    // The whole-number test gets a copy, so the caller's value stays as it was parsed.
    obcd whole = *value;
    return !dynamic_cast<QDIntEdit*>(edit) || Cal_cmpint_OBC(&whole) == 0;
}

} // namespace

// Reports when the scope ends, so a solve can return early at any point and the user still gets
// the message. With a null page nothing is reported, which the trial solves in
// NoteAnswerFoundAgain rely on.
FinancialCompletion::~FinancialCompletion() {
    if (incomplete && page)
        page->SetHelpMessage(message, true);
}

// Lays widgets out from left to right: moves this one to x with its width and height kept, then
// advances x past it. With x = 10, a width of 40 and a gap of 5, the next widget starts at 55. A
// null widget takes no room and leaves x alone.
void FinaMoveThing(KitThing* widget, short& x, short gap) {
    if (!widget)
        return;
    KitRect r = widget->fullRect;
    const short w = static_cast<short>(r.right - r.left);
    widget->Resize(KitRect(x, r.top, static_cast<short>(x + w), r.bottom));
    x = static_cast<short>(widget->fullRect.right + gap);
}

FinancialPage::FinancialPage(FinancialDocument* document, const KitRect& rect, int pageType)
    : KitWindow(rect, 1), document(document), pageType(pageType) {
    RemoveStatus(kPgPageStatusFlag);
    // cursor is the top of the next row. Each piece of the layout is placed at it, so the Add
    // calls must come in the order the rows are to appear. A title 14 high in a client area
    // starting at 0 moves it from 10 to 35.
    cursor = static_cast<short>(clientRect.top + 10);
    auto* title = new KitPrompt(static_cast<short>(clientRect.left + 10), cursor, FinancialInfo::GetPageName(pageType),
                                0, 0x4041, KitTextThing::GetBoldFont());
    Add(title, 0);
    cursor = static_cast<short>(cursor + (title->fullRect.bottom - title->fullRect.top) + 11);
}

// Leaves the cursor where it is, because the edit that AddField puts beside the label moves it on.
void FinancialPage::AddTitle(int id) {
    auto* p = new KitPrompt(static_cast<short>(clientRect.left + 10), static_cast<short>(cursor + 4), GetFieldName(id),
                            0, 0x6041, KitTextThing::GetBasicFont());
    Add(p, 0);
}

// Does not advance the cursor either; the widget is returned so that the caller can place
// something beside it or step past it.
KitThing* FinancialPage::AddTitle(const char* text, unsigned short id) {
    auto* p = new KitPrompt(static_cast<short>(clientRect.left + 10), cursor, text, id, 0x2081,
                            KitTextThing::GetBasicFont());
    Add(p, 0);
    return p;
}

// The button's id is also the record that the field can be solved: IsSolvable looks for this
// widget and nothing else. The cursor stays on the row.
KitThing* FinancialPage::AddSolveButton(int id) {
    auto* b = new KitTextButton(KitPoint(static_cast<short>(clientRect.left + 10), cursor), 26, GetFieldName(id),
                                static_cast<unsigned short>(kSolveBase + id), 0xA080, 0);
    Add(b, 0);
    return b;
}

// A Solve button with no edit beside it. Solve has no edit to put a result in for such an id, so
// SolveFor has to hand its results to SetAnswer itself.
void FinancialPage::AddFormula(int id) {
    KitThing* b = AddSolveButton(id);
    cursor = static_cast<short>(cursor + (b->fullRect.bottom - b->fullRect.top) + 5);
}

void FinancialPage::AddField(int id, bool solvable, bool integer) {
    if (solvable)
        AddSolveButton(id);
    else
        AddTitle(id);
    // The edit starts at 100 and ends 10 short of the client edge: with clientRect.right at 310
    // the width is 200 and the edit spans 100 to 300. Resize keeps the same margin of 10.
    const short width = static_cast<short>(clientRect.right - 110);
    const unsigned short editId = static_cast<unsigned short>(kEditBase + id);
    QDOBCDEdit* edit = nullptr;
    if (solvable)
        edit = integer ? static_cast<QDOBCDEdit*>(new SolveQDIntEdit(width, "", editId))
                       : static_cast<QDOBCDEdit*>(new SolveQDOBCDEdit(width, "", editId));
    else
        edit = integer ? static_cast<QDOBCDEdit*>(new QDIntEdit(width, "", editId))
                       : static_cast<QDOBCDEdit*>(new QDOBCDEdit(width, "", editId));
    // An empty field is a legal state here, meaning that no value is stored.
    edit->emptyAllowed = true;
    const short h = static_cast<short>(edit->fullRect.bottom - edit->fullRect.top);
    edit->Resize(KitRect(100, cursor, static_cast<short>(100 + width), static_cast<short>(cursor + h)));
    // Signals 1 (the edit received the focus) and 10 (its text changed).
    edit->signalMask |= kPgEditSignals;
    Add(edit, 0);
    // The page grows with its rows. The base class's Resize is called directly, so the edits
    // already placed are not stretched again for each row added.
    if (edit->fullRect.bottom >= fullRect.bottom) {
        KitRect r = fullRect;
        r.bottom = static_cast<short>(edit->fullRect.bottom + 1);
        KitWindow::Resize(r);
    }
    cursor = static_cast<short>(cursor + h + 2);
}

// Does nothing unless the field's edit exists, so a range has to be set after AddField for that
// id.
void FinancialPage::SetFieldRange(int id, const obcd& low, const obcd& high) {
    if (auto* e = dynamic_cast<QDOBCDEdit*>(FieldEdit(id)))
        e->SetValidRange(low, high);
}

void FinancialPage::SetFieldRange(int id, int low, int high) {
    if (auto* e = dynamic_cast<QDOBCDEdit*>(FieldEdit(id)))
        e->SetValidRange(low, high);
}

// Sets the page's height to the end of the last row, so it belongs after all rows have been added.
void FinancialPage::Finalize() {
    KitRect r = fullRect;
    r.bottom = cursor;
    KitWindow::Resize(r);
}

// Null for a field that has no edit, such as a formula row. A negative id is turned away first,
// since added to kEditBase it would name a widget outside the edits' range.
KitThing* FinancialPage::FieldEdit(int id) {
    if (id < 0)
        return nullptr;
    return Find(static_cast<unsigned short>(kEditBase + id), 1);
}

void FinancialPage::Resize(KitRect r) {
    KitWindow::Resize(r);
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
        // Fields with keys 27 to 32 keep the width they were given; the others are stretched to
        // the right margin.
        if (f->key >= 27 && f->key <= 32)
            continue;
        if (KitThing* e = FieldEdit(f->key)) {
            KitRect er = e->fullRect;
            er.right = static_cast<short>(clientRect.right - 10);
            // On a page too narrow for the margin the edit keeps its old size instead of getting a
            // rectangle with its right edge left of its left edge.
            if (er.right > er.left)
                e->Resize(er);
        }
    }
}

// Only the first row of the table is tried; if it has no edit, the base class chooses.
KitThing* FinancialPage::GetDefaultFocus() {
    const FieldInfo* f = GetFieldInfo();
    if (f && f->key >= 0)
        if (KitThing* e = FieldEdit(f->key))
            return e;
    return KitWindow::GetDefaultFocus();
}

void FinancialPage::Activate(KitWindow* formatWindow) {
    DrawPass pass(this);
    // The order matters: the old texts go first, then the calculation is bound, and only then are
    // its values shown, since SetCalculation empties the edits again at its end.
    ClearFields();
    SetCalculation(document ? document->GetCurrentCalculation() : nullptr);
    UpdateFields();
    if (formatWindow) {
        // Removes the content of the Format tab and stops at the first non-client child, so it
        // counts on the content standing before the frame's own parts. Deleting the first child
        // brings up the next one.
        while (formatWindow->first && !(formatWindow->first->status & StatusNonClient)) {
            KitThing* old = formatWindow->first;
            formatWindow->Delete(old, 0);
        }
        // Built anew on each activation because the format window is tied to one calculation, and
        // another page may have used the tab since.
        auto* format = new FinancialFormatWindow(formatWindow->clientRect, calculation);
        for (const SettingsInfo* s = GetSettingsInfo(); s && s->flag >= 0; ++s)
            format->AddSetting(*s);
        formatWindow->Add(format, 0);
        RedrawThing(formatWindow);
    }
    AddSettings();
    const FieldInfo* f = GetFieldInfo();
    if (f && f->key >= 0)
        SetActiveField(f->key);
    // The document's saved flags are restored first and the calculation's own applied after them,
    // so the calculation has the last word.
    if (document)
        document->RestoreSavedSystemFlags();
    if (calculation)
        calculation->UpdateSystemFlags();
}

// The fields of a page that only ever hold answers (no solve of the page
// reads them), by page type.
static uint64_t FinaAnswerOnlyFields(int pageType) {
    using namespace finfield;
    // One bit per key, so the result can be combined directly with the traces' read and written
    // masks.
    auto bits = [](std::initializer_list<int> keys) {
        uint64_t b = 0;
        for (int k : keys) b |= FinancialCalculation::FieldBit(k);
        return b;
    };
    switch (pageType) {
    case 0: return bits({SI, SFV});
    case 2: return bits({NPV, IRR, PBP, NFV});
    case 3: return bits({BAL, INT, PRN, SumINT, SumPRN});
    case 7: return bits({SL, FP, SYD, DB, RDV});
    case 8: return bits({INT, Cost});
    // No field is known to be only an answer; NoteAnswerFoundAgain then has to find out by
    // solving.
    default: return 0;
    }
}

void FinancialPage::SetCalculation(FinancialCalculation* c) {
    calculation = c;
    if (calculation) {
        // A calculation not yet set up for a page gets its tables here. One that has been shown
        // before keeps its registration and its values.
        if (calculation->GetFieldCount() <= 1)
            calculation->RegisterFields(GetFieldInfo());
        if (calculation->GetFlagCount() <= 1)
            calculation->RegisterSettings(GetSettingsInfo());
        // Answers brought back with a document stand for what the page's
        // other fields and settings held: a change to any of them empties
        // them. Fields that may be inputs too cannot be told apart.
        if (calculation->AnswersUnknown()) {
            // Two masks are gathered: all fields of the page, and those that hold a value. An
            // input counts as a source even while empty, because filling it in would change the
            // answers as well.
            const uint64_t answers = FinaAnswerOnlyFields(pageType);
            uint64_t held = 0, all = 0;
            for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
                all |= FinancialCalculation::FieldBit(f->key);
                if (calculation->GetValue(f->key)) held |= FinancialCalculation::FieldBit(f->key);
            }
            // The full settings mask is given because the settings these answers depended on are
            // not known, so a change to any of them must empty the answers.
            if (held & answers)
                calculation->NoteAnswers(held & answers, all & ~answers, ~uint32_t(0));
            // The answer-only fields are settled by now; this looks for one more among the fields
            // that can be input or answer. AnswersKnown follows it, so the work is not repeated
            // the next time the page is shown.
            NoteAnswerFoundAgain(answers);
            calculation->AnswersKnown();
        }
    }
    // Empties the edits' text only, not the values just bound. UpdateFields has to follow to show
    // them.
    Clear();
}

// Works out which stored value was a solved answer by solving for each candidate again and
// comparing the result byte for byte. It notes something only if exactly one field matches; with
// two matches there is no telling which was the input. It sets and resets trace itself, so it must
// not be called during a Solve.
void FinancialPage::NoteAnswerFoundAgain(uint64_t answerOnly) {
    int found = -1;
    SolveTrace sources;
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
        const uint64_t bit = FinancialCalculation::FieldBit(f->key);
        const obcd* stored = calculation->GetValue(f->key);
        if ((answerOnly & bit) || !IsSolvable(f->key) || !stored || calculation->GetValueCount(f->key) != 1)
            continue;
        // A value the text shown gives back may have been typed (N = 10
        // solves back from FV as FV from N; days typed give back the dates
        // worked out from them): it stays an input.
        QDString shown;
        GetDisplayValue(*stored, shown);
        obcd read{};
        // With two decimals shown, a stored 33.333... reads back as 33.33, differs, and goes on to
        // the trial solve. A stored 12.5 reads back the same and is passed over.
        if (shown.Text() && ExecuteToOBCD(shown.Text(), read, 1) == 0 && std::memcmp(&read, stored, sizeof read) == 0)
            continue;
        SolveTrace trial;
        // Marks the run as a rehearsal: GetValidatedValue then reads stored values without
        // checking any edit, and SetAnswer records the key without storing or showing anything.
        trial.trial = true;
        trace = &trial;
        obcd value{};
        bool solved;
        {
            // It has no page, so a trial that cannot be solved ends without a message.
            FinancialCompletion quiet(nullptr);
            solved = SolveFor(quiet, f->key, &value) != 0;
        }
        trace = nullptr;
        if (!solved || std::memcmp(&value, stored, sizeof value) != 0)
            continue;
        if (found >= 0)
            return;
        found = f->key;
        sources = trial;
    }
    if (found < 0)
        return;
    const uint64_t bit = FinancialCalculation::FieldBit(found);
    // The answer's own bit is taken out of its sources, so that the field is not recorded as
    // depending on itself.
    calculation->NoteAnswers(bit, sources.read & ~bit, sources.flags);
}

void FinancialPage::FieldFocused(int id) {
    SetHelpMessage(GetFieldDescription(id), false);
    if (IsSolvable(id))
        SetStatusButton(0, GetLangText(kSolveText));
    else
        ClearStatusButton(0);
}

// Scrolls the row into view before moving the focus. The rectangle takes in the Solve button's top
// and 10 pixels below the edit. A page without a parent is not on show, so the focus is left where
// it is.
void FinancialPage::SetActiveField(int id) {
    KitThing* edit = FieldEdit(id);
    if (!edit)
        return;
    KitRect r = edit->fullRect;
    if (KitThing* solve = Find(static_cast<unsigned short>(kSolveBase + id), 1))
        r.top = solve->fullRect.top;
    r.bottom = static_cast<short>(r.bottom + 10);
    if (auto* host = dynamic_cast<KitWindow*>(parent))
        host->ScrollRectOnScreen(r);
    if (parent)
        MoveFocusTree(edit);
    if (IsSolvable(id))
        SetStatusButton(0, GetLangText(kSolveText));
}

// On the first field nothing comes before, and the focus stays.
void FinancialPage::MoveToPreviousField(int id) {
    const FieldInfo* before = nullptr;
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
        if (f->key == id)
            break;
        before = f;
    }
    if (before)
        SetActiveField(before->key);
}

void FinancialPage::MoveToNextField(int id) {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        if (f->key == id) {
            // Rows without an edit are passed over; from the last edit there is nowhere to go and
            // the focus stays.
            for (const FieldInfo* n = f + 1; n->key >= 0; ++n)
                if (FieldEdit(n->key)) {
                    SetActiveField(n->key);
                    return;
                }
            return;
        }
}

// Each row's key is added to the edit and Solve bases until a signal matches. Handled signals
// return 0; the rest reach KitWindow::Message at the end.
unsigned short FinancialPage::Message(const KitMessage& m) {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
        const unsigned short edit = static_cast<unsigned short>(kEditBase + f->key);
        if (m.type == SignalType(edit, 1)) {
            FieldFocused(f->key);
            return 0;
        }
        if (m.type == SignalType(static_cast<unsigned short>(kSolveBase + f->key), 8)) {
            Solve(f->key);
            return 0;
        }
        // Signal 11 leaves the field backwards, 12 and 13 forwards. The focus moves only once the
        // input has been accepted; refused text keeps it in the field.
        const bool back = m.type == SignalType(edit, 11);
        if (back || m.type == SignalType(edit, 12) || m.type == SignalType(edit, 13)) {
            KitThing* e = FieldEdit(f->key);
            if (EditField(f->key, e)) {
                if (back)
                    MoveToPreviousField(f->key);
                else
                    MoveToNextField(f->key);
            } else {
                RefuseInput(e);
            }
            return 0;
        }
        // The edit lost the focus with its text changed (a tap elsewhere):
        // what was typed is kept as EXE would keep it. A page no longer
        // shown is bound to no calculation of its own any more.
        if (m.type == SignalType(edit, 10)) {
            if (parent && calculation) {
                KitThing* e = FieldEdit(f->key);
                // In an inactive window, bad text is dropped from consideration silently: no error
                // window opens over the window the user is working in, and the stored value stays.
                const bool report = PageWindowActive(this);
                if (!KeepFieldText(f->key, report) && report)
                    RefuseInput(e);
            }
            return 0;
        }
    }
    if (m.type == kSettingChanged) {
        // Chosen in the Format tab: the answers worked out with the old
        // setting have gone from the store.
        UpdateStatusSetting(m.data);
        ShowDroppedAnswers();
        return 0;
    }
    if (m.type == SignalType(kStatusSolve, 8)) {
        KitPresentationManager* pm = Presentation();
        // The shared Solve button carries no field, so the field is found from the input focus. If
        // the focus is on no solvable field of this page, the tap has no effect.
        KitThing* focus = pm ? pm->inputThing : nullptr;
        for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
            KitThing* e = FieldEdit(f->key);
            if (e && e == focus && IsSolvable(f->key)) {
                Solve(f->key);
                break;
            }
        }
        return 0;
    }
    // Buttons 1 to 3 after the Solve button stand for the first three rows of the settings table.
    for (unsigned short n = 1; n <= 3; ++n)
        if (m.type == SignalType(static_cast<unsigned short>(kStatusSolve + n), 8)) {
            ClickStatusSetting(static_cast<unsigned short>(kStatusSolve + n));
            return 0;
        }
    // Fits the page's width to the parent and leaves its height; Resize then stretches the edits.
    // The message still goes on to the base class, unlike the cases above.
    if (m.type == kPgResized || (m.type == SignalType(kNotebook, 8) && m.data != 0)) {
        if (parent) {
            KitRect r = fullRect;
            r.right = static_cast<short>(parent->clientRect.right - 1);
            Resize(r);
        }
    }
    return KitWindow::Message(m);
}

// True means the focus may move on. An edit that does not belong to the field is not judged here
// and passes.
bool FinancialPage::EditField(int id, KitThing* edit) {
    if (!edit || edit != FieldEdit(id))
        return true;
    return KeepFieldText(id, true);
}

void FinancialPage::RefuseInput(KitThing* edit) {
    // With the whole text selected, the next key typed replaces the refused input.
    if (auto* s = dynamic_cast<KitString*>(edit))
        s->SelectAll();
    // The check gave the edit the focus again: the help of no field the
    // focus passed through may replace the report.
    if (KitMessageQueue* q = MessageQueue())
        for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
            q->Purge(SignalType(static_cast<unsigned short>(kEditBase + f->key), 1));
    SetHelpMessage(kInvalidInput, true);
}

// False means just one thing: there is text and it is not acceptable. Empty text counts as
// accepted and clears the stored value, for the two default-to-1 fields too, which ValidateField
// treats differently.
bool FinancialPage::KeepFieldText(int id, bool report) {
    KitThing* edit = FieldEdit(id);
    if (!edit || !calculation)
        return true;
    const std::string text = EditText(edit);
    if (text.empty()) {
        ClearInput(id);
        return true;
    }
    // The stored value as shown: nothing was typed over it, and reading it
    // back would cut it to the shown digits.
    QDString shown;
    if (const obcd* stored = GetUncheckedValue(id))
        GetDisplayValue(*stored, shown);
    // For example 2/3 shown with two decimals is 0.67. Storing that text would replace the full
    // value and drop every answer worked out from it, just because the focus passed through.
    if (text == (shown.Text() ? shown.Text() : ""))
        return true;
    obcd value{};
    if (report) {
        // The check leaves the number it parsed in the edit's value, which is read only after
        // success.
        if (ValidateKitThing(edit) != 0)
            return false;
        if (auto* e = dynamic_cast<QDOBCDEdit*>(edit))
            value = e->value;
    } else if (!QuietlyValid(edit, &value)) {
        return false;
    }
    StoreInput(id, edit, value);
    return true;
}

// Stores the focused field without a report. Text that fails the check is not stored, and the
// calculation keeps its earlier value.
void FinancialPage::KeepTypedText() {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (!focus)
        return;
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        if (FieldEdit(f->key) == focus) {
            KeepFieldText(f->key, false);
            return;
        }
}

// The check a solve makes before it reads a field. True does not promise a value: an emptied field
// passes and is left without one, and it is the caller that notices the null.
bool FinancialPage::ValidateField(int id) {
    KitThing* edit = FieldEdit(id);
    if (!edit)
        return true;
    const std::string text = EditText(edit);
    if (text.empty()) {
        // These two get a real 1 stored, so the solve that follows finds a value to read.
        if (id == kPgPerYear || id == kPgCompounds)
            StoreInput(id, edit, int2OBCD(1));
        else
            ClearInput(id);
        return true;
    }
    // Text typed while another window has the frame is checked all the
    // same, only without the error window: it must never be stored
    // unchecked.
    obcd value{};
    bool valid;
    if (PageWindowActive(this)) {
        valid = ValidateKitThing(edit) == 0;
        if (auto* e = dynamic_cast<QDOBCDEdit*>(edit))
            value = e->value;
    } else {
        valid = QuietlyValid(edit, &value);
    }
    if (!valid)
        return false;
    QDString shown;
    if (const obcd* stored = GetUncheckedValue(id))
        GetDisplayValue(*stored, shown);
    // Stores only text that differs from the display of the stored value, so an untouched field
    // keeps its hidden digits and the answers that depend on it.
    if (EditText(edit) != (shown.Text() ? shown.Text() : ""))
        StoreInput(id, edit, value);
    return true;
}

// Every field is checked even after one has failed; the results are not used.
void FinancialPage::ValidateFields() {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        ValidateField(f->key);
}

bool FinancialPage::IsValidField(unsigned short widgetId) {
    // The 64 ids from kEditBase on match the 64 bits of the field masks; kEditBase + 5 is the edit
    // of key 5.
    if (widgetId < kEditBase || widgetId >= kEditBase + 64)
        return false;
    return GetFieldInfo(widgetId - kEditBase) != nullptr;
}

bool FinancialPage::IsSolvable(int id) { return Find(static_cast<unsigned short>(kSolveBase + id), 1) != nullptr; }

// Null stops a solve, for one of two reasons. If the field is empty, the completion stays
// incomplete and its destructor reports. If the text was refused, Finished is called so that no
// second message follows. Once the completion is finished, later calls return null without
// checking their fields.
const obcd* FinancialPage::GetValidatedValue(FinancialCompletion& completion, int id) {
    if (trace && trace->trial) {
        // As the field shows it: P/Y and C/Y show 1 when empty.
        static const obcd one = int2OBCD(1);
        const obcd* stored = GetUncheckedValue(id);
        return stored || (id != kPgPerYear && id != kPgCompounds) ? stored : &one;
    }
    if (completion.IsIncomplete() && ValidateField(id))
        return GetUncheckedValue(id);
    // The edit's own check has reported already.
    completion.Finished();
    return nullptr;
}

// The target's old value must not feed its own solve. Skipping it also keeps it out of the trace's
// read mask, and this null leaves the completion as it was.
const obcd* FinancialPage::MaybeGetValidatedValue(FinancialCompletion& completion, int id, int target) {
    return id == target ? nullptr : GetValidatedValue(completion, id);
}

// On failure *out is left as it was, so callers must test the result before using it.
bool FinancialPage::GetInt(FinancialCompletion& completion, int id, int* out) {
    const obcd* v = GetValidatedValue(completion, id);
    if (!v)
        return false;
    *out = cast_to_int(*v);
    return true;
}

// trace is set for the whole solve, so reads and writes made deep inside SolveFor are recorded. A
// solve that reads keys 3 and 5 and writes 7 notes 7 as an answer from 3 and 5; typing a new value
// in 3 later empties 7.
void FinancialPage::Solve(int id) {
    SolveTrace solve;
    trace = &solve;
    {
        // The inner block ends the completion, and with it any report, before the trace is taken
        // away.
        FinancialCompletion completion(this);
        obcd value{};
        if (SolveFor(completion, id, &value))
            if (KitThing* edit = FieldEdit(id))
                SetAnswer(id, edit, value, true);
    }
    trace = nullptr;
    // Typed text the solve took in may have emptied earlier answers.
    ShowDroppedAnswers();
    // Noted last, after the inputs taken in during the solve have dropped earlier answers. Fields
    // both read and written are left out of the sources, so that an answer does not depend on
    // itself.
    if (calculation && solve.written)
        calculation->NoteAnswers(solve.written, solve.read & ~solve.written, solve.flags);
}

void FinancialPage::SetAnswer(int id, const obcd& value, bool focus) { SetAnswer(id, FieldEdit(id), value, focus); }

void FinancialPage::SetAnswer(int id, KitThing* edit, const obcd& value, bool focus) {
    // The key is recorded before the trial test, so a trial still tells what it would have written
    // while leaving store and screen untouched.
    if (trace)
        trace->written |= FinancialCalculation::FieldBit(id);
    if (trace && trace->trial)
        return;
    ShowValue(id, edit, value, focus);
}

// Takes back a read that the answer does not depend on. It has to follow the read, since a later
// one sets the bit again.
void FinancialPage::NotFrom(int id) {
    if (trace)
        trace->read &= ~FinancialCalculation::FieldBit(id);
}

void FinancialPage::StoreInput(int id, KitThing* edit, const obcd& value) {
    const obcd* old = GetUncheckedValue(id);
    // Compared before ShowValue, which overwrites the stored value. A field holding several values
    // counts as changed even if the first one equals the new value.
    const bool same = old && GetValueCount(id) == 1 && std::memcmp(old, &value, sizeof value) == 0;
    ShowValue(id, edit, value, false);
    if (!same)
        InputChanged(id);
}

void FinancialPage::ClearInput(int id) {
    // Leaving a field that was empty already is no change, so the answers stay.
    if (!GetUncheckedValue(id))
        return;
    ClearValue(id);
    InputChanged(id);
}

void FinancialPage::InputChanged(int id) {
    if (!calculation)
        return;
    calculation->DropAnswersFrom(id);
    ShowDroppedAnswers();
}

// Takes the calculation's list of dropped answers and empties their edits. Only text is cleared,
// as the values have already left the store. The loop ends at once when nothing was dropped.
void FinancialPage::ShowDroppedAnswers() {
    if (!calculation)
        return;
    const uint64_t keys = calculation->TakeDropped();
    for (const FieldInfo* f = GetFieldInfo(); keys && f && f->key >= 0; ++f)
        if (keys & FinancialCalculation::FieldBit(f->key))
            ClearField(FieldEdit(f->key));
}

// Stores first, then shows, so a field without an edit still gets its value. The edit's text is
// rounded to the display format, while its numeric value keeps all digits.
void FinancialPage::ShowValue(int id, KitThing* edit, const obcd& value, bool focus) {
    SetValue(id, value);
    if (!edit)
        return;
    QDString text;
    GetDisplayValue(value, text);
    if (auto* s = dynamic_cast<KitString*>(edit))
        s->DataSet(text.Text() ? text.Text() : "");
    if (auto* e = dynamic_cast<QDOBCDEdit*>(edit))
        e->value = value;
    if (focus && parent)
        MoveFocusTree(edit);
    RedrawThing(edit);
}

// Formats by the system's display mode and digit count. KeepFieldText and ValidateField compare an
// edit's text with this result to tell whether anything was typed, so whatever fills the edits
// must use this same formatting.
void FinancialPage::GetDisplayValue(const obcd& value, QDString& text) {
    char buffer[QD_TEXT_SIZE] = {};
    const int digits = GetGSETUP_FLAG(1);
    switch (GetGSETUP_FLAG(0)) {
    // The Norm setting is counted from 0, so a stored 0 becomes Norm 1 and a stored 1 becomes Norm
    // 2.
    case 0: QD_Norm_OBC(&value, buffer, digits + 1); break;
    case 1: QD_Fix_OBC(&value, buffer, digits); break;
    case 2: QD_Sci_OBC(&value, buffer, digits); break;
    default: break;
    }
    text = QDString(buffer);
}

void FinancialPage::SetValue(int id, const obcd& value) { SetValue(id, &value, 1); }

// Without a bound calculation the values are discarded.
void FinancialPage::SetValue(int id, const obcd* values, int count) {
    if (calculation)
        calculation->SetValue(id, values, count);
}

const obcd* FinancialPage::GetUncheckedValue(int id) {
    // The read is recorded even if the field turns out empty, because a value entered there later
    // could change the answer.
    if (trace)
        trace->read |= FinancialCalculation::FieldBit(id);
    return calculation ? calculation->GetValue(id) : nullptr;
}

int FinancialPage::GetValueCount(int id) { return calculation ? calculation->GetValueCount(id) : 0; }

void FinancialPage::ClearValue(int id) {
    if (calculation)
        calculation->ClearValue(id);
}

void FinancialPage::ClearField(KitThing* widget) { SetEditText(widget, ""); }

void FinancialPage::Clear() {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        ClearField(FieldEdit(f->key));
}

// The qualified call runs this class's Clear even if a derived page overrides it.
void FinancialPage::ClearFields() { FinancialPage::Clear(); }

// Goes through ShowValue instead of StoreInput: filling the edits is no change of input and must
// not empty the answers. The default 1 is thereby stored as well as shown.
void FinancialPage::UpdateFields() {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f) {
        KitThing* edit = FieldEdit(f->key);
        if (!edit)
            continue;
        if (const obcd* v = GetUncheckedValue(f->key))
            ShowValue(f->key, edit, *v, false);
        else if (f->key == kPgPerYear || f->key == kPgCompounds)
            ShowValue(f->key, edit, int2OBCD(1), false);
    }
}

int FinancialPage::GetFieldInfoCount() {
    int n = 0;
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        ++n;
    return n;
}

int FinancialPage::GetSettingsInfoCount() {
    int n = 0;
    for (const SettingsInfo* s = GetSettingsInfo(); s && s->flag >= 0; ++s)
        ++n;
    return n;
}

const FinancialInfo::FieldInfo* FinancialPage::GetFieldInfo(int id) {
    for (const FieldInfo* f = GetFieldInfo(); f && f->key >= 0; ++f)
        if (f->key == id)
            return f;
    return nullptr;
}

// An unknown id or a label of 0 gives an empty string, so the result can go straight to a widget.
const char* FinancialPage::GetFieldName(int id) {
    const FieldInfo* f = GetFieldInfo(id);
    return f && f->label > 0 ? GetLangText(f->label) : "";
}

int FinancialPage::GetFieldDescription(int id) {
    const FieldInfo* f = GetFieldInfo(id);
    return f ? f->description : 0;
}

// Counts table rows from 0, while the status buttons for settings count from 1, so callers pass
// the button number less one.
const FinancialInfo::SettingsInfo* FinancialPage::SettingAt(int index) {
    const SettingsInfo* s = GetSettingsInfo();
    for (int i = 0; s && s->flag >= 0; ++s, ++i)
        if (i == index)
            return s;
    return nullptr;
}

// Button 0 belongs to Solve and is cleared with the rest. Settings past the third get no status
// button, though Activate puts them in the Format tab.
void FinancialPage::AddSettings() {
    for (int n = 0; n <= 3; ++n)
        ClearStatusButton(n);
    for (int n = 1; n <= 3; ++n)
        if (const SettingsInfo* s = SettingAt(n - 1))
            UpdateStatusSetting(n, *s);
}

void FinancialPage::UpdateStatusSetting(int index, const SettingsInfo& setting) {
    // The stored flag is first mapped to the order in which the choices are listed. A result
    // outside the null-ended text list shows an empty button instead of reading past the list.
    const int choice = FinaMapToUIFormat(setting.flag, GetFlag(setting.flag));
    int count = 0;
    while (setting.statusTexts && setting.statusTexts[count])
        ++count;
    if (choice < 0 || choice >= count) {
        SetStatusButton(index, "");
        return;
    }
    const char* text = GetLangText(setting.statusTexts[choice]);
    // A status field without text takes no tap, so a mode with no short
    // name (Odd Period's Off) would stay for good: it shows its Format-tab
    // name instead.
    if ((!text || !*text) && setting.choices)
        text = GetLangText(setting.choices[choice]);
    SetStatusButton(index, text);
}

void FinancialPage::UpdateStatusSetting(int flag) {
    const SettingsInfo* s = GetSettingsInfo();
    for (int i = 0; s && s->flag >= 0; ++s, ++i)
        if (s->flag == flag) {
            UpdateStatusSetting(i + 1, *s);
            return;
        }
}

void FinancialPage::ToggleStatusSetting(int index, const SettingsInfo& setting) {
    // The three-way setting goes 0, 1, 2 and back to 0; the others go between 0 and 1.
    const int stored = GetFlag(setting.flag);
    // Odd Period has three modes and goes round them all; the others flip.
    const int next = setting.flag == kPgOddPeriodFlag ? (stored + 1) % 3 : (stored ^ 1);
    SetFlag(setting.flag, next);
    UpdateStatusSetting(index, setting);
    if (parent) {
        // The parent is told through the queue, so it handles the change after this tap has been
        // dealt with.
        KitMessage m(kSettingToggled, parent, this, static_cast<unsigned short>(setting.flag));
        if (KitMessageQueue* q = MessageQueue())
            q->Push(&m);
    }
}

void FinancialPage::ClickStatusSetting(unsigned short widgetId) {
    const int n = widgetId - kStatusSolve;
    if (const SettingsInfo* s = SettingAt(n - 1))
        ToggleStatusSetting(n, *s);
}

// Takes the system's current settings into the calculation. The parent gets both messages by
// direct call and has handled them before the next setting is read.
void FinancialPage::UpdateSettings() {
    for (const SettingsInfo* s = GetSettingsInfo(); s && s->flag >= 0; ++s) {
        SetFlag(s->flag, GetFinSETUP_FLAG(s->flag));
        if (parent) {
            parent->Message(KitMessage(kSettingChanged, parent, this, static_cast<unsigned short>(s->flag)));
            parent->Message(KitMessage(kSettingToggled, parent, this, static_cast<unsigned short>(s->flag)));
        }
    }
}

int FinancialPage::GetFlag(int flag) {
    // The trace has 32 bits for settings, and shifting by a number outside 0 to 31 would be
    // undefined.
    if (trace && flag >= 0 && flag < 32)
        trace->flags |= uint32_t(1) << flag;
    return calculation ? calculation->GetFlag(flag) : -1;
}

void FinancialPage::SetFlag(int flag, int value) {
    if (calculation)
        calculation->SetFlag(flag, value);
    // The calculation may have dropped answers that used the old setting; their edits are emptied
    // here.
    ShowDroppedAnswers();
}

int FinancialPage::GetUIFlag(int flag) { return FinaMapToUIFormat(flag, GetFlag(flag)); }

void FinancialPage::SetHelpMessage(int message, bool open) {
    if (document)
        document->SetHelpMessage(message, open);
}

void FinancialPage::SetStatusButton(int index, const char* text) {
    if (document)
        document->SetStatusButton(index, text);
}

void FinancialPage::ClearStatusButton(int index) {
    if (document)
        document->ClearStatusButton(index);
}

// Copies the number out, so the caller's operand no longer depends on the stored one. On false,
// *value is unchanged.
bool FinancialPage::Need(FinancialCompletion& completion, int id, obcd* value) {
    const obcd* v = GetValidatedValue(completion, id);
    if (!v)
        return false;
    *value = *v;
    return true;
}

int FinancialPage::Answer(FinancialCompletion& completion, const obcd& result, obcd* value) {
    obcd r = result;
    // An error value is no answer, and neither is an overflow: an infinity,
    // or a number the engine carried past the calculator's range of
    // |x| < 1E100, would pass for a result in the field.
    obcd limit = int2OBCD(1);
    // Shifting 1 by 100 decimal places makes 1E100. The size must be strictly below it: 9.99E99
    // passes, while 1E100 and -1E100 are refused.
    Cal_shift_OBCD(&limit, 100);
    obcd size = result;
    Cal_abs_OBCD(&size);
    if (Cal_comp0_OBCD(&r) == 240 || Cal_jdata_OBC(&r) != CNUM || Cal_comp_OBCD(&size, &limit) != RLT) {
        // The 0 returned here makes Solve skip SetAnswer, so the target field keeps what it held.
        completion.OverrideError(kCalculationError);
        return 0;
    }
    *value = result;
    completion.Finished();
    return 1;
}
