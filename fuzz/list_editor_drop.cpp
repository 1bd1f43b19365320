// Text dropped on the list editor's grid (`ListEditorWindow::DropManagement`,
// the pen lifted while a widget holding the text is dragged): a matrix of
// numbers fills a run of empty lists among list1-list6, anything else
// changes nothing. Lists that held data must keep it. Byte 0 picks which of
// list1-list6 hold an element before the drop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/QDClipboard.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace {

// The dragged widget: asked for its transfer record, it hands over text.
class DraggedText : public KitThing {
public:
    DraggedText() : KitThing(KitRect(0, 0, 0, 0), 0, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgGetDropData && m.pointer)
            static_cast<QDDragAndDropObject*>(m.pointer)->Replace(new QDTextClipboard(text.c_str()));
        return 0;
    }
    std::string text;
};

std::string ListName(int n) { return std::string{'\xE4', static_cast<char>(0x5C + n)}; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 400) return 0;
    static DraggedText* source = nullptr;
    static ListEditorChild* child = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        fuzz::startToolkit();
        // Errors are counted, not shown: a modal window would wait.
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        DispListData::ReMakeMCS();
        auto* body = new ListEditorChild(KitRect(0, 0, 319, 450), nullptr, 4, 1, 1);
        KitThing::Presentation()->Add(body, 0);
        source = new DraggedText;
        KitThing::Presentation()->Add(source, 0);
        return body;
    }();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string::npos) return 0;
    char folder[9] = "system";
    int held[7] = {};
    for (int n = 1; n <= 6; ++n) {
        char name[9] = {};
        std::snprintf(name, sizeof name, "%s", ListName(n).c_str());
        BMCSDeleteVariable(folder, name);
        held[n] = (data[0] >> (n - 1)) & 1;
        if (ClibCreateList(folder, name, 12, static_cast<uint32_t>(held[n]), MCS_TYPE_REAL) != 0) std::abort();
        if (held[n]) {
            obcd one{};
            Cal_setn_OBC(1, &one);
            ClibSetListData(folder, name, 12, 0, MCS_TYPE_REAL, one.b);
        }
    }
    source->text = text;
    KitThing::Presentation()->SetDragObject(source);
    child->Grid()->DropManagement();
    KitThing::Presentation()->SetDragObject(nullptr);
    do_free_all();
    for (int n = 1; n <= 6; ++n)
        if (held[n] && DispListData::GetListLine(folder, ListName(n).c_str()) != 1) std::abort();
    return 0;
}
