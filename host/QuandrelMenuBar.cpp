// The application object's native menu bar: built once, laid out for the
// window mode, disabled while the calculator computes, and one dispatcher
// for its items. The items reach the same slots the window's own menus call.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "host/CalculatorPort.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHelp.h"
#include "host/QuandrelMenus.h"
#include "host/QuandrelWindow.h"
#include "host/StringResource.h"
#include "runtime/Singleton.h"

namespace {

constexpr int kNoId = -1;
const char kSeparatorText[] = "====================";

// One entry of a menu's action list: its id, message number (0: the text is
// given), text suffix and shortcut.
struct Entry {
    int id;
    int message;
    bool ellipsis = false;
    QKeySequence shortcut = QKeySequence();
    const char* text = nullptr;
};

Entry separator() { return Entry{kNoId, 0}; }

QList<bool> maskOf(int count, bool value) {
    QList<bool> list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

QList<bool> hiding(int count, std::initializer_list<int> hidden) {
    QList<bool> list = maskOf(count, false);
    for (int i : hidden)
        list[i] = true;
    return list;
}

} // namespace

QAction* QuandrelMenus::Find(Menu menu, int id) const {
    for (QAction* a : actions[menu])
        if (!a->isSeparator() && a->data().toInt() == id)
            return a;
    return nullptr;
}

void Quandrel::createMacMenu() {
    if (menus)
        return;
    const StringResource strings;
    menus = new QuandrelMenus;
    QuandrelMenus& m = *menus;
    m.bar = new QMenuBar(nullptr);
    m.zoomGroup = new QActionGroup(this);
    m.zoomGroup->setExclusive(true);

    m.fileMasks = {maskOf(14, true), maskOf(14, false), hiding(14, {0, 1, 9, 10, 11, 12, 13})};
    m.applicationsMasks = {maskOf(21, true), maskOf(21, false),
                           hiding(21, {3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20})};
    m.windowMasks = {maskOf(13, true), hiding(13, {1}), hiding(13, {2})};

    const int titles[QuandrelMenus::MenuCount] = {0, 7, 8, 19, 24, 9, 10, 113, 50, 118};
    for (int i = 0; i < QuandrelMenus::MenuCount; ++i)
        m.menus[i] = new QMenu(titles[i] ? strings.getMessage(titles[i]) : QString());

    connect(this, &Quandrel::historyUpdated, this, &Quandrel::updateRecentFile);
    for (int i = QuandrelMenus::File; i < QuandrelMenus::MenuCount; ++i)
        connect(m.menus[i], &QMenu::aboutToShow, this, &Quandrel::onMacAboutToShow);

    auto make = [&](QuandrelMenus::Menu menu, const Entry& e) {
        auto* action = new QAction(this);
        if (e.id == kNoId) {
            action->setText(kSeparatorText);
            action->setSeparator(true);
        } else {
            QString text = e.text ? QString(e.text) : strings.getMessage(e.message);
            if (e.ellipsis)
                text += "...";
            action->setText(text);
            action->setData(e.id);
            if (!e.shortcut.isEmpty())
                action->setShortcut(e.shortcut);
        }
        m.actions[menu].append(action);
        return action;
    };
    auto connectAll = [&](QuandrelMenus::Menu menu) {
        for (QAction* a : m.actions[menu])
            connect(a, &QAction::triggered, this, &Quandrel::onMenuTriggered);
    };

    // Application menu: about and quit.
    make(QuandrelMenus::Application, Entry{0, 0, false, QKeySequence(), "about"})->setMenuRole(QAction::AboutRole);
    QAction* quit = make(QuandrelMenus::Application, Entry{60, 0, false, QKeySequence::Quit, "about"});
    quit->setMenuRole(QAction::QuitRole);
    m.menus[QuandrelMenus::Application]->addActions(m.actions[QuandrelMenus::Application]);
    connectAll(QuandrelMenus::Application);

    // File; its menu is filled by the mode layouts.
    for (const Entry& e : {Entry{1, 11, true, QKeySequence::New}, Entry{2, 12, true, QKeySequence::Open},
                           Entry{3, 13, false, QKeySequence::Save}, Entry{4, 14, true}, Entry{5, 16}, separator(),
                           Entry{6, 106, true}, separator(), Entry{7, 17, true}, separator()})
        make(QuandrelMenus::File, e);
    for (const char* placeholder : {"recent-file01", "recent-file02", "recent-file03", "recent-file04"})
        make(QuandrelMenus::File, Entry{8, 0, false, QKeySequence(), placeholder});
    connectAll(QuandrelMenus::File);
    updateRecentFile();

    // Edit, with Copy Special and its MathML submenu.
    for (const Entry& e : {Entry{11, 28}, Entry{12, 29}, Entry{13, 30}})
        make(QuandrelMenus::MathML, e);
    m.menus[QuandrelMenus::MathML]->addActions(m.actions[QuandrelMenus::MathML]);
    m.menus[QuandrelMenus::CopySpecial]->addMenu(m.menus[QuandrelMenus::MathML]);
    m.menus[QuandrelMenus::CopySpecial]->addAction(make(QuandrelMenus::CopySpecial, Entry{14, 25}));
    m.menus[QuandrelMenus::Edit]->addMenu(m.menus[QuandrelMenus::CopySpecial]);
    for (const Entry& e : {Entry{15, 20}, Entry{16, 21, false, QKeySequence::fromString("F8", QKeySequence::NativeText)},
                           Entry{17, 22}})
        m.menus[QuandrelMenus::Edit]->addAction(make(QuandrelMenus::Edit, e));
    connectAll(QuandrelMenus::MathML);
    connectAll(QuandrelMenus::CopySpecial);
    connectAll(QuandrelMenus::Edit);

    // Applications: the launcher, then the table's applications.
    make(QuandrelMenus::Applications, Entry{18, 2});
    make(QuandrelMenus::Applications, separator());
    for (int i = 0; i < 17; ++i)
        make(QuandrelMenus::Applications, Entry{19 + i, 31 + i});
    QAction* quarkel = make(QuandrelMenus::Applications, Entry{61, 179});
    QAction* vexo = make(QuandrelMenus::Applications, Entry{62, 171});
    CalculatorPort& port = TheCalculatorPort();
    if (!port.CheckExistQuarkel()) {
        quarkel->setEnabled(false);
        quarkel->setVisible(false);
    }
    if (!port.CheckExistVexo2()) {
        vexo->setEnabled(false);
        vexo->setVisible(false);
    }
    connectAll(QuandrelMenus::Applications);

    // Window, with the Zoom and Palettes submenus.
    const QKeySequence ctrlK = QKeySequence::fromString("Ctrl+K", QKeySequence::NativeText);
    const QKeySequence ctrlR = QKeySequence::fromString("Ctrl+R", QKeySequence::NativeText);
    for (const Entry& e : {Entry{36, 48}, Entry{37, 49}, Entry{38, 161}, separator(), Entry{39, 110}, Entry{40, 111},
                           separator(), Entry{44, 5, false, ctrlK}, separator(), Entry{52, 3, false, ctrlR},
                           Entry{53, 4}})
        make(QuandrelMenus::Window, e);
    QAction* onTop = m.Find(QuandrelMenus::Window, 39);
    onTop->setCheckable(true);
    onTop->setChecked(settingsMap().value("isAlwaysOnTop").toInt() == 1);
    const int zoom = settingsMap().value("zoom").toInt();
    for (const Entry& e : {Entry{41, 115}, Entry{42, 116}, Entry{43, 117}}) {
        QAction* a = make(QuandrelMenus::Zoom, e);
        a->setCheckable(true);
        m.zoomGroup->addAction(a);
        m.menus[QuandrelMenus::Zoom]->addAction(a);
    }
    checkZoomItem(zoom);
    for (int i = 0; i < 7; ++i)
        m.menus[QuandrelMenus::Palettes]->addAction(make(QuandrelMenus::Palettes, Entry{45 + i, 51 + i}));
    connectAll(QuandrelMenus::Window);
    connectAll(QuandrelMenus::Zoom);
    connectAll(QuandrelMenus::Palettes);

    // Help.
    for (const Entry& e : {Entry{54, 120}, Entry{55, 121}, separator(), Entry{57, 141}, separator(), Entry{58, 122}})
        make(QuandrelMenus::Help, e);
    QAction* update = m.Find(QuandrelMenus::Help, 57);
    update->setCheckable(true);
    update->setChecked(settingsMap().value("updateCheck").toBool());
    m.menus[QuandrelMenus::Help]->addActions(m.actions[QuandrelMenus::Help]);
    connectAll(QuandrelMenus::Help);

    const int mode = Singleton<QuandrelWindow>::Instance()->Mode();
    if (mode == 0)
        fixedMenu();
    else if (mode == 1 || mode == 2)
        modeMenu(mode);
}

void Quandrel::fixedMenu() {
    if (!menus)
        return;
    menus->bar->clear();
    menus->bar->addMenu(menus->menus[QuandrelMenus::Application]);
}

void Quandrel::resizableMenu() { modeMenu(1); }

void Quandrel::landscapeMenu() { modeMenu(2); }

void Quandrel::modeMenu(int mode) {
    if (!menus)
        return;
    QuandrelMenus& m = *menus;
    m.bar->clear();
    QMenu* file = m.menus[QuandrelMenus::File];
    file->clear();
    for (int i = 0; i < m.actions[QuandrelMenus::File].size(); ++i)
        if (!m.fileMasks[mode][i])
            file->addAction(m.actions[QuandrelMenus::File][i]);
    m.bar->addMenu(file);
    m.bar->addMenu(m.menus[QuandrelMenus::Edit]);

    QMenu* applications = m.menus[QuandrelMenus::Applications];
    applications->clear();
    for (int i = 0; i < m.actions[QuandrelMenus::Applications].size(); ++i)
        if (!m.applicationsMasks[mode][i])
            applications->addAction(m.actions[QuandrelMenus::Applications][i]);
    m.bar->addMenu(applications);

    QMenu* window = m.menus[QuandrelMenus::Window];
    window->clear();
    for (int i = 0; i < m.actions[QuandrelMenus::Window].size(); ++i) {
        if (m.windowMasks[mode][i])
            continue;
        if (i == 8)
            window->addMenu(m.menus[QuandrelMenus::Palettes]);
        if (i == 6)
            window->addMenu(m.menus[QuandrelMenus::Zoom]);
        window->addAction(m.actions[QuandrelMenus::Window][i]);
    }
    m.bar->addMenu(window);

    checkZoomItem(settingsMap().value("zoom").toInt());
    m.bar->addMenu(m.menus[QuandrelMenus::Help]);
    m.bar->addMenu(m.menus[QuandrelMenus::Application]);
}

void Quandrel::checkZoomItem(int percent) {
    if (!menus)
        return;
    const int id = percent == 100 ? 41 : percent == 150 ? 42 : percent == 200 ? 43 : 0;
    if (QAction* a = id ? menus->Find(QuandrelMenus::Zoom, id) : nullptr)
        a->setChecked(true);
}

void Quandrel::onMacAboutToShow() {
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!menu)
        return;
    const bool busy = Busy();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // The window modes 36 to 38 are grey while their change would be
        // refused.
        const int id = a->data().toInt();
        const bool refused = !busy && id >= 36 && id <= 38 &&
                             Singleton<QuandrelWindow>::Instance()->RefusesModeChange(id - 36);
        a->setEnabled(!busy && !refused);
    }
}

void Quandrel::onMenuTriggered() {
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    const int id = action->data().toInt(&ok);
    if (!ok || id < 0 || id > 62 || id == 9 || id == 10 || id == 56 || id == 59)
        return;
    if (id == 0 || (id >= 36 && id <= 51) || id == 57 || id == 60) {
        emit macMenuPressed(id);
        return;
    }
    if (Busy())
        return;
    if (id >= 18 && id <= 35) {
        onApplication(id - 18);
        return;
    }
    switch (id) {
    case 1: onFileNew(); break;
    case 2: onFileOpen(); break;
    case 3: onFileSave(); break;
    case 4: onFileSaveAs(); break;
    case 5: onFileReset(); break;
    case 6: onFileChangeHomeFolder(); break;
    case 7: onMathMLExport(); break;
    case 8: onOpenRecentFile(action->text()); break;
    case 11: onMathMLToClipContent(); break;
    case 12: onMathMLToClipPresentation(); break;
    case 13: onMathMLToClipCombined(); break;
    case 14: onUnicodeToClip(); break;
    case 15: onEditPasteWindowsText(); break;
    case 16: onCaptureScreen(); break;
    case 17: onCapturePanel(); break;
    case 52: onResize(); break;
    case 53: onSwap(); break;
    case 54: invokeHelp("onSearchManual"); break;
    case 55: invokeHelp("onSearchManagerManual"); break;
    case 58: invokeHelp("onViewLicense"); break;
    case 61: onApplication(18); break;
    case 62: onApplication(19); break;
    default: break;
    }
}

void Quandrel::invokeHelp(const char* slot) {
    // The manuals and the licence are opened by the help slots of the
    // window commands; without them the items do nothing.
    QMetaObject::invokeMethod(this, slot);
}

void Quandrel::updateRecentFile() {
    if (!menus)
        return;
    const QVariantList list = Singleton<QuandrelFile>::Instance()->LoadRecentFileList();
    for (int k = 0; k < QuandrelMenus::kRecentEntries; ++k) {
        QAction* item = menus->actions[QuandrelMenus::File][QuandrelMenus::kFirstRecentEntry + k];
        const bool shown = list.size() > k;
        item->setText(shown ? list[k].toString() : QString());
        item->setVisible(shown);
    }
}
