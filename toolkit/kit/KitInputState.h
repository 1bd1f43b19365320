// A widget's input state saved across a modal run (its text, cursor and
// marking); each kind of input widget has its own. Restore puts it back.
#pragma once

class KitInputState {
public:
    virtual ~KitInputState() = default;
    virtual void Restore() = 0;
};
