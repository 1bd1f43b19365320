#include "toolkit/widgets/ErrorWindow.h"

#include "core/SystemHooks.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {

ErrorWindowPresenter gErrorWindowPresenter = nullptr;

constexpr unsigned short kErrorLayoutStyle = 0x22;  // frame 0x0002, OK 0x0020
constexpr unsigned short kMessageStyle = 0x24;
constexpr int kExceptionMessage = 415;  // "Exception Error Occurred."

} // namespace

const char* ErrorWindowText(const char* text) {
    if (text) return text;
    const char* generic = systemHooks().GetLang(kExceptionMessage);
    return generic ? generic : "";
}

int ErrorWindow(const char* title, const char* text, bool errorLayout) {
    text = ErrorWindowText(text);
    if (gErrorWindowPresenter) return gErrorWindowPresenter(title ? title : "", text, errorLayout);
    KitWindow* box = errorLayout
                         ? new KitMessageWindow(title, nullptr, text, kErrorLayoutStyle, 0, nullptr, 0, MessageWindowError)
                         : new KitMessageWindow(title, text, kMessageStyle, 0, nullptr, nullptr);
    SmartKitWindow handle(box);
    return handle.DoModal();
}

ErrorWindowPresenter SetErrorWindowPresenter(ErrorWindowPresenter presenter) {
    const ErrorWindowPresenter previous = gErrorWindowPresenter;
    gErrorWindowPresenter = presenter;
    return previous;
}
