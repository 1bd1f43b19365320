#include "apps/main/EZettelMathWindowQD.h"

#include <cstring>
#include <vector>

#include "apps/main/ExpressionToMathObject.h"
#include "apps/main/TextToMath.h"
#include "apps/system/SetupFlags.h"
#include "apps/system/SystemState.h"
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
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SystemFlags.h"

namespace {

// CAS error texts run to the kernel's text size.
constexpr size_t kErrorText = 30720;

bool containsPiecewise(const QDString& text) { return std::strstr(text.Text(), "piecewise(") != nullptr; }

} // namespace

// ---- the container -------------------------------------------------------

LineWindowBase::LineWindowBase(const KitRect& rect, unsigned short style, unsigned short id, bool readOnly,
                               short maxObjects, short maxCharacters)
    : QDFrameWindow(rect, style) {
    type = KindCalculationLine;
    RemoveStatus(0x8200);
    KitRect inner(clientRect.left, clientRect.top, static_cast<short>(clientRect.left + 100),
                  static_cast<short>(clientRect.top + 100));
    mathWindow = new MathWindowQD(inner, true, id, readOnly, MathWindowSingleLine, maxObjects, maxCharacters, 0, 0, 0);
    Add(mathWindow, 0);
}

void LineWindowBase::SetMathWindow(MathWindowQD* w) {
    if (w == mathWindow) return;
    if (mathWindow) {
        Remove(mathWindow, 0);
        if (w) delete mathWindow;
    }
    mathWindow = w;
    if (w) Add(w, 0);
}

void LineWindowBase::CopyMathWindow(MathWindowQD* other) {
    if (!mathWindow || !other || !mathWindow->IsValid() || !other->IsValid()) return;
    MathStateQD state;
    other->SaveState(state);
    if (state.content.IsValidObject()) mathWindow->RestoreMathState(state, false, true);
    mathWindow->SetReadOnly((other->flags & MathWindowQD::FlagReadOnly) != 0);
    ResizeToFitMath();
}

bool LineWindowBase::SetMath(CLinearMathObject object, bool grow) {
    return object.IsValidObject() && mathWindow && mathWindow->SetMathObject(object, grow);
}

bool LineWindowBase::ResizeToFitMath() {
    if (!mathWindow) return false;
    const KitRect& inner = mathWindow->fullRect;
    if (inner.top == clientRect.top && inner.bottom == clientRect.bottom) return false;
    KitRect next = fullRect;
    next.top = static_cast<short>(next.top + inner.top - clientRect.top);
    next.bottom = static_cast<short>(next.bottom + inner.bottom - clientRect.bottom);
    if (IsVisible())
        if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
    KitThing::Resize(next);
    if (parent)
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage m(MathMsgResized, parent, this);
            KitFoldMessageVisitor earlier(m);
            q->Purge(earlier);
            q->Push(&m);
        }
    return true;
}

void LineWindowBase::Resize(KitRect r) {
    QDFrameWindow::Resize(r);
    if (mathWindow && mathWindow->fullRect.left != clientRect.left) {
        KitRect inner = mathWindow->fullRect;
        const short dx = static_cast<short>(clientRect.left - inner.left);
        inner.left = static_cast<short>(inner.left + dx);
        inner.right = static_cast<short>(inner.right + dx);
        mathWindow->Resize(inner);
    }
}

unsigned short LineWindowBase::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        if (mathWindow) {
            MoveFocusTree(mathWindow);
            return mathWindow->Message(m);
        }
        break;
    case MsgPointerMove:
    case MsgPointerUp:
        return mathWindow ? mathWindow->Message(m) : 0;
    case MsgGainFocus:
        QDFrameWindow::Message(m);
        if (mathWindow)
            if (KitPresentationManager* pm = Presentation(); pm && pm->inputThing == this) MoveFocusTree(mathWindow);
        return 0;
    case MathMsgResized:
        if (m.source == mathWindow) {
            ResizeToFitMath();
            return 0;
        }
        break;
    default: break;
    }
    return QDFrameWindow::Message(m);
}

// ---- the calculation line ---------------------------------------------------

EZettelMathWindowQD::EZettelMathWindowQD(const KitRect& rect, int mathStyle, unsigned short id, unsigned short style,
                                         bool flag, short maxObjects, short maxCharacters)
    : LineWindowBase(rect, style, CalculationLineMathId, false, maxObjects, maxCharacters) {
    this->id = id;
    SetMathStyle(mathStyle);
    if (mathWindow && !flag) mathWindow->flags |= MathWindowQD::FlagAnswerEcho;
}

void EZettelMathWindowQD::CopyMathWindow(MathWindowQD* other) {
    LineWindowBase::CopyMathWindow(other);
    if (mathWindow) mathWindow->id = CalculationLineMathId;
}

bool EZettelMathWindowQD::Evaluate(QDString& result, bool selectionOnly, bool) {
    // Every set-up change made while the line evaluates is undone on return.
    PreserveAllFlags keep;
    result = QDString("");
    if (!mathWindow || IsReadOnlyLine()) return false;
    const QDString text = mathWindow->GetRawText(selectionOnly);
    if (text.IsEmpty()) return false;
    CalcBusyDispON();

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
    nsolve_result() = 0;
    alg_clear_fincalc_warning(1);

    int error = 0;
    int position = 0;
    {
        QDExpression e(text, &error, 1, &position, 1);
        if (!error) {
            SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 1);
            SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
            result = e.AsString(&error);
        }
    }
    if (changed) {
        const int back = evalMode == EvalDecimal ? 0 : 1;
        alg_set_calc_mode(back);
        SetGSETUP_FLAG(GSETUP_DECIMAL, back);
    }
    CalcBusyDispOFF();

    if (!error && !result.IsEmpty()) {
        store_answer(result.Text());
        if (nsolve_result()) ErrorWindow("WARNING!", "More solutions may exist", false);
        std::vector<char> warning(kErrorText, 0);
        if (alg_is_fincalc_warning(warning.data())) ErrorWindow("WARNING!", warning.data(), false);
        alg_clear_fincalc_warning(0);
        return true;
    }
    alg_clear_fincalc_warning(0);
    if (error == 134) return false;
    if (error == 148) {
        ErrorWindow("ERROR!", "Change to vertical view", false);
        return false;
    }
    if (CasErrWin(error) == 1000) return false;
    MoveFocusTree(mathWindow);
    if (position)
        mathWindow->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    else if (mathWindow->IsSelectAll())
        mathWindow->OnCursorMoved(false);
    if (error == 4 || error == 15 || error == 17) {
        std::vector<char> message(kErrorText, 0);
        recall_error_msg(message.data(), error);
        result = QDString(message.data());
        return true;
    }
    return false;
}

bool EZettelMathWindowQD::Evaluate_AssistantOK(QDString& result, bool selectionOnly, bool) {
    alg_set_assistant_calc_ok();
    g_cas.variables.casProg = 1;
    const bool shown = Evaluate(result, selectionOnly, false);
    g_cas.variables.casProg = 0;
    alg_clear_assistant_calc_ok();
    return shown;
}

void EZettelMathWindowQD::ResetEvalMode() {
    if (evalMode == EvalExact || evalMode == EvalDecimal) evalMode = EvalFollowSetup;
}

void EZettelMathWindowQD::ToggleEvalMode() {
    const int c = alg_get_calc_mode();
    switch (evalMode) {
    case EvalFollowSetup: evalMode = c == 0 ? EvalDecimal : EvalExact; break;
    case EvalExact: evalMode = c == 0 ? EvalDecimal : EvalFollowSetup; break;
    case EvalDecimal: evalMode = c == 0 ? EvalFollowSetup : EvalExact; break;
    default: break;
    }
}

void EZettelMathWindowQD::ToggleEvalMode(int wanted) {
    if (evalMode > EvalDecimal) return;
    const int c = alg_get_calc_mode();
    if (wanted == EvalDecimal)
        evalMode = c == 1 ? EvalFollowSetup : EvalDecimal;
    else
        evalMode = c == 1 ? EvalExact : EvalFollowSetup;
}

void EZettelMathWindowQD::ReadData(QDReadFile& file, bool withMode) {
    const unsigned short style = file.ReadWord();
    const bool readOnly = file.ReadByte() != 0;
    evalMode = EvalFollowSetup;
    if (withMode) evalMode = static_cast<uint8_t>(file.ReadByte());
    SetMathStyle(style & 3);
    if (!mathWindow) return;
    LinearMathObject* read = LinearMathObject::Read(file);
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
    if (mathWindow->IsValid()) mathWindow->content->Write(file);
}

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

// ---- shared functions -------------------------------------------------------

QDString RemoveSelect(const QDString& text) {
    std::string s(text.Text());
    static const std::string mark = "select(";
    size_t from = 0;
    for (size_t at = s.find(mark, from); at != std::string::npos; at = s.find(mark, from)) {
        s.erase(at, mark.size());
        int depth = 1;
        size_t i = at;
        for (; i < s.size(); ++i) {
            if (s[i] == '(') ++depth;
            if (s[i] == ')' && --depth == 0) break;
        }
        if (i >= s.size()) break;
        s.erase(i, 1);
        from = at;
    }
    return QDString(s.c_str());
}

CLinearMathObject Substitute2DPicewiseSave(MathWindowQD* window) {
    if (!window) return CLinearMathObject();
    const QDString text = window->GetRawText(true);
    if (!containsPiecewise(text)) return window->content;
    return CLinearMathObject(new StringMathObject(RemoveSelect(text)));
}

CLinearMathObject Substitute2DPicewiseRead(CLinearMathObject object) {
    if (!object.IsValidObject() || object->Type() != LinearMathObject::KindText) return object;
    const QDString text = object->ConvertToText();
    if (!containsPiecewise(text)) return object;
    CLinearMathObject parsed = QDString_to_LinearMathObject(text, false, false, true);
    return parsed.IsValidObject() ? parsed : object;
}

CLinearMathObject ErrorTextObject(int code) {
    std::vector<char> text(kErrorText, 0);
    recall_error_msg(text.data(), code);
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(text.data()), false, false, false);
    return object.IsValidObject() ? object : CLinearMathObject(new StringMathObject(QDString(text.data())));
}

int ValidateMathWindow(MathWindowQD* window, bool report, bool rewrite) {
    if (!window || (window->flags & MathWindowQD::FlagReadOnly)) return 1;
    const QDString text = window->GetRawText(false);
    int error = 0;
    int position = 0;
    if (text.IsEmpty()) {
        error = 2;
    } else {
        QDExpression e(text, &error, 0, &position, 0);
        if (!error) {
            if (rewrite) {
                CLinearMathObject object = expression_to_math_object(e.GetInternalExpression());
                if (!object.IsValidObject()) return 0;
                window->SetMathObject(object, true);
            }
            return 1;
        }
    }
    if (report) {
        window->MoveFocusTree(window);
        CasErrWin(error);
        if (position) window->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    }
    return 0;
}
