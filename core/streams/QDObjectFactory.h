// Object factories: when a reader meets a new object it asks its factory
// to read the type code and create an empty object of that type. Readers
// hold a compound factory; registered factories form a small tree and the
// one registered last is asked first.
#pragma once

class QDReadFile;
class QDSequenceableObject;

class QDObjectFactory {
public:
    // Type codes the base recognises in the stream.
    static constexpr int kSizedDocumentType = 200;

    virtual QDSequenceableObject* CreateObject(QDReadFile& file);
    virtual QDSequenceableObject* CreateObjectOfType(int type);
    virtual bool HaveFactory(int factoryType);
    virtual int Type();
    virtual ~QDObjectFactory() = default;
};

class CompoundObjectFactory : public QDObjectFactory {
public:
    CompoundObjectFactory() = default;
    CompoundObjectFactory(QDObjectFactory* first, QDObjectFactory* second) : m_first(first), m_second(second) {}
    ~CompoundObjectFactory() override;
    CompoundObjectFactory(const CompoundObjectFactory&) = delete;
    CompoundObjectFactory& operator=(const CompoundObjectFactory&) = delete;

    QDSequenceableObject* CreateObjectOfType(int type) override;
    bool HaveFactory(int factoryType) override;

    // Takes ownership; a factory of the same type is replaced.
    void AddFactory(QDObjectFactory* factory);
    // Deletes the factory of that type.
    void RemoveFactory(int factoryType);

    QDObjectFactory* GetFirst() const { return m_first; }
    QDObjectFactory* GetNext() const { return m_second; }

protected:
    QDObjectFactory* m_first = nullptr;
    QDObjectFactory* m_second = nullptr;
};

// Inner node of the factory tree.
class TreeObjectFactory : public CompoundObjectFactory {
public:
    static constexpr int kType = 8;
    TreeObjectFactory(QDObjectFactory* first, QDObjectFactory* second) : CompoundObjectFactory(first, second) {}
    int Type() override { return kType; }
};
