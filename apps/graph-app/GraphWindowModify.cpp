// The graph window's Dynamic Graph (3089), Modify (3007) and built-in
// function (3143-3153) commands, and the keys of the two modify modes.
#include "apps/graph-app/BuiltinDialog.h"
#include "apps/graph-app/GraphModifyDialogs.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph-app/ModifyDialog.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ModifyDialog2.h"
#include "apps/graph/ViewWindowFlags.h"
#include "toolkit/kit/KitMessage.h"

using namespace graph_window_codes;

// The hooks live in a static inside the function, so they are built on the first call and shared
// by every caller. A hook set through the returned reference replaces its dialog in the Run
// functions below until it is emptied again.
GraphModifyDialogHooks& graphModifyDialogHooks() {
    static GraphModifyDialogHooks hooks;
    return hooks;
}

namespace {

// The answer is copied out before the dialog is deleted, so nothing of the dialog is read after
// its end.
template <typename D, typename... A>
unsigned short RunDialog(A&&... args) {
    auto* dialog = new D(args...);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer;
}

} // namespace

unsigned short RunModifyDialog() {
    if (graphModifyDialogHooks().modify)
        return graphModifyDialogHooks().modify();
    return RunDialog<ModifyDialog>();
}

unsigned short RunModifyDialog2() {
    if (graphModifyDialogHooks().modifyStep)
        return graphModifyDialogHooks().modifyStep();
    return RunDialog<ModifyDialog2>();
}

// The dialog gets the caller's own text by reference, so the chosen equation is still there after
// the dialog is gone.
unsigned short RunBuiltinDialog(int index, QDString& text) {
    if (graphModifyDialogHooks().builtin)
        return graphModifyDialogHooks().builtin(index, text);
    auto* dialog = new BuiltinDialog(index, text);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer;
}

// True means the code was one of these commands, with answer set to 0 even when the dialog was
// cancelled. False leaves answer untouched.
bool GraphWindow::ModifyCommand(unsigned short code, unsigned short* answer) {
    GraphDraw& g = *drawEngine;
    if (code == kModify) {
        CloseEvent(1, true, false, false);
        if (RunModifyDialog() == ModifyDialog::kOkModify) {
            penMode = ModifyMode;
            // Zero keeps the modify mode on, so later keys can go through ModifyKey. A nonzero
            // result ends the mode at once, and 3 also clears the graph and forgets the last
            // command.
            const int r = g.Modify(windowKind, false);
            if (r != 0) {
                CloseEvent(0, true, false, false);
                if (r == 3) {
                    lastCommand = 0;
                    g.ClearScreen();
                }
                penMode = RestingMode();
            }
        }
        *answer = 0;
        return true;
    }
    if (code == kModify2) {
        CloseEvent(1, true, false, false);
        if (RunModifyDialog2() == 1002) {
            penMode = Modify2Mode;
            const int r = g.Modify2();
            if (r != 0) {
                CloseEvent(0, true, false, false);
                if (r == 3) {
                    lastCommand = 0;
                    g.ClearScreen();
                }
                penMode = RestingMode();
            }
        }
        *answer = 0;
        return true;
    }
    if (code >= kBuiltInFirst && code <= kBuiltInLast) {
        CloseEvent(0, true, false, false);
        QDString text;
        // The index counts from the first built-in code: 3145 opens the dialog with 2.
        if (RunBuiltinDialog(code - kBuiltInFirst, text) == 1002) {
            // "y=3x" gives "3x", and a text shorter than two characters gives an empty formula.
            // Testing the first character before the second keeps the read inside the string.
            const char* equation = text.Text();
            // The equation comes back as "y=..."; the graph is what follows.
            const char* formula = equation[0] && equation[1] ? equation + 2 : "";
            if (g.DrawDropGraph(QDString(formula), 0x100, 0, g.loopColour) == 0)
                SetUndefined(0);
            else
                g.ClearScreen();
            // The drawing above takes the loop colour as it stood, so this call has to follow it.
            g.SetLoopColor();
            lastCommand = 0;
        }
        *answer = 0;
        return true;
    }
    return false;
}

unsigned short GraphWindow::ModifyKey(const KitMessage& m) {
    GraphDraw& g = *drawEngine;
    // Every mode other than ModifyMode goes to Modify2, so a caller must send keys here in the two
    // modify modes alone.
    const int r = penMode == ModifyMode ? g.Modify(m, windowKind) : g.Modify2(m);
    if (r != 0) {
        CloseEvent(0, true, false, false);
        if (r == 3) {
            lastCommand = 0;
            g.ClearScreen();
        }
        penMode = RestingMode();
    }
    return 0;
}
