// A widget's input state saved across a modal run (its text, cursor and
// marking); each kind of input widget has its own. Restore puts it back.
#pragma once

class KitInputState {
public:
    virtual ~KitInputState() = default;
    virtual void Restore() = 0;
};

// Answers a save request: the state goes into the request's slot, and one
// already there is deleted.
inline void StoreInputState(void* slot, KitInputState* state) {
    auto** s = static_cast<KitInputState**>(slot);
    delete *s;
    *s = state;
}
