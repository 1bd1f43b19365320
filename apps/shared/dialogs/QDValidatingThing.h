// Asks the controls of a container to check themselves, in child order,
// before a dialog may close with OK, Yes, EXE or Set. The first control that
// fails gets the focus and the dialog stays open.
#pragma once

class KitThing;

// Results: 0 valid, 134 invalid and already reported, anything else an
// error number for the caller to report.
constexpr unsigned short ValidReported = 134;
// The message a control answers with its check; data = the control's id.
constexpr unsigned short MsgValidate = 53;

class QDValidatingThing {
public:
    explicit QDValidatingThing(KitThing* container = nullptr) : container(container), delegate(this) {}
    virtual ~QDValidatingThing() = default;

    // The delegate's check first, then this one's; focuses a failing control
    // and reports an error number.
    virtual unsigned short ValidateThing(KitThing* control);
    // Sends the validate message; 0 for id 0 or no control.
    virtual unsigned short ValidateControl(short id, KitThing* control);
    // Every child of the container in order; the first failure.
    virtual unsigned short ValidateItems();

    KitThing* container = nullptr;
    QDValidatingThing* delegate = nullptr;
};

unsigned short ValidateKitControl(short id, KitThing* control);
// One control by its own id, without a delegate; a failing control gets the
// focus.
unsigned short ValidateKitThing(KitThing* control);
