// The user's answer to the graph dialog, given from the idle loop while the
// dialog runs modally: set Answer(), install AnswerDialog as the idle
// handler. An idle turn without an open dialog or an answer fails the test.
#pragma once

#include <functional>

#include "apps/geometry-objects/GeoGraphDialog.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"

namespace graphdialog {

inline std::function<void(GeoGraphDialog*)>& Answer() {
    static std::function<void(GeoGraphDialog*)> answer;
    return answer;
}

inline void AnswerDialog() {
    GeoGraphDialog* d = nullptr;
    for (KitThing* t = KitThing::Presentation()->first; t && !d; t = t->next) d = dynamic_cast<GeoGraphDialog*>(t);
    if (!d || !Answer()) kittest::failOnIdle();
    auto answer = Answer();
    Answer() = nullptr;
    answer(d);
}

inline void Press(GeoGraphDialog* d, unsigned short button) {
    KitMessage m(SignalType(button), d, nullptr, button);
    KitThing::MessageQueue()->Push(&m);
}

} // namespace graphdialog
