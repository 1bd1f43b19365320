// The objects a worksheet stream can hold, by their type code: the
// worksheet itself, the documents of its strips and the hot-link objects
// of its hot-link rows.
#pragma once

#include "core/streams/QDObjectFactory.h"

class eZettelFactory : public QDObjectFactory {
public:
    static constexpr int kType = 4;

    QDSequenceableObject* CreateObjectOfType(int type) override { return StaticCreateObjectOfType(type); }
    int Type() override { return kType; }
    // A new empty object of that type (the caller owns it), or null.
    static QDSequenceableObject* StaticCreateObjectOfType(int type);
};
