#include "toolkit/widgets/DroppedText.h"

#include "core/QDClipboard.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDFrameMessages.h"

QDString DroppedText(KitThing* target) {
    QDString text;
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !target)
        return text;
    KitThing* source = pm->GetDragObject();
    if (!source && pm->inputThing != target)
        source = pm->inputThing;
    // A tap on the target itself or one of its parts brings nothing.
    for (KitThing* t = source; t; t = t->parent)
        if (t == target)
            return text;
    if (!source)
        return text;
    QDDragAndDropObject transfer;
    KitMessage ask(MsgGetDropData, source, target);
    ask.pointer = &transfer;
    source->Message(ask);
    if (transfer.clipboard && !transfer.clipboard->AsString(text))
        text = QDString();
    return text;
}
