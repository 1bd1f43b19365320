// The user of the variable manager's two screens: lines found by the name
// they show, tapped on the name or the check box, menu commands as the bar
// sends them, text typed into the popup in front.
#pragma once

#include <functional>
#include <string>

#include "ModalSteps.h"
#include "apps/storage/RenameWin.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableManager.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"

namespace modalsteps {

using Step = std::function<void()>;

// The line of that name on the screen in front.
inline ValLineControl* LineNamed(const char* name) {
    KitThing* front = FrontDialog();
    ValLineControl* const* lines = nullptr;
    if (auto* folders = dynamic_cast<VariableManagerMain*>(front)) lines = folders->lines;
    if (auto* variables = dynamic_cast<VariableDispMain*>(front)) lines = variables->lines;
    for (int k = 0; lines && k < VariableManagerMain::MaxLines; ++k) {
        ValLineControl* line = lines[k];
        if (!line) continue;
        const char* shown = line->folderRecord ? line->folderRecord->name
                            : line->variableRecord ? line->variableRecord->name
                                                   : "";
        if (std::string(shown) == name) return line;
    }
    kittest::failOnIdle();
    return nullptr;
}

// A tap on the line's name (select, or open when it is selected) or on
// its check box.
inline Step TapName(const char* name) { return [name] { TapThing(LineNamed(name)); }; }
inline Step TapCheck(const char* name) {
    return [name] {
        ValLineControl* line = LineNamed(name);
        const short x = (short)(line->fullRect.left + 8), y = (short)((line->fullRect.top + line->fullRect.bottom) / 2);
        Post(kittest::Pen(MsgPointerDown, x, y));
        Post(kittest::Pen(MsgPointerUp, x, y));
    };
}
// A menu command as the menu bar sends it to the screen in front.
inline Step Command(unsigned short id) {
    return [id] { Post(KitMessage(SignalType(id), FrontDialog(), nullptr, id)); };
}
inline Step Type(const char* text, unsigned short button) {
    return [text, button] {
        auto* field = dynamic_cast<KitString*>(FrontDialog()->Find(RenameWin::IdField, 1));
        if (!field) field = dynamic_cast<KitString*>(FrontDialog()->Find(3002, 1));
        if (!field) kittest::failOnIdle();
        field->DataSet(text);
        PressFront(button);
    };
}

} // namespace modalsteps
