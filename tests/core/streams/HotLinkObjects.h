// Documents, linkable values and a client that copies a value across a hot
// link, for the document and hot-link tests.
#pragma once

#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDObjectFactory.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace linktest {

struct Doc : QDDocument {
    static constexpr int kType = 77;
    int changes = 0;
    int DocType() override { return kType; }
    int Version() override { return 1; }
    using QDDocument::OnChangedData;
    // The count goes up before the base handler runs, so changes already includes the current
    // notice when the base reacts to it.
    void OnChangedData() override {
        ++changes;
        QDDocument::OnChangedData();
    }
};

struct Value : QDLinkableObject {
    static constexpr int kType = 900;
    int v = 0;
    int* deletions = nullptr;
    explicit Value(int value = 0, int* counter = nullptr) : v(value), deletions(counter) {}
    // Each destroyed value adds one to the counter passed in, which must therefore outlive the
    // value. With no counter nothing is recorded.
    ~Value() override {
        if (deletions)
            ++*deletions;
    }
    int Type() override { return kType; }
    // The type number goes first and Read takes back just v, so the type has to be consumed before
    // Read runs; the factory needs it to choose the class.
    void Write(QDWriteFile& f) override {
        f.WriteInt(kType);
        f.WriteInt(v);
    }
    void Read(QDReadFile& f) override { v = f.ReadInt(); }
};

// The data in transit.
struct ValueItem : QDClipboard {
    int v;
    explicit ValueItem(int value) : v(value) {}
};

struct ValueClient : QDHotLinkClient {
    static constexpr int kType = 901;
    bool refuses = false;
    ValueClient() = default;
    ValueClient(QDDocument* d, Value* value) : QDHotLinkClient(d, value) {}
    Value* value() const { return static_cast<Value*>(linkedObject); }
    // Gives null both without a server and when the server's current data is of another class, so
    // the callers need one test for either case.
    const ValueItem* item() const {
        return server ? dynamic_cast<const ValueItem*>(server->current) : nullptr;
    }
    int Type() override { return kType; }
    // A nonzero result means that nothing was copied and the local value is unchanged. The linked
    // value must be set before a copy, as it is dereferenced unchecked.
    int GetRemoteData() override {
        if (refuses || !item())
            return 1;
        value()->v = item()->v;
        return 0;
    }
    QDClipboard* GetLocalData() override { return new ValueItem(value()->v); }
    bool LocalDataSameAsRemote() override { return item() && item()->v == value()->v; }
    // The clone shares the document and the value, but refuses starts again as false.
    QDHotLinkClient* Clone() override { return new ValueClient(document, value()); }
};

struct LinkFactory : QDObjectFactory {
    QDSequenceableObject* CreateObjectOfType(int type) override {
        switch (type) {
        case Doc::kType: return new Doc;
        case Value::kType: return new Value;
        case ValueClient::kType: return new ValueClient;
        default: return nullptr;
        }
    }
    int Type() override { return 51; }
};

} // namespace linktest
