#include "toolkit/widgets/ErrorWindow.h"

#include "toolkit/widgets/KitMessageWindow.h"

namespace {

ErrorWindowPresenter gErrorWindowPresenter = nullptr;

constexpr unsigned short kErrorLayoutStyle = 0x22;  // frame 0x0002, OK 0x0020
constexpr unsigned short kMessageStyle = 0x24;

} // namespace

int ErrorWindow(const char* title, const char* text, bool errorLayout) {
    if (!title) title = "";
    if (!text) text = "";
    if (gErrorWindowPresenter) return gErrorWindowPresenter(title, text, errorLayout);
    // The window's destructor removes whatever it still has queued.
    KitMessageWindow box(title, nullptr, text, errorLayout ? kErrorLayoutStyle : kMessageStyle, 0, nullptr, 0,
                         MessageWindowPlain);
    return box.Execute();
}

ErrorWindowPresenter SetErrorWindowPresenter(ErrorWindowPresenter presenter) {
    const ErrorWindowPresenter previous = gErrorWindowPresenter;
    gErrorWindowPresenter = presenter;
    return previous;
}
