/*
 * Takes a control's signal apart into sender and event number; the named tests all go through
 * IsSignalType.
 */
#include "apps/statwizard/SWSignals.h"

#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/KitComboBox.h"

namespace {

// Types from 16384 on are the window system's own messages, not signals.
constexpr unsigned short kFirstSystemMessage = 16384;
constexpr unsigned short kSignalUpArrow = 11, kSignalDownArrow = 12, kSignalExe = 13;
constexpr unsigned char kWidgetClickable = 88;

} // namespace

// Signal 8843 gives (8843 - 128) >> 4 = 544; the shift drops the remainder 11, the event number.
unsigned short IDFromSignal(unsigned short signal) { return static_cast<unsigned short>((signal - 128) >> 4); }

bool IsSignalType(unsigned short signal, unsigned short n) {
    unsigned short id = 0, number = 0;
    // The range test comes first, so that system messages are never split as signals and the cast
    // to short cannot overflow.
    return signal < kFirstSystemMessage && SeparateSignal(static_cast<short>(signal), id, number) && number == n;
}

bool IsEXESignal(unsigned short signal) { return IsSignalType(signal, kSignalExe); }

bool IsDownArrowSignal(unsigned short signal) { return IsSignalType(signal, kSignalDownArrow); }

bool IsUpArrowSignal(unsigned short signal) { return IsSignalType(signal, kSignalUpArrow); }

bool IsRadioOnSignal(unsigned short signal) { return IsSignalType(signal, kSignalUpArrow); }

bool IsClickableControl(unsigned char type) {
    return type == KitComboBox::TypeComboBox || type == KitString::TypeString || type == kWidgetClickable;
}
