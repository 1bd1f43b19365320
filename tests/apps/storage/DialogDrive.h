// The storage dialogs' tests on a drive of their own: a temporary storage
// drive, the headless toolkit, the modal runs' user and error boxes
// recorded instead of shown, nothing remembered from an earlier dialog.
#pragma once

#include <memory>

#include "ModalSteps.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/StorageTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace modalsteps {

struct DialogDrive : storagetest::Drive {
    void SetUp() override {
        storagetest::Drive::SetUp();
        kit = std::make_unique<widgettest::WidgetKit>();
        SetKitIdleHandler(Idle);
        previous = SetErrorWindowPresenter(RecordError);
        Reset();
        InitialLastData();
    }
    void TearDown() override {
        SetErrorWindowPresenter(previous);
        kit.reset();
        storagetest::Drive::TearDown();
    }
    std::unique_ptr<widgettest::WidgetKit> kit;
    ErrorWindowPresenter previous = nullptr;
};

} // namespace modalsteps
