// The document of the differential-equation application: it owns the graph
// and stores itself in a main-memory variable (data type 78) as the sized
// document 239 of version 20, after the item header "DiffEqGraph"/"Graph".
// It also serves the equation editor line by line (QDEquationDocument:
// lines from 1, line n is equation n - 1, at most 10); VFieldICDocument
// serves the initial-condition page over the same graph.
//
// The stored variable is read where it lies and replaced only by a write
// that completed, so neither a failed save nor a crash loses the graph.
#pragma once

#include "apps/diffeq/VFieldGraph.h"
#include "core/QDString.h"
#include "core/streams/QDObjectFactory.h"
#include "core/streams/QDSizedDocument.h"
#include "toolkit/kit/KitRect.h"

class CLinearMathObject;
class KitThing;
class QDReadFile;
class QDWriteFile;

class QDEquationDocument : public QDSizedDocument {
public:
    virtual KitThing* CreateLineControl(KitRect&, int) { return nullptr; }
    virtual bool SelectAt(bool on, int) { return on; }
    virtual bool SetMathObject(const CLinearMathObject&, int, int) { return false; }
    virtual bool DeleteExpression(int, int) { return false; }
    virtual bool SetExpression(const QDExpression&, int, int, bool) { return true; }
    virtual bool SetLabel(const char*, int, int) { return false; }
    virtual int GetGraphType(int) { return 0; }
    virtual bool ChangeGraphType(int, int) { return false; }
    virtual int GetLineStyle(int) { return 0; }
    virtual void ChangeLineStyle(int, int) {}
    virtual bool IsEmpty(int) { return true; }
    virtual int GetCount() { return 0; }
    virtual bool CanAddToEnd() { return true; }
    virtual QDEquationDocument* GetMainDocument() { return this; }

    void SetEditorTab(int tab) { GetMainDocument()->editorTab = tab; }
    int GetEditorTab() { return GetMainDocument()->editorTab; }

    int32_t editorTab = 0;
};

class VFieldDocument : public QDEquationDocument {
public:
    static constexpr int kDocType = 33007;
    static constexpr int kVersion = 20;
    static constexpr unsigned char kDataType = 78;
    static constexpr int kMaxEquations = 10;

    VFieldDocument();
    ~VFieldDocument() override;

    int DocType() override { return kDocType; }
    int Version() override { return kVersion; }
    void Read(QDReadFile& file) override;
    void WriteRawData(QDWriteFile& file) override;

    // Fields 1 to 8 of the stored item, in both passes of the stream.
    void Save(QDWriteFile& file, bool withHeader);
    // The document of a stream (null when none was read whole).
    static VFieldDocument* Open(QDReadFile& file, bool withHeader);
    // Writes the document to a scratch variable and puts it in place of
    // (name, folder) only when that write completed; the stream's error.
    int SaveLast();
    // The document stored under (name, folder), left where it is; null when
    // there is none or it does not read whole.
    VFieldDocument* OpenLast();
    void SendChangedData();
    VFieldGraph* GetGraph() const { return graph; }
    void SetGraph(VFieldGraph* g);

    KitThing* CreateLineControl(KitRect& rect, int line) override;
    bool SetExpression(const QDExpression& e, int line, int column, bool clear) override;
    bool SelectAt(bool on, int line) override;
    bool DeleteExpression(int line, int column) override;
    int GetGraphType(int line) override;
    bool ChangeGraphType(int line, int type) override;
    bool IsEmpty(int line) override;
    int GetCount() override;
    bool CanAddToEnd() override { return GetCount() < kMaxEquations; }
    QDEquationDocument* GetMainDocument() override;

    QDString name;
    QDString folder;
    uint8_t headerFlag = 1;
    VFieldGraph* graph = nullptr;
    PQDDocument mainDocument;

protected:
    // A companion document over the main document's graph.
    explicit VFieldDocument(VFieldDocument* main);
    bool ownsGraph = true;
};

class VFieldICDocument : public VFieldDocument {
public:
    explicit VFieldICDocument(VFieldDocument* main) : VFieldDocument(main) {}

    KitThing* CreateLineControl(KitRect& rect, int line) override;

    int GetCount() override;
    bool CanAddToEnd() override { return true; }
    bool IsEmpty(int line) override;
    bool SetExpression(const QDExpression& e, int line, int column, bool clear) override;
    void SetValue(const obcd& v, int line, int column);
    bool DeleteExpression(int line, int column) override;
    bool SelectAt(bool on, int line) override;
    int GetLineStyle(int line) override;
    void ChangeLineStyle(int line, int style) override;
};

class VFieldObjectFactory : public QDObjectFactory {
public:
    static constexpr int kType = 7;
    QDSequenceableObject* CreateObjectOfType(int type) override;
    int Type() override { return kType; }
};
