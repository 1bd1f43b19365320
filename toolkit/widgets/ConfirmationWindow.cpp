#include "toolkit/widgets/ConfirmationWindow.h"

#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {

ConfirmationWindowPresenter gConfirmationPresenter = nullptr;

constexpr unsigned short kConfirmationStyle = 0x422;  // frame 0x0002, OK 0x0020, Cancel 0x0400

} // namespace

int ConfirmationWindow(const char* title, const char* question) {
    question = ErrorWindowText(question);
    if (gConfirmationPresenter) return gConfirmationPresenter(title ? title : "", question);
    SmartKitWindow handle(
        new KitMessageWindow(title, nullptr, question, kConfirmationStyle, 0, nullptr, 0, MessageWindowError));
    return handle.DoModal();
}

ConfirmationWindowPresenter SetConfirmationWindowPresenter(ConfirmationWindowPresenter presenter) {
    const ConfirmationWindowPresenter previous = gConfirmationPresenter;
    gConfirmationPresenter = presenter;
    return previous;
}
