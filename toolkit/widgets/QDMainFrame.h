// The frame of the running application, as far as documents see it: the
// change notifications of documents and hot links, and the one current undo
// item.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDDocument;
class QDModuleWindow;
class QDUndoThing;

class QDMainFrame : public KitWindow {
public:
    static constexpr unsigned char kWindowType = 200;

    QDMainFrame(const KitRect& rect, unsigned short style);
    // Drops the current undo item as a newer one would.
    ~QDMainFrame() override;

    // The user changed the document shown in that window.
    virtual void OnChangedData(QDModuleWindow* window);
    // A hot-link update changed the document.
    virtual void OnChangedData(QDDocument* document);

    // Makes item the current undo item. The previous one is released and
    // deleted when it reports no owner.
    void SetUndoThing(QDUndoThing* item);
    // Drops item (released, deleted without owner) when it is the current
    // one; otherwise nothing.
    void ReleaseUndoThing(QDUndoThing* item);
    QDUndoThing* UndoThing() const { return undoThing; }

    // The whole application area: the frame's client rectangle.
    KitRect FullAppRectangle() const { return clientRect; }

private:
    void drop(QDUndoThing* item);

    QDUndoThing* undoThing = nullptr;
};
