// The message type of a control's signal to its parent: 128 + id x 16 + n,
// n from 8 (8 chosen or clicked, 9 checked, 10 unchecked, 11 dotted, 12
// undotted; a control may give 12 and 13 a meaning of its own).
// SeparateSignal (KitMessage.h) takes a type apart again.
#pragma once

constexpr unsigned short SignalType(unsigned short id, unsigned short n = 8) {
    return static_cast<unsigned short>(128 + 16 * id + n);
}
