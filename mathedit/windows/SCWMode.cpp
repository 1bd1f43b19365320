/*
 * Keeps the count inside a mode in step with the handles that hold it, and deletes the mode when
 * the last one lets go.
 */
#include "mathedit/windows/SCWMode.h"

void PSCMode::release(SCWMode* m) {
    if (!m)
        return;
    if (m->refCount < 2)
        delete m;
    else
        --m->refCount;
}

void PSCMode::SetObject(SCWMode* m) {
    mode = m;
    if (m)
        ++m->refCount;
}

PSCMode& PSCMode::operator=(SCWMode* m) {
    if (m == mode)
        return *this;
    // Take the new reference first: m may be owned only through the old mode.
    if (m)
        ++m->refCount;
    SCWMode* old = mode;
    mode = m;
    release(old);
    return *this;
}

void PSCMode::DestroyObject() {
    SCWMode* old = mode;
    // Emptied before the release, so that code run by the mode's destructor finds no dying mode
    // here.
    mode = nullptr;
    release(old);
}

void PSCMode::OwnContents() {
    if (!mode || mode->refCount < 2)
        return;
    // The clone starts with count 0 and gets this handle's reference below; the old mode keeps at
    // least one holder.
    SCWMode* copy = mode->Clone();
    --mode->refCount;
    mode = copy;
    ++copy->refCount;
}

PSCMode PSCMode::Copy() const {
    if (!mode)
        return PSCMode();
    return PSCMode(mode->refCount == 0 ? mode : mode->Clone());
}
