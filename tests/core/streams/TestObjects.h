// Small storable objects and factories for the stream tests.
#pragma once

#include <vector>

#include "core/QDString.h"
#include "core/streams/QDObjectFactory.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDSequenceableObject.h"
#include "core/streams/QDWriteFile.h"

namespace streamtest {

struct Node : QDSequenceableObject {
    static constexpr int kType = 700;
    int value = 0;
    QDString label;
    Node* next = nullptr;

    Node() = default;
    Node(int v, const char* text) : value(v), label(text) {}
    void Write(QDWriteFile& f) override {
        f.WriteInt(kType);
        f.WriteInt(value);
        label.Write(f);
        f.WriteObject(next);
    }
    void Read(QDReadFile& f) override {
        value = f.ReadInt();
        label.Read(f);
        next = static_cast<Node*>(f.ReadObject());
    }
};

// An object that only records which factory made it.
struct Tagged : QDSequenceableObject {
    int type;
    int maker;
    Tagged(int t, int m) : type(t), maker(m) {}
    void Write(QDWriteFile& f) override { f.WriteInt(type); }
    void Read(QDReadFile&) override {}
};

// Creates Node, plus Tagged objects for the listed types.
class TestFactory : public QDObjectFactory {
public:
    TestFactory(int factoryType, std::vector<int> types, int* deletions = nullptr)
        : m_type(factoryType), m_types(std::move(types)), m_deletions(deletions) {}
    ~TestFactory() override {
        if (m_deletions) ++*m_deletions;
    }
    QDSequenceableObject* CreateObjectOfType(int type) override {
        if (type == Node::kType && m_types.empty()) return new Node;
        for (int t : m_types)
            if (t == type) return new Tagged(type, m_type);
        return nullptr;
    }
    int Type() override { return m_type; }

private:
    int m_type;
    std::vector<int> m_types;
    int* m_deletions;
};

// Objects handed out by a reader belong to the caller.
inline void DeleteReadObjects(QDReadFile& file) {
    const QDMap& table = file.ObjectTable();
    for (int i = 1; i < table.GetSize(); ++i) delete static_cast<QDSequenceableObject*>(table[i]);
}

} // namespace streamtest
