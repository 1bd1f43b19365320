// The picture plot started as the launcher starts it, with modal runs
// answered by scripted steps and the error windows recorded.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "apps/graph-app/ColorSettings.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/TimeSettingDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace pptest {

// The steps that answer modal runs, one each time the queue runs dry.
inline std::vector<std::function<void()>>& Steps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
inline void RunStep() {
    if (Steps().empty()) kittest::failOnIdle();
    auto step = Steps().front();
    Steps().erase(Steps().begin());
    step();
}
inline std::vector<std::string>& Errors() {
    static std::vector<std::string> texts;
    return texts;
}
inline int RecordError(const char* title, const char* text, bool) {
    Errors().push_back(std::string(title ? title : "") + "/" + (text ? text : ""));
    return 1002;
}

class PicturePlotWindow : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        Steps().clear();
        Errors().clear();
        previousPresenter = SetErrorWindowPresenter(RecordError);
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        SetErrorWindowPresenter(previousPresenter);
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    void Start() {
        KitAppInitialize_PICTPLOT(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<PicturePlotModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
    }
    // DispStat unticked from the Graph menu of the window in front, as a
    // user may before fits whose statistics they do not want to see: every
    // window of the application, and a graph opened later, takes the
    // setting, and their fits open no statistics display.
    void UntickDispStat() {
        QDModuleWindow* front = frame->ActiveWindow();
        ASSERT_TRUE(front && front->menuBar);
        KitMenuButton* menu = front->menuBar->FindButton(GetLangText(1490));
        KitMenuButton* item = menu ? menu->FindButton(GetLangText(569)) : nullptr;
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->IsChecked()) << "DispStat starts ticked";
        item->SendOwnerMessage();
        kit->queue->Flush();
        ASSERT_EQ(window->showStats, 0);
    }
    void Put(int row, int col, const char* typed) {
        QDSpreadSheetDocument* d = window->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(QDCellReference(row, col));
        c->SetFromEdit(typed, nullptr, false, false);
        d->SetCell(QDCellReference(row, col), c);
    }
    std::string Shown(int row, int col) {
        SheetDataCell* c = window->Document()->GetDataCell(row, col);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    std::string TColumn(int from, int to) {
        std::string out;
        for (int r = from; r <= to; ++r) out += (r > from ? "," : "") + Shown(r, 3);
        return out;
    }
    TimeSettingDialog* OpenDialog() {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* d = dynamic_cast<TimeSettingDialog*>(t)) return d;
        return nullptr;
    }
    // Types start and step into the open dialog and presses the button.
    void Answer(const char* start, const char* step, unsigned short button) {
        Steps().push_back([this, start, step, button] {
            TimeSettingDialog* d = OpenDialog();
            ASSERT_NE(d, nullptr);
            if (start) d->startField->DataSet(start);
            if (step) d->stepField->DataSet(step);
            KitMessage press(SignalType(button), d, nullptr, button);
            kit->queue->Push(&press);
        });
    }
    bool RunTimeSetting() {
        SetKitIdleHandler(RunStep);
        const bool changed = window->SetTimeSetting();
        SetKitIdleHandler(kittest::failOnIdle);
        return changed;
    }
    // The pen at p (screen pixels), each message handled before the next.
    void Pen(unsigned short type, KitPoint p) {
        KitMessage m = kittest::Pen(type, p.x, p.y);
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    void Tap(KitPoint p) {
        Pen(MsgPointerDown, p);
        Pen(MsgPointerUp, p);
    }
    void Drag(KitPoint from, KitPoint to) {
        Pen(MsgPointerDown, from);
        Pen(MsgPointerMove, to);
        Pen(MsgPointerUp, to);
    }
    // The message box's button pressed when it is up.
    void AnswerBox(unsigned short button) {
        Steps().push_back([this, button] {
            KitThing* box = nullptr;
            for (KitThing* c = kit->pm->first; c; c = c->next)
                if (c->type == KitThing::TypeMessageWindow) box = c;
            ASSERT_NE(box, nullptr) << "no question asked";
            kittest::QueueTap(box->Find(button, 1));
        });
    }
    // The colour dialog, when it is up, takes colour entry i and OK.
    void AnswerColour(int i) {
        Steps().push_back([this, i] {
            QDColorSetting* c = nullptr;
            for (KitThing* t = kit->pm->first; t && !c; t = t->next) c = dynamic_cast<QDColorSetting*>(t);
            ASSERT_NE(c, nullptr);
            c->Entry(i)->SetSelected(1);
            KitMessage ok(SignalType(1002, 8), c, nullptr, 1002);
            kit->queue->Push(&ok);
        });
    }
    // The storage's documents folder is `documents`, with its flash folder
    // made; `flash` is that folder's path with a closing slash.
    void UseTemporaryFlashFolder() {
        ASSERT_TRUE(documents.isValid());
        std::string folder = QDir(documents.path()).canonicalPath().toStdString();
        for (char& c : folder)
            if (c == '/') c = '\\';
        DocumentsFolderText() = folder;
        storageAPIState().documentFolder = [](char* dst, size_t size) {
            std::snprintf(dst, size, "%s", DocumentsFolderText().c_str());
        };
        StorageAPI api;
        ASSERT_EQ(api.CreateFlashFolder(), 0);
        api.SetFlashFolderPath();
        flash = QDir(documents.path()).canonicalPath().toStdString() + "/Flash_Folder/";
    }
    static std::string& DocumentsFolderText() {
        static std::string text;
        return text;
    }
    static bool Exists(const char* folder, const char* name) {
        unsigned char type = 0;
        return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    ErrorWindowPresenter previousPresenter = nullptr;
    QDMainFrame* frame = nullptr;
    PicturePlotModuleWindow* window = nullptr;
    QTemporaryDir documents;
    std::string flash;
};

} // namespace pptest
