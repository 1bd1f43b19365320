// A menu object's pointer to one of its toolbar buttons. The toolbar goes
// with its module window, possibly before the menu object is done (a
// module closing saves the button's index on its way out), so the
// pointer empties itself when the button is deleted.
#pragma once

#include "toolkit/kit/KitThingRef.h"

template <class T> class IADiffCalcButtonRef {
public:
    IADiffCalcButtonRef& operator=(T* button) {
        ref = button;
        return *this;
    }
    T* Get() const { return static_cast<T*>(ref.Get()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    KitThingRef ref;
};
