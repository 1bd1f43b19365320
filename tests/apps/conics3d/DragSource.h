// A widget being dragged with a text, as a math window is while the pen
// carries its selection: asked with message 3854 for its transfer record,
// it hands over a text item.
#pragma once

#include <string>

#include "core/QDClipboard.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace dragtest {

class DragSource : public KitThing {
public:
    explicit DragSource(std::string text) : KitThing(KitRect(0, 0, 0, 0), 0, KitThing::BorderNone), text(std::move(text)) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgGetDropData && m.pointer) {
            static_cast<QDDragAndDropObject*>(m.pointer)->Replace(new QDTextClipboard(text.c_str()));
            ++asked;
            return 0;
        }
        return KitThing::Message(m);
    }
    std::string text;
    int asked = 0;
};

} // namespace dragtest
