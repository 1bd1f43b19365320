// The objects a worksheet stream can hold, by their type code: the
// worksheet itself and the hot-link objects of its hot-link rows. The
// documents of strips join when strips are built.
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
