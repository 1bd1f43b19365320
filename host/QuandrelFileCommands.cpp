// The File commands of the document service and the import of exported
// data.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>

#include "core/QDString.h"
#include "core/host/SafeFile.h"
#include "host/CalculatorExportedData.h"
#include "host/CalculatorPort.h"
#include "host/EmptyWidget.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelHomeFolderDialog.h"
#include "host/QuandrelMessageBox.h"
#include "host/StringResource.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLExporter.h"
#include "mathml/UnicodeConverter.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"

namespace {

constexpr int kNoItemsSelected = 1364;  // "No Items Selected"

} // namespace

QString QuandrelFile::RunFileDialog(const QString& title, const QString& filter, int fileMode, int acceptMode,
                                   QString* selectedFilter) {
    EmptyWidget parent(QuandrelMessageBox::AlwaysOnTop(), Qt::Dialog, nullptr);
    QFileDialog dialog(&parent, QString(), QString(), QString());
    const QString active = ActiveDocumentPath();
    dialog.setDirectory(active.isEmpty() ? HomeFolder() : QFileInfo(active).absolutePath());
    dialog.setWindowTitle(title);
    dialog.setNameFilter(filter);
    dialog.setFileMode(static_cast<QFileDialog::FileMode>(fileMode));
    dialog.setAcceptMode(static_cast<QFileDialog::AcceptMode>(acceptMode));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The dialog confirmed an existing file only under the name as typed; a
// name that gets its suffix here is checked again.
bool QuandrelFile::CompleteChosenName(QString& path) {
    if (!QFileInfo(path).suffix().isEmpty())
        return true;
    path += ".vqd";
    return !QFileInfo::exists(path) || ConfirmReplacing(path);
}

bool QuandrelFile::ConfirmReplacing(const QString& path) {
    const StringResource strings;
    return QuandrelMessageBox::question("\"" + path + "\"\n" + strings.getMessage(199),
                                        QuandrelMessageBox::ProgramTitle(),
                                        QuandrelMessageBox::kWidth) == QMessageBox::Yes;
}

bool QuandrelFile::RefuseLockedFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isWritable())
        return false;
    QuandrelMessageBox::warning(StringResource().getMessage(172), QuandrelMessageBox::ProgramTitle(),
                                QuandrelMessageBox::kWidth);
    return true;
}

// ---- Export MathML ------------------------------------------------------------------

void QuandrelFile::OnMathMLExport() {
    const StringResource strings;
    const QString mml = strings.getMessage(8011);
    const QString xhtml = strings.getMessage(8012);
    const QString xml = strings.getMessage(8013);
    const QString all = strings.getMessage(8003);
    const QMap<QString, QString> suffixOf = {
        {mml, tr("mml")}, {xhtml, tr("xhtml")}, {xml, tr("xml")}, {all, tr("mml")}};
    QString filter;
    QString path = RunFileDialog(QString(), QStringList{mml, xhtml, xml, all}.join(";;"), QFileDialog::AnyFile,
                                 QFileDialog::AcceptSave, &filter);
    if (path.isEmpty())
        return;
    // The suffix comes first: the checks below must see the file that will
    // be written, not the name as typed. The dialog asked about replacing
    // only the name as typed.
    const bool suffixAdded = QFileInfo(path).suffix().isEmpty();
    if (suffixAdded)
        path += "." + suffixOf.value(filter, tr("mml"));
    if (RefuseLockedFile(path) || (suffixAdded && QFileInfo::exists(path) && !ConfirmReplacing(path)))
        return;
    // A file of another kind, or a link out of the folder, is never
    // replaced: the user is told so.
    if (!safefile::MaySave(safefile::ResolveSaveTarget(safefile::LocalName(path)).kind)) {
        ReportSaveFailure(path);
        return;
    }
    // The user has answered every question by now: a calculator that is
    // awake for a moment (a clock tick, a message sent while the dialogs
    // were open) is waited for. Taken as a refusal, it dropped the export
    // without a word.
    bool reached = false, selected = false, written = false;
    RunWithCalculatorHeld([&] {
        // Also called for a calculator that has ended or waits for this
        // thread: its windows are not this thread's to touch.
        ShellParkScope park;
        if (!park.Parked())
            return;
        reached = true;
        // A file with nothing in it helps no one: with no math selected the
        // user is told so, and told when the write fails.
        std::wstring probe;
        selected = MathMLConverter::SelectionToMathML(probe, MathMLExporter::PRESENTATION, false);
        const QByteArray target = path.toUtf8();
        if (selected) {
            if (IsXhtmlFile(path))
                written = MathMLExporter::SaveXHTML(target.constData(), MathMLExporter::PRESENTATION);
            else if (IsXmlFile(path))
                written = MathMLExporter::SaveXML(target.constData(), MathMLExporter::PRESENTATION);
            else
                written = MathMLExporter::SaveMML(target.constData(), MathMLExporter::PRESENTATION);
        }
    });
    if (!reached)
        return;
    if (!selected)
        QuandrelMessageBox::information(
            QString::fromStdWString(OutputUnicodeConverter().QDStringToUnicode(QDString(GetLangText(kNoItemsSelected)))),
            QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
    else if (!written)
        ReportSaveFailure(path);
}

// ---- New ----------------------------------------------------------------------------

void QuandrelFile::OnFileNew() {
    if (CalculatorRefuses())
        return;
    const StringResource strings;
    QString path = RunFileDialog(strings.getMessage(8001), strings.getMessage(8002), QFileDialog::AnyFile,
                                 QFileDialog::AcceptSave);
    if (path.isEmpty() || !CompleteChosenName(path) || RefuseLockedFile(path))
        return;
    SaveNewImage(path);
}

void QuandrelFile::SaveNewImage(QString& path) {
    // The reload writes the fresh state into the file and opens it, also
    // when it is the active document: a new document starts empty.
    {
        QMutexLocker lock(&mutex);
        freshImagePending = true;
    }
    SwitchDocument(path);
}

// ---- Open ---------------------------------------------------------------------------

void QuandrelFile::OnFileOpen() {
    if (CalculatorRefuses())
        return;
    QString path = RunFileDialog(QString(), StringResource().getMessage(8017), QFileDialog::ExistingFile,
                                 QFileDialog::AcceptOpen);
    if (IsXqdFile(path) || IsVqdFile(path))
        OpenImage(path);
}

void QuandrelFile::OpenImage(QString& path) {
    if (IsXqdFile(path)) {
        SaveLoadedDocument();
        OpenXqdFile(path);
        return;
    }
    SwitchDocument(path);
}

void QuandrelFile::OnOpenRecentFile(QString path) {
    QVariantList list = LoadRecentFileList();
    if (QFileInfo(path).isReadable()) {
        if (IsXqdFile(path)) {
            SaveLoadedDocument();
            OpenXqdFile(path);
            return;
        }
        toPortrait();
        SwitchDocument(path);
        return;
    }
    list.removeOne(path);
    SaveRegistryRecentFileList(list);
}

// ---- Save and Save As ---------------------------------------------------------------------

void QuandrelFile::OnFileSave() {
    if (TheCalculatorPort().IsCalcBusy())
        return;
    const QString active = ActiveDocumentPath();
    if (IsInvalidFile(active) || !QFileInfo::exists(active)) {
        // A failed write is reported by Save As; a cancelled dialog is not
        // a failure.
        SaveAs();
        return;
    }
    // "Locked or Protected" only for a document that cannot be written to;
    // a write that failed (a full disk) says so, with the path and why.
    if (RefuseLockedFile(active))
        return;
    int error = 0;
    if (!SaveImage(active, &error))
        ReportSaveFailure(active, error);
}

bool QuandrelFile::OnFileSaveAs() { return SaveAs() == SaveAsResult::Saved; }

QuandrelFile::SaveAsResult QuandrelFile::SaveAs() {
    const StringResource strings;
    QString path = RunFileDialog(strings.getMessage(14), strings.getMessage(8002) + ";;" + strings.getMessage(8003),
                                 QFileDialog::AnyFile, QFileDialog::AcceptSave);
    if (path.isEmpty() || !CompleteChosenName(path))
        return SaveAsResult::Cancelled;
    if (RefuseLockedFile(path))
        return SaveAsResult::Failed;
    const bool existed = QFileInfo::exists(path);
    int error = 0;
    if (!SaveImage(path, &error)) {
        // The save replaces a file only when complete: a file that was
        // there before is never lost.
        if (!existed)
            QFile::remove(path);
        ReportSaveFailure(path, error);
        return SaveAsResult::Failed;
    }
    // Only a whole-state document can be reopened; any other name keeps a
    // copy of the state and the document stays.
    if (IsVqdFile(path)) {
        SaveRegistryRecentFile(path);
        set_active_document_path(path);
        emit fileLoaded();
        QMutexLocker lock(&mutex);
        loadedDocumentPath = activeDocumentPath;
        return SaveAsResult::Saved;
    }
    const QString active = ActiveDocumentPath();
    if (!active.isEmpty() && !SaveImage(active, &error))
        ReportSaveFailure(active, error);
    return SaveAsResult::WrittenElsewhere;
}

// ---- Reset and the home folder --------------------------------------------------------------

void QuandrelFile::OnFileReset() {
    if (QuandrelMessageBox::question(StringResource().getMessage(155), QuandrelMessageBox::ProgramTitle(),
                                     QuandrelMessageBox::kWidth) != QMessageBox::Yes)
        return;
    {
        QMutexLocker lock(&mutex);
        resetMcsPending = true;
    }
    TheCalculatorUtilizer().Restart();
}

void QuandrelFile::OnFileChangeHomeFolder() {
    EmptyWidget parent(QuandrelMessageBox::AlwaysOnTop(), Qt::Dialog, nullptr);
    QuandrelHomeFolderDialog dialog(HomeFolder(), &parent);
    if (dialog.exec())
        set_home_folder_path(dialog.GetPlainTextEditText());
}

// ---- exported data -------------------------------------------------------------------------

void QuandrelFile::OpenXqdFile(const QString& path) {
    bool applicationChosen = false;
    if (!QdImportExportedData(path, &applicationChosen))
        return;
    if (applicationChosen)
        toPortrait();
    TheCalculatorUtilizer().Restart();
}
