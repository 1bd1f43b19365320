// Holds (owns) the input state that a widget leaves before a modal run and
// puts it back afterwards without letting the messages that the restoring
// posts reach anybody.
#pragma once

#include "toolkit/kit/KitInputState.h"

class KitInputStateContainer {
public:
    KitInputStateContainer() = default;
    ~KitInputStateContainer() { delete state; }
    KitInputStateContainer(const KitInputStateContainer&) = delete;
    KitInputStateContainer& operator=(const KitInputStateContainer&) = delete;

    // Restores the state, then drops every message queued meanwhile.
    void RestoreStateNoMessages();

    // The slot a widget fills on the save messages (51 and 57).
    KitInputState* state = nullptr;
};
