// The factory of hot-link servers (type 508) for readers of documents.
#pragma once

#include "core/streams/QDObjectFactory.h"

class HotLinkFactory : public QDObjectFactory {
public:
    static constexpr int kType = 3;

    QDSequenceableObject* CreateObjectOfType(int type) override;
    int Type() override { return kType; }
};
