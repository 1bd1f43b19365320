/*
 * Implements the calculation line and the text line, and the helpers that check, convert and store
 * their contents. Evaluate reads the line's raw text, runs it through QDExpression under the
 * line's own exact or decimal mode, stores a good result as the answer and otherwise reports the
 * error and places the cursor. Both lines are cloned by building a new window and copying the math
 * window into it, and are sized to their inner window. On reading and, for text lines, on writing,
 * piecewise expressions pass through a pair of substitutions that keep them as plain text in the
 * file.
 */
#include "apps/main/EZettelMathWindowQD.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/shared/ExpressionToMathObject.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NsolveResult.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/StringMathObject.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SystemFlags.h"

namespace {

// CAS error texts run to the kernel's text size.
constexpr size_t kErrorText = 30720;

// The evaluation's message boxes: "ERROR!", "WARNING!" and their texts.
constexpr int kErrorTitle = 340, kWarningTitle = 450, kMoreSolutions = 2666, kChangeToVerticalView = 2669;

// The inner window's bit that keeps text rows in text mode.
constexpr unsigned short kTextModeBit = 0x0200;

bool containsPiecewise(const QDString& text) { return std::strstr(text.Text(), "piecewise(") != nullptr; }

} // namespace

// ---- the calculation line ---------------------------------------------------

EZettelMathWindowQD::EZettelMathWindowQD(const KitRect& rect, int mathStyle, unsigned short id, unsigned short style,
                                         bool flag, short maxObjects, short maxCharacters)
    : TabArrowMathWindowQD(rect, mathStyle & 3, id, style, false, MathWindowSingleLine, maxObjects, maxCharacters, 0, 0,
                           0) {
    type = KindCalculationLine;
    // A true flag leaves the echo bit unset here; Clone passes true and then sets the bit itself.
    if (mathWindow && !flag) mathWindow->flags |= MathWindowQD::FlagAnswerEcho;
}

void EZettelMathWindowQD::CopyMathWindow(MathWindowQD* other) {
    TabArrowMathWindowQD::CopyMathWindow(other);
    if (!mathWindow) return;
    // Id and font are set after the base class has copied, so that these values are the ones that
    // remain.
    mathWindow->id = CalculationLineMathId;
    mathWindow->SetFont(KitTextThing::GetDefaultFont(25));
}

bool EZettelMathWindowQD::Evaluate(QDString& result, bool selectionOnly, bool) {
    // Every set-up change made while the line evaluates is undone on return.
    PreserveAllFlags keep;
    // Cleared before the first test, so every early return leaves an empty result.
    result = QDString("");
    if (!mathWindow || IsReadOnlyLine()) return false;
    const QDString text = mathWindow->GetRawText(selectionOnly);
    if (text.IsEmpty()) return false;
    CalcBusyDispON();

    // The calculation mode is 0 for exact and 1 for decimal. It is switched only when the line's
    // own mode differs from it, and changed records that it must be switched back.
    const int calc = alg_get_calc_mode();
    bool changed = false;
    if (evalMode == EvalDecimal && calc == 0) {
        alg_set_calc_mode(1);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
        changed = true;
    } else if (evalMode == EvalExact && calc == 1) {
        alg_set_calc_mode(0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        changed = true;
    }
    // Both the solver's note and the warnings are reset first, so that what is read afterwards
    // belongs to this calculation.
    nsolve_result() = 0;
    alg_clear_fincalc_warning(1);

    int error = 0;
    int position = 0;
    // The solver's note is read before the result is printed: the print
    // starts a calculation of its own, which clears it.
    int moreSolutions = 0;
    {
        QDExpression e(text, &error, 1, &position, 1);
        moreSolutions = nsolve_result();
        if (!error) {
            // Set after the calculation, so that these two flags act only on the printing.
            SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
            SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
            result = e.AsString(&error);
        }
    }
    if (changed) {
        // changed is true only if the mode was the opposite one before, so the old value follows
        // from evalMode: a decimal line goes back to 0, an exact one to 1.
        const int back = evalMode == EvalDecimal ? 0 : 1;
        alg_set_calc_mode(back);
        SetGSETUP_FLAG(GSETUP_DECIMAL, back);
    }
    // The busy display ends before any message window can open.
    CalcBusyDispOFF();

    if (!error && !result.IsEmpty()) {
        // The answer is stored before the warnings are shown; a warning does not turn the result
        // into a failure.
        store_answer(result.Text());
        if (moreSolutions) ErrorWindow(GetLangText(kWarningTitle), GetLangText(kMoreSolutions), false);
        std::vector<char> warning(kErrorText, 0);
        // The warning runs over several lines: the error layout's text box
        // breaks them, the plain message window would draw one cut line.
        if (alg_is_fincalc_warning(warning.data())) ErrorWindow(GetLangText(kWarningTitle), warning.data(), true);
        alg_clear_fincalc_warning(0);
        return true;
    }
    alg_clear_fincalc_warning(0);
    // This code ends the evaluation without a message and leaves the cursor where it was.
    if (error == 134) return false;
    if (error == 148) {
        ErrorWindow(GetLangText(kErrorTitle), GetLangText(kChangeToVerticalView), false);
        return false;
    }
    // When CasErrWin returns 1000, focus and cursor stay untouched.
    if (CasErrWin(error) == 1000) return false;
    MoveFocusTree(mathWindow);
    // Position 0 means that the error has no known place in the text; then only a full selection
    // is given up.
    if (position)
        mathWindow->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    else if (mathWindow->IsSelectAll())
        mathWindow->OnCursorMoved(false);
    // For these codes the error text itself becomes the result and the return value is true. True
    // therefore means that there is something to show, not that the calculation succeeded, and no
    // answer is stored.
    if (error == 4 || error == 15 || error == 17) {
        std::vector<char> message(kErrorText, 0);
        recall_error_msg(message.data(), error);
        result = QDString(message.data());
        return true;
    }
    return false;
}

// Both marks hold only for the duration of Evaluate. Its early returns also come back through
// here, so they are cleared after a failed evaluation too.
bool EZettelMathWindowQD::Evaluate_AssistantOK(QDString& result, bool selectionOnly, bool) {
    alg_set_assistant_calc_ok();
    g_cas.variables.CAS_Prog = 1;
    const bool shown = Evaluate(result, selectionOnly, false);
    g_cas.variables.CAS_Prog = 0;
    alg_clear_assistant_calc_ok();
    return shown;
}

// Only the two overrides are dropped; another mode value stays as it is.
void EZettelMathWindowQD::ResetEvalMode() {
    if (evalMode == EvalExact || evalMode == EvalDecimal) evalMode = EvalFollowSetup;
}

// Turns exact into decimal and back, going by what is in effect now. With an exact set-up,
// EvalFollowSetup becomes EvalDecimal and the next call returns to EvalFollowSetup. An override
// that has come to equal the set-up, such as EvalExact with mode 0, becomes the opposite override.
void EZettelMathWindowQD::ToggleEvalMode() {
    const int c = alg_get_calc_mode();
    switch (evalMode) {
    case EvalFollowSetup: evalMode = c == 0 ? EvalDecimal : EvalExact; break;
    case EvalExact: evalMode = c == 0 ? EvalDecimal : EvalFollowSetup; break;
    case EvalDecimal: evalMode = c == 0 ? EvalFollowSetup : EvalExact; break;
    default: break;
    }
}

// Sets the wanted mode rather than alternating. An override is stored only if the set-up differs:
// decimal wanted under a decimal set-up gives EvalFollowSetup. Modes above EvalDecimal are left
// alone.
void EZettelMathWindowQD::ToggleEvalMode(int wanted) {
    if (evalMode > EvalDecimal) return;
    const int c = alg_get_calc_mode();
    if (wanted == EvalDecimal)
        evalMode = c == 1 ? EvalFollowSetup : EvalDecimal;
    else
        evalMode = c == 1 ? EvalExact : EvalFollowSetup;
}

// Reads the fields in the order in which WriteData puts them: style word, read-only byte, mode
// byte, object. WriteData always includes the mode byte, so its data needs withMode true; without
// it the next byte would be taken as part of the object.
void EZettelMathWindowQD::ReadData(QDReadFile& file, bool withMode) {
    const unsigned short style = file.ReadWord();
    const bool readOnly = file.ReadByte() != 0;
    evalMode = EvalFollowSetup;
    if (withMode) evalMode = static_cast<uint8_t>(file.ReadByte());
    SetMathStyle(style & 3);
    if (!mathWindow) return;
    LinearMathObject* read = LinearMathObject::Read(file);
    // If no object can be read, the line keeps its old content, but style and evalMode have
    // already changed.
    if (!read) return;
    mathWindow->SetReadOnly(readOnly);
    mathWindow->SetMathObject(Substitute2DPicewiseRead(CLinearMathObject(read)), true);
    ResizeToFitMath();
}

void EZettelMathWindowQD::WriteData(QDWriteFile& file) {
    if (!mathWindow) return;
    file.WriteWord(static_cast<unsigned short>(MathStyleOf()));
    file.WriteByte(IsReadOnlyLine() ? 1 : 0);
    file.WriteByte(static_cast<int>(evalMode));
    // The leading fields are written even when there is no valid content to follow them.
    if (mathWindow->IsValid()) mathWindow->content->Write(file);
}

// Returns null if the content could not be copied, after deleting the half-made window, so callers
// must check the result.
EZettelMathWindowQD* EZettelMathWindowQD::Clone() {
    auto* copy = new EZettelMathWindowQD(fullRect, MathStyleOf(), id, Style(), true, mathWindow ? mathWindow->maxObjects : -1,
                                         mathWindow ? mathWindow->maxCharacters : -1);
    if (copy->mathWindow) copy->mathWindow->flags |= MathWindowQD::FlagAnswerEcho;
    copy->evalMode = evalMode;
    copy->CopyMathWindow(mathWindow);
    if (!copy->mathWindow || !copy->mathWindow->IsValid()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

// ---- the text line -----------------------------------------------------------

EZettelTextWindowQD::EZettelTextWindowQD(const KitRect& rect, unsigned short id, unsigned short style)
    : EZettelTextWindowQD(rect, id, style, MathWindowSingleLine) {}

EZettelTextWindowQD::EZettelTextWindowQD(const KitRect& rect, unsigned short id, unsigned short style,
                                         MathWindowType kind)
    : TabArrowMathWindowQD(rect, 0, id, style, false, kind, 0x7800, 0x7800, 0, 0, 0) {
    type = KindTextLine;
    if (mathWindow) {
        mathWindow->SetDisplayBox(false);
        // Set once the base constructor has created the inner window.
        mathWindow->flags |= kTextModeBit;
    }
}

unsigned short EZettelTextWindowQD::Message(const KitMessage& m) { return TabArrowMathWindowQD::Message(m); }

void EZettelTextWindowQD::CopyMathWindow(MathWindowQD* other) {
    TabArrowMathWindowQD::CopyMathWindow(other);
    if (!mathWindow) return;
    mathWindow->id = TextLineMathId;
    // The copied content may come from a window with another box mode, so the mode is applied
    // again to this window's content.
    mathWindow->ApplyBoxMode(mathWindow->content, false);
}

// Text lines store the object alone, without the style, read-only and mode fields of the
// calculation line.
void EZettelTextWindowQD::ReadData(QDReadFile& file) {
    LinearMathObject* read = LinearMathObject::Read(file);
    if (!read) return;
    CLinearMathObject object(read);
    if (mathWindow) mathWindow->SetMathObject(Substitute2DPicewiseRead(object), true);
    ResizeToFit();
}

void EZettelTextWindowQD::WriteData(QDWriteFile& file) {
    if (!mathWindow) return;
    // For a piecewise text this is a plain text object, which ReadData parses back.
    CLinearMathObject object = Substitute2DPicewiseSave(mathWindow);
    if (object.IsValidObject()) object->Write(file);
}

// Fits the line to its inner window: the outer height follows the inner one, and the content is
// moved right if it has left room at the right edge.
void EZettelTextWindowQD::ResizeToFit() {
    if (!mathWindow) return;
    const KitRect old = fullRect;
    const KitRect inner = mathWindow->fullRect;
    bool moved = false;
    if (inner.top != clientRect.top || inner.bottom != clientRect.bottom) {
        KitRect next = fullRect;
        // Each edge moves by the distance between inner window and client area. If the client area
        // ends at 30 and the inner window at 45, the bottom moves down by 15.
        next.top = static_cast<short>(next.top + inner.top - clientRect.top);
        next.bottom = static_cast<short>(next.bottom + inner.bottom - clientRect.bottom);
        // The qualified call runs the plain KitThing resize and bypasses any override.
        KitThing::Resize(next);
        moved = true;
        if (parent)
            if (KitMessageQueue* q = MessageQueue()) {
                // The parent is told through the queue, so it reacts after this method and not in
                // the middle of the resize.
                KitMessage m(MathMsgResized, parent, mathWindow);
                q->Push(&m);
            }
    }
    if (inner.right < clientRect.right && inner.left < clientRect.left) {
        // The smaller gap wins, so neither edge is pushed past the client area. With a client area
        // from 0 to 100 and content from -30 to 90 the gaps are 10 and 30; a shift of 10 gives -20
        // to 100.
        const short dx = static_cast<short>(std::min(clientRect.right - inner.right, clientRect.left - inner.left));
        KitRect shifted = inner;
        shifted.left = static_cast<short>(shifted.left + dx);
        shifted.right = static_cast<short>(shifted.right + dx);
        mathWindow->Resize(shifted);
        moved = true;
    }
    if (moved && IsVisible())
        if (KitScreen* scr = Screen()) {
            // The old rectangle is invalidated as well, since a line that shrinks uncovers part of
            // it.
            scr->Invalidate(old);
            scr->Invalidate(fullRect);
            scr->BeginDraw(this);
            Draw();
            scr->EndDraw();
        }
}

// Keeps the single-line or multi-line kind of the source and, like the calculation line, returns
// null when the content could not be copied.
EZettelTextWindowQD* EZettelTextWindowQD::Clone() {
    auto* copy = new EZettelTextWindowQD(fullRect, id, Style(),
                                         LineWrappingEnabled() ? MathWindowMultiLine : MathWindowSingleLine);
    copy->CopyMathWindow(mathWindow);
    if (!copy->mathWindow || !copy->mathWindow->IsValid()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

TabArrowMathWindowQD* ActiveMathWindowUI::CreateMathWindow(const KitRect& rect, int, unsigned short id,
                                                          unsigned short style, bool flag, MathWindowType) {
    // The style and window kind handed in are not used: this creates an entry-style calculation
    // line, and window keeps a pointer to it.
    auto* line = new EZettelMathWindowQD(rect, EZettelMathWindowQD::StyleEntry, id, style, flag, 0x7800, 0x7800);
    window = line;
    return line;
}

// ---- shared functions -------------------------------------------------------

QDString RemoveSelect(const QDString& text) {
    std::string s(text.Text());
    static const std::string mark = "select(";
    size_t from = 0;
    // Removes each "select(" with its matching bracket and keeps what is between them:
    // "1+select(2*(3))" first becomes "1+2*(3))", then the depth count finds the last bracket and
    // leaves "1+2*(3)".
    for (size_t at = s.find(mark, from); at != std::string::npos; at = s.find(mark, from)) {
        s.erase(at, mark.size());
        int depth = 1;
        size_t i = at;
        for (; i < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            if (s[i] == ')' && --depth == 0) break;
        }
        // With no matching bracket the rest stays as it is and the search ends.
        if (i >= s.size()) break;
        s.erase(i, 1);
        // Searching on from the start of the kept text, not from its end, also finds a select
        // nested inside.
        from = at;
    }
    return QDString(s.c_str());
}

CLinearMathObject Substitute2DPicewiseSave(MathWindowQD* window) {
    if (!window) return CLinearMathObject();
    const QDString text = window->GetRawText(true);
    // Content without a piecewise call is returned as the window's own object, not rebuilt from
    // text.
    if (!containsPiecewise(text)) return window->content;
    return CLinearMathObject(new StringMathObject(RemoveSelect(text)));
}

// The counterpart of Substitute2DPicewiseSave: only a text object that contains a piecewise call
// is parsed into a math object, and everything else passes through unchanged.
CLinearMathObject Substitute2DPicewiseRead(CLinearMathObject object) {
    if (!object.IsValidObject() || object->Type() != LinearMathObject::KindText) return object;
    const QDString text = object->ConvertToText();
    if (!containsPiecewise(text)) return object;
    CLinearMathObject parsed = QDString_to_LinearMathObject(text, false, false, true);
    // If the parse fails the text object is kept, so the content is not lost.
    return parsed.IsValidObject() ? parsed : object;
}

CLinearMathObject ErrorTextObject(int code) {
    std::vector<char> text(kErrorText, 0);
    recall_error_msg(text.data(), code);
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(text.data()), false, false, false);
    // An error text that cannot be converted is shown as a plain string object instead.
    return object.IsValidObject() ? object : CLinearMathObject(new StringMathObject(QDString(text.data())));
}

int ValidateMathWindow(MathWindowQD* window, bool report, bool rewrite) {
    // A missing or read-only window counts as valid, because the user has nothing to correct
    // there.
    if (!window || (window->flags & MathWindowQD::FlagReadOnly)) return 1;
    const QDString text = window->GetRawText(false);
    int error = 0;
    int position = 0;
    // An empty line is given the syntax error code directly, without starting a parse.
    if (text.IsEmpty()) {
        error = 2;
    } else {
        QDExpression e(text, &error, 0, &position, 0);
        if (!error) {
            if (rewrite) {
                // The conversion takes place while e still exists, since it works on the
                // expression that e holds.
                CLinearMathObject object = expression_to_math_object(e.GetInternalExpression());
                if (!object.IsValidObject()) return 0;
                window->SetMathObject(object, true);
            }
            return 1;
        }
    }
    // Without report the caller learns only that the line is invalid; focus and cursor do not
    // move.
    if (report) {
        window->MoveFocusTree(window);
        CasErrWin(error);
        if (position) window->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    }
    return 0;
}
