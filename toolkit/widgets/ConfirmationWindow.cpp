#include "toolkit/widgets/ConfirmationWindow.h"

#include "toolkit/widgets/KitMessageWindow.h"

namespace {

ConfirmationWindowPresenter gConfirmationPresenter = nullptr;

constexpr unsigned short kConfirmationStyle = 0x422;  // frame 0x0002, OK 0x0020, Cancel 0x0400

} // namespace

int ConfirmationWindow(const char* title, const char* question) {
    if (!title) title = "";
    if (!question) question = "";
    if (gConfirmationPresenter) return gConfirmationPresenter(title, question);
    KitMessageWindow box(title, nullptr, question, kConfirmationStyle, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}

ConfirmationWindowPresenter SetConfirmationWindowPresenter(ConfirmationWindowPresenter presenter) {
    const ConfirmationWindowPresenter previous = gConfirmationPresenter;
    gConfirmationPresenter = presenter;
    return previous;
}
