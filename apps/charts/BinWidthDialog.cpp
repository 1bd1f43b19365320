#include "apps/charts/BinWidthDialog.h"

#include "apps/graphics/PlaneReals.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "numbers/CalIntegerConversions.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned short kBinOkSignal = 16168;
constexpr unsigned short kBinTitle = 1635, kBinStartLabel = 1637, kBinWidthLabel = 1635, kBinDomain = 349;
constexpr short kBinFieldWidth = 120;

bool BinFieldValue(const QDOBCDEdit* field, obcd& value) {
    const char* text = field ? field->GetText() : nullptr;
    return text && ExecuteToOBCD(text, value, 1) == 0;
}

SCReal BinFieldReal(const QDOBCDEdit* field) {
    obcd v{};
    if (!BinFieldValue(field, v)) Cal_longto_OBC(0, &v);
    return SCReal(v);
}

} // namespace

BinWidthDialog::BinWidthDialog(const SCReal& start, const SCReal& width)
    : QDAutoFitDialog(GetLangText(kBinTitle), KeypadShow) {
    startField = new QDOBCDEdit(kBinFieldWidth, start.Value(), 1);
    widthField = new QDOBCDEdit(kBinFieldWidth, width.Value(), 1);
    window->AddDialogRow(kBinStartLabel, startField, 2);
    window->AddDialogRow(kBinWidthLabel, widthField, 2);
    window->FitOkCancelButtons();
    SetDefaultFocus(startField);
}

unsigned short BinWidthDialog::Message(const KitMessage& m) {
    // A width of 0 or less would divide by 0 or turn the bins round.
    obcd w{};
    if (m.type == kBinOkSignal && BinFieldValue(widthField, w) && !(SCReal(w) > SCReal())) {
        ErrorWindow(GetLangText(340), GetLangText(kBinDomain), true);
        return 0;
    }
    return QDAutoFitDialog::Message(m);
}

SCReal BinWidthDialog::Start() const { return BinFieldReal(startField); }

SCReal BinWidthDialog::Width() const { return BinFieldReal(widthField); }

bool DisplayBinWidthDialog(SCReal& start, SCReal& width, const SCReal& dataMin, const SCReal&) {
    SCReal proposed = start;
    const SCReal tiny(plane::kTiny);
    if (dataMin < start - tiny && width > tiny) proposed = start - ceil((start - dataMin) / width) * width;
    auto* dialog = new BinWidthDialog(proposed, width);
    const int answer = dialog->ExecuteFlush(true, false);
    if (answer == 1002) {
        start = dialog->Start();
        width = dialog->Width();
    }
    delete dialog;
    if (answer == 1002) return true;
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Flush();
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        if (KitScreen* s = KitThing::Screen()) s->Invalidate(frame->fullRect);
        frame->Draw();
    }
    return false;
}
