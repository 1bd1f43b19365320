// A fresh main memory for a test that opens every application, and the
// state such a walk leaves (a language, an application, the keyboard) put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/ToolkitHostServices.h"

class EveryApplicationFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(BMCSInitial(), 0); }
    void TearDown() override {
        Qd_SetLangNo(1);
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }
};
