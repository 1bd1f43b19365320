/*
 * Builds a column of prompts, fields and remove buttons for an animation and carries edits back
 * into it. LayoutWindow hands out consecutive control ids, and the other methods decode them
 * through firstAnimationId, firstTraceId and lastId, so layout and decoding must change together.
 * Message turns button and Return signals into removals or a store of all fields; losing the focus
 * stores them too. RefreshDisplay then destroys the lines and lays them out again, but only when
 * the animation reports a change.
 */
#include "apps/geometry/EditAnimationWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry/GeometryDocument.h"
#include "cas/kernel/Modes.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace edit_animation {

// Children of this type survive Clear; all others are destroyed and built anew.
constexpr unsigned char kKeptChildType = 7;
constexpr int kFieldFont = 18, kPromptFont = 29;
constexpr short kFieldWidth = 80, kMaxField = 40;

constexpr unsigned char kReturnSignal = 13;

// Signals pack an id and a kind into one number: 128 + 16 * id + kind, where kind 8 is a command
// and kind 13 is Return. A command from id 2004 arrives as 32200, and (32200 - 136) / 16 gives
// 2004 again.
bool IsCommand(unsigned short type) { return type > 127 && (type & 0x0F) == 8; }
bool IsReturn(unsigned short type) { return type > 127 && (type - 128) % 16 == kReturnSignal; }
unsigned short SignalId(unsigned short type) { return static_cast<unsigned short>((type - 128) / 16); }
unsigned short CommandId(unsigned short type) { return static_cast<unsigned short>((type - 136) / 16); }

// A prompt; the next line starts one pixel below it.
short AddPrompt(KitThing* parent, short x, short y, const char* text, int font = kPromptFont) {
    // Names are the caller's temporaries: the prompt keeps a copy.
    auto* p = new KitPrompt(x, y, text, 0, KitPrompt::StyleCopyText,
                            KitTextThing::GetDefaultFont(static_cast<unsigned char>(font)));
    parent->Add(p, 0);
    return static_cast<short>(p->fullRect.bottom + 1);
}

// An edit field whose Return stores the window's fields, as a tap
// elsewhere does, instead of breaking the line (which scrolled the entry out
// of the field and spoiled it). The window hears of it by a queued signal:
// it may rebuild its fields, this one too, once the key is done with it.
class Field : public KitEditBox {
public:
    using KitEditBox::KitEditBox;
    unsigned short Message(const KitMessage& m) override {
        // The key is swallowed only while the field can be edited; otherwise the base class
        // handles it as usual.
        if (m.type == MsgKeyDown && m.data == 13 && IsEditable()) {
            SendSignal(kReturnSignal);
            return 0;
        }
        return KitEditBox::Message(m);
    }
};

void AddField(KitThing* parent, short x, short y, unsigned short id, const QDString& text) {
    auto* field = new Field(KitRect(x, y, static_cast<short>(x + kFieldWidth), static_cast<short>(y + 20)), id,
                            0x1101, const_cast<char*>(""), kMaxField);
    field->SetFont(KitTextThing::GetDefaultFont(kFieldFont));
    field->DataSet(text.Text());
    parent->Add(field, 0);
}

void AddRemove(KitThing* parent, short x, short y, unsigned short id) {
    parent->Add(new KitTextButton(KitRect(x, y, static_cast<short>(x + 60), static_cast<short>(y + 24)),
                                  GetLangText(1375), id, 0x8080, 0xFFFF),
                0);
}

// LayoutWindow and TraceOfLine both filter with this test. They must go on sharing it, or a line's
// button would remove a different trace.
bool ShownTrace(trace* t) {
    gpoint* p = t ? t->point() : nullptr;
    return t && t->state != trace::kRemoved && p && !p->is_deleted();
}

// The text of a child field, or null when there is none.
const char* FieldText(KitThing* parent, unsigned short id) {
    auto* field = dynamic_cast<KitTextThing*>(parent->Find(id, 1));
    return field ? field->GetText() : nullptr;
}

// A whole decimal number, with a sign allowed; false for anything else.
bool ParseCount(const char* text, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    // The end test refuses trailing characters, so "12a" and "12 " fail, while strtol itself skips
    // leading blanks. A number too large for long is clamped and still returns true, so the caller
    // has to check the range.
    return end != text && *end == '\0';
}

} // namespace edit_animation


EditAnimationWindow::EditAnimationWindow(KitRect rect, QDModuleWindow* owner, GeometryDocument* doc,
                                         QDMainFrame* frame)
    : QDModuleWindow(rect, owner, doc, frame) {
    LayoutWindow();
    SetScrollMode(2);
}

GeometryDocument* EditAnimationWindow::Document() const { return dynamic_cast<GeometryDocument*>(GetDocument()); }

animation* EditAnimationWindow::GetAnimation() const {
    GeometryDocument* d = Document();
    return d ? &d->anim : nullptr;
}

// Ids run on without gaps: 2001 is the step count, then each animated point takes three (start,
// end, remove), then each shown trace takes one. With two animated points these are 2002 to 2004
// and 2005 to 2007, and the first trace gets 2008.
void EditAnimationWindow::LayoutWindow() {
    animation* a = GetAnimation();
    if (!a) return;
    const short x = clientRect.left;
    short y = clientRect.top;
    edit_animation::AddPrompt(this, x, static_cast<short>(y + 1), GetLangText(1229));
    edit_animation::AddField(this, static_cast<short>(x + 98), static_cast<short>(y + 5), kStepsId,
             QDString(std::to_string(a->get_steps()).c_str()));
    y = static_cast<short>(y + 5 + 20 + 20);
    animationsTop = y;
    y = edit_animation::AddPrompt(this, x, y, GetLangText(1231));
    firstAnimationId = kFirstAnimationId;
    int id = firstAnimationId;
    {
        // The replaced fonts apply only inside this block, so the section prompts before and after
        // it keep the normal ones.
        TemporaryFontOverride six(6, edit_animation::kFieldFont), seven(7, edit_animation::kFieldFont);
        for (ganimation* g : a->animated()) {
            gobject* point = g->first_object();
            const QDString name = point ? point->get_name() : QDString();
            edit_animation::AddPrompt(this, 4, y, name.Text());
            // A name of four or more characters would run into the "t0" prompt at x 62, so the
            // fields move down below it.
            if (name.CharCount() >= 4) y = static_cast<short>(y + 18);
            edit_animation::AddPrompt(this, 62, y, "t0");
            edit_animation::AddPrompt(this, 62, static_cast<short>(y + 35), "t1");
            edit_animation::AddField(this, 102, y, static_cast<unsigned short>(id), g->t0_display());
            edit_animation::AddField(this, 102, static_cast<short>(y + 35), static_cast<unsigned short>(id + 1), g->t1_display());
            edit_animation::AddRemove(this, 184, y, static_cast<unsigned short>(id + 2));
            id += 3;
            y = static_cast<short>(y + 70);
        }
    }
    tracesTop = y;
    y = edit_animation::AddPrompt(this, x, y, GetLangText(1232));
    firstTraceId = id;
    {
        TemporaryFontOverride six(6, edit_animation::kFieldFont), seven(7, edit_animation::kFieldFont);
        for (trace* t : a->traces()) {
            if (!edit_animation::ShownTrace(t)) continue;
            const QDString name = t->point()->get_name();
            edit_animation::AddPrompt(this, 4, y, name.Text(), edit_animation::kFieldFont);
            // Trace lines have no fields, so the name has more room before the button at x 184 and
            // only 12 characters or more push it down.
            if (name.CharCount() >= 12) y = static_cast<short>(y + 18);
            edit_animation::AddRemove(this, 184, y, static_cast<unsigned short>(id));
            ++id;
            y = static_cast<short>(y + 70);
        }
    }
    // With no points and no traces this is 2001, the step field's id, so the range of button ids
    // is empty.
    lastId = id - 1;
}

void EditAnimationWindow::Clear() {
    KitThing* c = first;
    while (c) {
        // Read before Destroy, after which the child can no longer be asked for its neighbour.
        KitThing* next = c->next;
        if (c->type != edit_animation::kKeptChildType) Destroy(c);
        c = next;
    }
}

void EditAnimationWindow::RefreshDisplay() {
    animation* a = GetAnimation();
    if (!a || !a->dirty()) return;
    // Lowered before the rebuild, so that a change reported from here on is not lost.
    a->changed = false;
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    // The old lines must go first: Find looks controls up by id, and the new ones reuse the same
    // ids.
    Clear();
    LayoutWindow();
    Resize(fullRect);
    if (screen) {
        screen->Invalidate(fullRect);
        if (parent) Draw();
        screen->EndDraw();
    }
}

void EditAnimationWindow::UpdateDocumentFromWindow() {
    animation* a = GetAnimation();
    GeometryDocument* d = Document();
    if (!a || !d) return;
    long steps = 0;
    if (edit_animation::ParseCount(edit_animation::FieldText(this, kStepsId), steps)) {
        // Writes the number back in plain form, so "+7" or "007" becomes "7" in the field.
        if (auto* field = dynamic_cast<KitTextThing*>(Find(kStepsId, 1)))
            field->DataSet(std::to_string(steps).c_str());
    } else {
        steps = 0;
    }
    // Text that is no number arrives here as 0 and goes through the same range test. When the
    // value is refused, raising changed makes RefreshDisplay show the stored count again.
    if (steps >= animation::kMinSteps && steps <= animation::kMaxSteps) a->set_steps(static_cast<int>(steps));
    else a->changed = true;

    // The bounds are stored under the angle mode of the drawing's graph format. The mode is
    // global, so it is saved here and put back after the loop.
    const int saved = alg_get_angle_mode();
    const int format = GetGeometryGraphFormat();
    if (format >= 0 && format <= 2) alg_set_angle_mode(format);
    // Walks the points in the same order and with the same step of 3 as LayoutWindow; the list
    // must still be the one the fields were laid out for.
    int id = firstAnimationId;
    for (ganimation* g : a->animated()) {
        const char* t0 = edit_animation::FieldText(this, static_cast<unsigned short>(id));
        const char* t1 = edit_animation::FieldText(this, static_cast<unsigned short>(id + 1));
        // A field that cannot be found counts as empty text.
        QDString s0(t0 ? t0 : ""), s1(t1 ? t1 : "");
        if (!g->set_bounds(s0, s1)) a->changed = true;
        id += 3;
    }
    alg_set_angle_mode(saved);
    // Last on purpose: a rebuild destroys the fields whose text was read above.
    RefreshDisplay();
}

// Needs an id between firstAnimationId and lastId, which Message checks. With ids from 2002, id
// 2006 has offset 4: 4 % 3 = 1 is the end field and 4 / 3 = 1 is the second point.
int EditAnimationWindow::AnimationFromButtonID(unsigned short id, int& kind) const {
    if (id >= firstTraceId) {
        kind = kRemoveTrace;
        return id - firstTraceId;
    }
    const int a = id - firstAnimationId;
    kind = a % 3 == 0 ? kStartField : a % 3 == 1 ? kEndField : kRemoveAnimation;
    return a / 3;
}

int EditAnimationWindow::TraceOfLine(int line) const {
    animation* a = GetAnimation();
    if (!a || line < 0) return -1;
    const auto& list = a->traces();
    int shown = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!edit_animation::ShownTrace(list[i])) continue;
        if (shown++ == line) return static_cast<int>(i);
    }
    return -1;
}

void EditAnimationWindow::Changed() {
    if (GeometryDocument* d = Document()) d->OnChangedData(this);
    // Does nothing if the document's notice has already led to a refresh, because the change flag
    // is then down.
    RefreshDisplay();
}

void EditAnimationWindow::RemoveTrace(int line) {
    GeometryDocument* d = Document();
    // Checked before saving, so that a line that does not exist leaves no empty undo step.
    if (!d || TraceOfLine(line) < 0) return;
    // Saving for undo drops the traces removed before from the list: the
    // line's place in it is found after.
    d->SaveStateForUndo();
    const int i = TraceOfLine(line);
    if (i >= 0) d->anim.remove_trace(i, &d->engine);
    Changed();
}

void EditAnimationWindow::RemoveAnimation(int index) {
    GeometryDocument* d = Document();
    if (!d || index < 0 || index >= static_cast<int>(d->anim.animated().size())) return;
    d->SaveStateForUndo();
    d->anim.remove_animation(index, &d->engine);
    Changed();
}

void EditAnimationWindow::OnButton(unsigned short id) {
    int kind = 0;
    const int line = AnimationFromButtonID(id, kind);
    // Ids of the start and end fields decode to other kinds and are ignored here.
    if (kind == kRemoveTrace) RemoveTrace(line);
    else if (kind == kRemoveAnimation) RemoveAnimation(line);
}

void EditAnimationWindow::StoreOnReturn(unsigned short id) {
    UpdateDocumentFromWindow();
    // The field may have been built anew: the one of that id keeps the focus.
    KitThing* field = Find(id, 1);
    KitPresentationManager* pm = Presentation();
    // Focus moves only to a visible field that does not already have it.
    if (field && field->IsVisible() && pm && pm->inputThing != field) pm->MoveFocusTree(field);
}

void EditAnimationWindow::OnLoseFocus() {
    // Stores the fields before the base class handles the loss of focus.
    UpdateDocumentFromWindow();
    QDModuleWindow::OnLoseFocus();
}

void EditAnimationWindow::OnDataChanged() { RefreshDisplay(); }

void EditAnimationWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    screen->EndDraw();
}

unsigned short EditAnimationWindow::Message(const KitMessage& m) {
    if (edit_animation::IsCommand(m.type)) {
        const unsigned short id = edit_animation::CommandId(m.type);
        // The step field's id lies below this range, as it has no button; the Return test further
        // down includes it.
        if (id >= firstAnimationId && id <= lastId) {
            OnButton(id);
            return 0;
        }
    }
    if (edit_animation::IsReturn(m.type)) {
        const unsigned short id = edit_animation::SignalId(m.type);
        if (id >= kStepsId && id <= lastId) {
            StoreOnReturn(id);
            return 0;
        }
    }
    // By the packing above this number is a command with id 1905. That is below firstAnimationId,
    // so it gets past the first test and goes to the other window of the frame, if there is one.
    if (m.type == 30616 && mainFrame) {
        if (QDModuleWindow* other = mainFrame->OtherWindow(this)) return other->Message(m);
    }
    return QDModuleWindow::Message(m);
}
