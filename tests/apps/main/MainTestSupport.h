// The Main application on a headless toolkit: an empty main memory, a
// started CAS (standard, real, radians), the 16-bit screen, queue and
// presentation manager, and the error windows recorded instead of run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/main/RUNCASModuleWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/support/NumericFixture.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace maintest {

struct Shown {
    std::string title;
    std::string text;
};

inline std::vector<Shown>& shownWindows() {
    static std::vector<Shown> shown;
    return shown;
}

inline int recordWindow(const char* title, const char* text, bool) {
    shownWindows().push_back({title ? title : "", text ? text : ""});
    return 1002;
}

inline int& confirmationAnswer() {
    static int answer = 1002;
    return answer;
}

inline int answerConfirmation(const char* title, const char* text) {
    shownWindows().push_back({title ? title : "", text ? text : ""});
    return confirmationAnswer();
}

class MainTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        toolkit = std::make_unique<kittest::Toolkit>();
        shownWindows().clear();
        confirmationAnswer() = 1002;
        previousError = SetErrorWindowPresenter(recordWindow);
        previousConfirmation = SetConfirmationWindowPresenter(answerConfirmation);
        RunCasBaseRadix() = 0;
    }
    void TearDown() override {
        CloseWindow();
        SetErrorWindowPresenter(previousError);
        SetConfirmationWindowPresenter(previousConfirmation);
        RunCasBaseRadix() = 0;
        toolkit.reset();
        NumericTest::TearDown();
    }

    // The Main window over the full application area, in the manager.
    RUNCASModuleWindow* OpenWindow() {
        CloseWindow();
        window = new RUNCASModuleWindow(KitRect(0, 60, 319, 480), nullptr);
        toolkit->pm->Add(window, 0);
        window->Message(KitMessage(MsgShow, window));
        return window;
    }
    void CloseWindow() {
        if (!window) return;
        toolkit->pm->Remove(window, 0);
        delete window;
        window = nullptr;
        toolkit->Drain();
    }

    // Types text into the line (its whole content) and presses EXE on it.
    void Exe(size_t line, const char* text = nullptr) {
        MathWindowQD* inner = window->lines.at(line)->GetMathWindow();
        if (text) inner->SetMathObject(QDString(text), true);
        window->MoveFocusTree(inner);
        window->Message(KitMessage(MsgRunCasExe, window, inner));
        Deliver();
    }
    // Runs the queued messages of the toolkit.
    void Deliver() {
        for (const KitMessage& m : toolkit->Drain())
            if (m.target) m.target->Message(m);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (EZettelMathWindowQD* line : window->lines) out.push_back(line->GetMathWindow()->GetRawText(false).Text());
        return out;
    }
    std::vector<int> Styles() const {
        std::vector<int> out;
        for (EZettelMathWindowQD* line : window->lines) out.push_back(line->IsReadOnlyLine() ? 1 : 0);
        return out;
    }
    static std::vector<uint8_t> HistoryBytes() {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("@APLWORK", "History", &type, &entry, &data, &size) != 0) return {};
        return std::vector<uint8_t>(data, data + size);
    }
    static std::string Answer() {
        std::vector<char> text(30720, 0);
        ReqAnsData(text.data());
        return text.data();
    }

    std::unique_ptr<kittest::Toolkit> toolkit;
    RUNCASModuleWindow* window = nullptr;

private:
    ErrorWindowPresenter previousError = nullptr;
    ConfirmationWindowPresenter previousConfirmation = nullptr;
};

} // namespace maintest
