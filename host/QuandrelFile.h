// The host's document service: the whole-state documents (".vqd") the
// calculator works on, the File commands (New, Open, Save, Save As, Reset,
// Change Home Folder, recent files), imports of exported data (".xqd"),
// dropped and handed-over files, auto-save and auto-backup, the home folder
// and the recent-file list, and start-up and exit.
//
// A change of document is never made in place: a command records what the
// next run of the calculator must do and asks it to restart; when that run
// begins, the calculator thread waits while this object reloads the active
// flash image on the desktop thread (Reload).
//
// The members are guarded by one mutex, taken only for the read or write of
// a member: never across a dialog, a save or a call into the flash image.
// The desktop thread touches the active flash image only while the
// calculator cannot: in the reload hand-over, when no calculator runs, or
// while it is held in its idle wait (RunWithCalculatorHeld).
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

#include "toolkit/kit/KitRect.h"

class QDModuleWindow;

class QuietSave;

class QuandrelFile : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 4;
    // How often a file that came during a load looks whether it may open.
    static constexpr int kWaitingFileMs = 50;

    explicit QuandrelFile(QObject* parent = nullptr);
    ~QuandrelFile() override;

    // ---- file kinds, by the suffix of the name (case-insensitive) ----------
    static bool IsVqdFile(const QString& path);
    static bool IsXqdFile(const QString& path);
    static bool IsFlsFile(const QString& path);
    static bool IsMcsFile(const QString& path);
    static bool IsXhtmlFile(const QString& path);
    static bool IsXmlFile(const QString& path);
    // Not a document the service can keep: anything but a vqd or xqd path.
    static bool IsInvalidFile(const QString& path);
    static bool IsAvailableFile(const QString& path);

    // ---- start-up and exit ---------------------------------------------------
    // Once, before the calculator thread starts: the home folder, the last
    // document, a file handed over before start-up, and the hooks through
    // which the calculator thread reaches this object.
    void Initialize(bool startInLandscape);
    void InitializeApplicationName();
    bool IsInitialized();
    // A document load waits for the calculator's next run (any thread).
    bool IsReloadPending();
    // Releases a paused calculator, waits up to 3 s for its idle wait and
    // powers it off; its final auto-save follows on its thread.
    void OnAppExit();

    // ---- File commands (desktop thread) ------------------------------------------
    void OnFileNew();
    void SaveNewImage(QString& path);
    void OnFileOpen();
    void OpenImage(QString& path);
    void OnFileSave();
    // True when a document was saved and became the active one.
    bool OnFileSaveAs();
    void OnFileReset();
    void OnFileChangeHomeFolder();
    void OnOpenRecentFile(QString path);
    // Writes the calculator's math selection as MathML, an XHTML page or an
    // XML document, by the suffix typed or else the filter chosen. The
    // calculator must not be busy.
    void OnMathMLExport();
    void OnFilePrint() {}
    // The active window when it fills the application area and can print
    // (Main, the interactive document, the program editor); else none.
    static QDModuleWindow* GetPrintableModule();
    // The printer's page in screen pixels, two thirds of it wide.
    static KitRect GetPixelPrintRect();
    // The window's content as an RTF document in picture mode, written to a
    // temporary file and removed again; false without a window or when no
    // temporary file can be made.
    static bool PrintableModule(QDModuleWindow* window);
    // Imports an exported-data file into the current state.
    void OpenXqdFile(const QString& path);

    // ---- saves and the hand-over ---------------------------------------------------
    // Writes the current state to path; false when it could not be written,
    // and then, when error is given, why (the system's error number; 0 when
    // the target was refused).
    bool SaveImage(const QString& path, int* error = nullptr);
    // End of every calculator run (false) and of the calculator thread
    // (true): applies pending resets and, with saveState, saves into the
    // loaded document; at the end of a run before another document loads,
    // saves into the document left.
    void AutoSave(bool saveState);
    // Before the launcher is started from the application bar: applies
    // pending resets and writes "AutoSave.vqd" into the home folder.
    void AutoBackup();
    // The save into the loaded document once the user has paused (see
    // QuietSave): only while the calculator rests in its idle wait and no
    // document change, reset or hand-over is pending. False when it could
    // not be tried now; a failure is not shown (the exit's save tells).
    bool SaveWhenQuiet();
    // The desktop side of the hand-over: opens the active document into the
    // active flash image while the calculator thread waits.
    void Reload();
    // Runs work where the calculator cannot touch its storage: on its own
    // thread, in the hand-over, when none runs, or held in its idle wait
    // (waiting for that, serving events). Work must not open a dialog.
    // False, without running it, when a powered-off calculator never
    // answers.
    bool RunWithCalculatorHeld(const std::function<void()>& work);

    // ---- paths and settings ------------------------------------------------------
    void set_active_document_path(const QString& path);
    bool is_active_document_path(const QString& path);
    void set_home_folder_path(const QString& path);
    void SetActiveDocumentPath(const QString& path);
    QString ActiveDocumentPath();
    QString LoadedDocumentPath();
    QString HomeFolder();
    QString GetFlashImagePath() const;
    QString GetMcsImagePath() const;
    // Posts the message that turns a sideways display upright.
    void toPortrait();

    // ---- home folder and recent files ----------------------------------------------
    void InitializeHomeFolderPath();
    // The home folder offered at a first start: the organisation and the
    // program's name under the user's documents folder.
    static QString DefaultHomeFolder();
    // The file of the recent-file list in the per-user configuration folder.
    static QString RecentFileStorePath();
    bool copyDirRecursively(const QString& source, const QString& target, bool force) const;
    QString LoadRegistryRecentFile(int position) const;
    QVariantList LoadRecentFileList() const;
    void SaveRegistryRecentFileList(const QVariantList& list);
    void SaveRegistryRecentFile(const QString& path);
    // Set when the first start created the home folder; the GUI timer shows
    // the soft keyboard once and clears it.
    bool KeyboardVisibleRequest();
    void SetKeyboardVisibleRequest(bool on);

    // ---- the reload ------------------------------------------------------------------
    void CheckOpenFile();
    // The last document of the previous run, once: where the first load
    // goes back to when a file named at the start cannot be opened.
    QString TakeStartDocument();
    void InitializeNewDocumen(const QString& start);
    QString GetNewUniquePath(const QString& start, const QString& extension) const;

    // ---- dropped and handed-over files -------------------------------------------------
    bool IsDraggableFile(const QUrl& url) const;
    void OnDropFiles(const QList<QUrl>& urls);
    // A file that comes while a load shows its message box waits for the
    // load's end (OpenWaitingFiles).
    void OnDropFile(const QUrl& url);
    // A whole-state file changes the document as File Open does (the save
    // over the document left comes at the application's quit); an
    // exported-data file is imported.
    void OnDropFile_notSave(const QUrl& url);
    // The files that came during a load, one after the other, each once
    // the calculator has settled after the load before it.
    void OpenWaitingFiles();
    void SwitchTo(const QString& path, bool chooseIconMenu);
    // A file the platform asked to open before Initialize.
    void SetPendingFile(const QUrl& url);
    QUrl PendingFile();
    QString PendingImport();

    // The next AutoSave(true) and AutoBackup may write the state.
    void SetSaveOnAutoSave(bool on);
    bool SaveOnAutoSave();

    // ---- exit when the state has no document it could be saved in ------------------------
    // The active path is no document, or the final save failed.
    bool NeedsSaveAtExit();
    // Reports a failed final save and offers Save As.
    void OnExitSaveAs();

signals:
    void fileLoaded();
    void historyUpdated();

private:
    enum class SaveAsResult { Saved, Cancelled, Failed, WrittenElsewhere };
    SaveAsResult SaveAs();
    // The command's file dialog; an empty path when it was cancelled. The
    // name filter chosen goes to selectedFilter when given.
    QString RunFileDialog(const QString& title, const QString& filter, int fileMode, int acceptMode,
                          QString* selectedFilter = nullptr);
    // The suffix ".vqd" for a name without one; a name it makes that exists
    // already must be confirmed. False when the user declines.
    bool CompleteChosenName(QString& path);
    // Asks whether the existing file may be replaced; true when it may.
    bool ConfirmReplacing(const QString& path);
    // A chosen file that exists and cannot be written: "Locked or Protected".
    bool RefuseLockedFile(const QString& path);
    // The save of the current state before the document changes; a failure
    // is reported.
    void SaveLoadedDocument();
    // The change to the document path: the state is saved over the document
    // left once the application has quit, after its own questions (the
    // program editor's "Save changes?"), so that what they keep goes into
    // it; a failure is reported after the load.
    void SwitchDocument(const QString& path);
    // The restart hand-over for path (flags, path, launcher, restart),
    // without a save.
    void ResetOpenFile(const QString& path);
    // Removes what auto-backups the program did not live to finish left
    // in the home folder (their new files); no save may be running.
    void RemoveUnfinishedBackups();
    // Waits for a document still being written at the start first.
    bool SaveImageHeld(const QString& path);
    // The new document's first save; false when it failed at once.
    bool SaveNewDocument(const QString& path);
    void ApplyPendingResets();
    // "The file cannot be saved." with the path, and the reason when the
    // system gave one (error).
    void ReportSaveFailure(const QString& path, int error = 0);
    void ReportPendingSaveFailure();
    void RenameDroppedFile(const QString& path);
    bool CalculatorRefuses();
    // In the landscape window: says that the file handed over cannot be
    // opened there, and answers true.
    bool RefuseInLandscape(const QUrl& url);
    void InstallHooks();
    void CopyStartupFiles(const QString& folder) const;

    QMutex mutex;
    QString homeFolderPath;
    QString activeDocumentPath;
    QString loadedDocumentPath;
    QString startDocumentPath;
    bool resetMcsPending = false;
    bool resetFlashPending = false;
    bool autoSaveAllowed = true;
    bool reloadPending = true;
    bool freshImagePending = false;
    // The run that ends saves the state over the loaded document; where
    // that failed, told once the next document is loaded.
    bool saveAtQuitPending = false;
    QString failedSwitchSavePath;
    // The dropped document whose names the next load renames first.
    QString droppedDocumentPath;
    // The next load is the fall-back to the last document for a file named
    // at the start: a document the user did not ask for, which brings no
    // message of its own when it cannot be opened.
    bool quietFallBackPending = false;
    bool initialized = false;
    QUrl startUrl;
    QString pendingImportPath;
    int recentFileLimit = kMaxRecentFiles;
    bool homeFolderCreated = false;
    // A save on the calculator thread (the final one) that failed, reported
    // by the desktop later.
    QString failedSavePath;
    // Desktop thread only: inside Reload, while the calculator waits.
    int handOverDepth = 0;
    // Desktop thread only: files handed over during a load.
    QList<QUrl> waitingFiles;
    // Desktop thread only: made by Initialize.
    QuietSave* quietSave = nullptr;
};
