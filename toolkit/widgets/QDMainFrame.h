// The frame of the running application, as far as documents see it: the
// change notifications of documents and hot links.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDDocument;
class QDModuleWindow;

class QDMainFrame : public KitWindow {
public:
    static constexpr unsigned char kWindowType = 200;

    QDMainFrame(const KitRect& rect, unsigned short style);

    // The user changed the document shown in that window.
    virtual void OnChangedData(QDModuleWindow* window);
    // A hot-link update changed the document.
    virtual void OnChangedData(QDDocument* document);
};
