// The host's document service, as far as the desktop shell uses it so far:
// its shared state (home folder, active and last loaded document, pending
// file, keyboard request, flags), the file tests, the recent-file list and
// the orderly stop of the calculator at exit. Opening, saving and importing
// documents belong to the whole-state document layer; until it is plugged in
// the document commands do nothing and a dropped file is only remembered as
// the pending file.
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

class QuandrelFile : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 4;

    explicit QuandrelFile(QObject* parent = nullptr);
    ~QuandrelFile() override;

    void Initialize(bool landscape);
    bool IsInitialized();
    // A file the desktop asked to open before the service was ready.
    void SetPendingFile(const QUrl& url);
    QUrl PendingFile();
    QString PendingImport();

    QString ActiveDocumentPath();
    QString HomeFolder();
    bool KeyboardVisibleRequest();
    void SetKeyboardVisibleRequest(bool on);
    void SetSaveOnAutoSave(bool on);
    bool SaveOnAutoSave();

    void OnAppExit();
    bool IsDraggableFile(const QUrl& url) const;
    void OnDropFile(const QUrl& url);
    void OnDropFiles(const QList<QUrl>& urls);
    QVariantList LoadRecentFileList() const;

    void OnFileNew() {}
    void OnFileOpen() {}
    void OnFileSave() {}
    void OnFileSaveAs() {}
    void OnFileReset() {}
    void OnFileChangeHomeFolder() {}
    void OnMathMLExport() {}
    void OnFilePrint() {}
    void AutoBackup() {}

signals:
    void fileLoaded();
    void historyUpdated();

private:
    QMutex mutex;
    QString homeFolder;
    QString activeDocumentPath;
    QString lastLoadedPath;
    QString pendingImport;
    QUrl pendingFile;
    bool saveOnAutoSave = false;
    bool keyboardVisibleRequest = false;
    bool initialized = false;
};
