// One object-graph entry of a record that must be of a given class.
#pragma once

#include "apps/geometry-engine/GObject.h"
#include "core/streams/QDReadFile.h"

// The object read, or null; an object of another class puts the stream in
// error and gives null.
template <typename T>
T* read_reference_as(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    if (!o) return nullptr;
    auto* t = dynamic_cast<T*>(o);
    if (!t) file.SetErrorFlag(QDFile::ErrDataError);
    return t;
}
