#include "apps/geometry/GeometryViewWindowDialog.h"

#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "numbers/CalIntegerConversions.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr unsigned short kOkSignal = 16168;
constexpr unsigned short kDefaultSignal = 16680;
constexpr short kFieldWidth = 120;
constexpr unsigned short kNotAbove = 407;
constexpr unsigned short kTooNarrow = 410;

SCReal Int(long n) {
    obcd v{};
    Cal_longto_OBC(n, &v);
    return SCReal(v);
}

} // namespace

GeometryViewWindowDialog::GeometryViewWindowDialog(int heading, SCReal* first, SCReal* second, SCReal* third,
                                                   SCReal* fourth)
    // The standard size that holds a heading, four rows and three buttons.
    : QDAutoFitDialog(1, 0, GetLangText(155), KeypadShow) {
    values[0] = first;
    values[1] = second;
    values[2] = third;
    values[3] = fourth;
    if (heading) window->AddDialogRow(heading, nullptr, 0);
    const int labels[4] = {1387, 1388, fourth ? 1488 : 1389, 1489};
    const int count = fourth ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        const SCReal shown = values[i] ? *values[i] : Int(0);
        fields[i] = new QDOBCDEdit(kFieldWidth, shown.AsRoundedString(4).Text(), static_cast<unsigned short>(i + 1));
        // The field keeps its width and the label takes what is left: the
        // fields stand in one line whatever their labels' widths.
        window->AddDialogRow(labels[i], fields[i], 2);
        // A view whose y range follows from its x range is kept to sizes the
        // drawing can scale to.
        if (!fourth) fields[i]->SetValidRange(-1000000, 1000000);
    }
    window->PositionItems();
    window->AddOkCancelDefaultButtons();
    SetDefaultFocus(fields[0]);
}

void GeometryViewWindowDialog::ShowDefaults() {
    const int shown[4] = {-5, 5, fields[3] ? -5 : 0, 5};
    for (int i = 0; i < 4; ++i)
        if (fields[i]) fields[i]->SetOBCD(Int(shown[i]).Value(), 1);
}

unsigned short GeometryViewWindowDialog::ValidateItems() {
    if (const unsigned short r = QDAutoFitDialog::ValidateItems()) return r;
    // Each field has just evaluated its text into its value.
    const SCReal xmin(fields[0]->value), xmax(fields[1]->value);
    SCReal narrowest = Int(1);
    narrowest /= Int(10000);
    unsigned short error = 0;
    if (xmin >= xmax) error = kNotAbove;
    else if (fields[3] && SCReal(fields[2]->value) >= SCReal(fields[3]->value)) error = kNotAbove;
    else if (xmax - xmin < narrowest) error = kTooNarrow;
    if (error) ErrorWindow(GetLangText(340), GetLangText(error), true);
    return error;
}

unsigned short GeometryViewWindowDialog::Message(const KitMessage& m) {
    if (m.type == kDefaultSignal) {
        ShowDefaults();
        return 0;
    }
    if (m.type == kOkSignal) {
        // The values go to the caller only once they are valid: a refused
        // entry followed by Cancel leaves the caller's view as it was.
        if (ValidateItems() != 0) return 0;
        for (int i = 0; i < 4; ++i)
            if (fields[i] && values[i]) *values[i] = SCReal(fields[i]->value);
    }
    return QDAutoFitDialog::Message(m);
}

int OnGeoViewWindowDialog(int heading, SCReal* first, SCReal* second, SCReal* third, SCReal* fourth) {
    auto* dialog = new GeometryViewWindowDialog(heading, first, second, third, fourth);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer == 1002 ? 1002 : 1003;
}

bool gb_bAnimationInterrupt = false;

void SetAnimationInterrupt(bool on) { gb_bAnimationInterrupt = on; }

bool IsAnimationInterrupt() { return gb_bAnimationInterrupt; }
