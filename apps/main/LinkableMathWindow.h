// Hot links on the math side: a math line of a document that shows an
// expression living in another document object and keeps the two in step.
// The linked object is a text (LinkableMathString); the client converts
// between it and the other side's clipboard data; the window keeps the
// text up to date with its content; the hot-link row of documents shows a
// link symbol before such a line.
#pragma once

#include "apps/main/EZettelMathWindowQD.h"
#include "core/QDString.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDLinkableObject.h"
#include "mathedit/windows/AbstractMathWindowQD.h"

class QDDocument;
class QDDragAndDropObject;
class QDExpression;

class LinkableMathString : public QDLinkableObject {
public:
    static constexpr int kType = 506;

    void Write(QDWriteFile& file) override;
    // The string only: the object factory has read the type.
    void Read(QDReadFile& file) override;
    int Type() override { return kType; }

    void SetLinkedExpression(const QDExpression& e);
    QDExpression GetLinkedExpression() const;
    QDString GetString() const { return text; }
    void SetString(const QDString& s) { text = s; }

    QDString text;
};

class QDHotLinkMathClient : public QDHotLinkClient {
public:
    static constexpr int kType = 504;
    using QDHotLinkClient::QDHotLinkClient;

    int Type() override { return kType; }
    // 0 updated, 1 no remote data, 2 unchanged.
    int GetRemoteData() override;
    QDClipboard* GetLocalData() override;
    bool LocalDataSameAsRemote() override;
    QDHotLinkClient* Clone() override;

private:
    LinkableMathString* linkedString() const;
    // The other side's text: false when it offers neither math nor text.
    bool remoteText(QDString& out);
};

class LinkableMathWindow : public MathWindowQD {
public:
    enum : unsigned char { KindLinkableMath = 'Y' };
    enum : unsigned short { MsgGetDragObject = 3854, MsgGetLinkDocument = 3861 };

    LinkableMathWindow(KitRect& rect, bool autoSize, unsigned short id, bool readOnly);
    ~LinkableMathWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void OnContentsChanged() override;
    // A dropped hot link from another kind of object links this window to
    // it; anything else drops as into any math window.
    void DragAndDrop(const QDPoint& windowPoint) override;

    // Content -> linked string, marked as changed by the user.
    void UpdateLinkExpression();
    // Linked string -> content.
    void UpdateMathWindow();
    QDDocument* GetLinkDocument();
    QDHotLinkClient* NewHotLinkClient();
    QDHotLinkClient* GetHotLinkClient();
    void DeleteHotLink();
    // The drag source's part: the content, and inside a document a hot link
    // to it.
    void OnGetDragObject(QDDragAndDropObject* drop);
    LinkableMathString* LinkedString() const { return static_cast<LinkableMathString*>(linked.Get()); }

    PQDLinkableObject linked;

private:
    void replaceLinkedString();
};

class EZettelHotlinkWindowQD : public AbstractMathWindowQD {
public:
    EZettelHotlinkWindowQD(const KitRect& rect, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    MathWindowQD* GetMathWindow() override { return textLine ? textLine->GetMathWindow() : nullptr; }
    void SetMathWindow(MathWindowQD* w) override {
        if (textLine) textLine->SetMathWindow(w);
    }

    LinkableMathString* GetLinkableMath();
    void ResizeToFit();
    // A plain text row with the same content: a copy keeps no link.
    EZettelTextWindowQD* Clone();

    KitPoint symbolOffset;
    EZettelTextWindowQD* textLine = nullptr;
};
