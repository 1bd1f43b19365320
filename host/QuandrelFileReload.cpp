// The load of the active document into the active flash image at the start
// of a run: a fresh state for File New, whole-state files, the conversion of
// an older version's images, the way back to the previous document when a
// file cannot be opened, and new default documents.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <memory>

#include "core/host/SafeFile.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashImageSnapshot.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelMessageBox.h"
#include "host/StartUpWrites.h"
#include "host/StringResource.h"

namespace {

void information(const QString& text) {
    QuandrelMessageBox::information(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

void critical(const QString& text) {
    QuandrelMessageBox::critical(text, QuandrelMessageBox::ProgramTitle(), QuandrelMessageBox::kWidth);
}

QByteArray utf8(const QString& path) { return path.toUtf8(); }

} // namespace

void QuandrelFile::CheckOpenFile() {
    FlashFileSystem* image = GetActiveFlashImage();

    bool fresh, quiet;
    {
        QMutexLocker lock(&mutex);
        fresh = freshImagePending;
        freshImagePending = false;
        quiet = quietFallBackPending;
        quietFallBackPending = false;
    }
    const QString path = ActiveDocumentPath();
    const QString previous = LoadedDocumentPath();
    // Back to the document that was open (at the start, to the last one,
    // which a file named on the command line stood in for); when that is
    // the one that failed, a new default document takes the state, so
    // nothing is ever saved over the file that could not be read. The last
    // document is one the user did not ask for: should it not open either,
    // the user hears only of the file asked for, and a new default document
    // takes the state (it used to tell of the last document too, which may
    // be one a previous start had found damaged already).
    auto reopenPrevious = [&] {
        const bool startDocument = previous.isEmpty();
        const QString back = startDocument ? TakeStartDocument() : previous;
        if (!back.isEmpty() && back == path) {
            InitializeNewDocumen(QString());
            return;
        }
        if (startDocument) {
            QMutexLocker lock(&mutex);
            quietFallBackPending = true;
        }
        set_active_document_path(back);
        CheckOpenFile();
    };

    if (fresh) {
        // A typed name of an older image that exists is converted, never
        // overwritten with an empty state.
        const bool olderImage = (IsFlsFile(path) || IsMcsFile(path)) && QFileInfo::exists(path);
        if (!olderImage) {
            FlashFileSystem blank;
            blank.NewImage();
            const bool written = blank.SaveImage(utf8(path).constData());
            image->ActivateMCS();
            if (!written) {
                // Refused (a file of another kind, a link out of its
                // folder) or failed: the document that was open stays.
                ReportSaveFailure(path);
                set_active_document_path(previous.isEmpty() ? TakeStartDocument() : previous);
                CheckOpenFile();
                return;
            }
            SaveRegistryRecentFile(path);
        }
    }

    image->DestroyImage();
    image->NewImage();

    if (path.isEmpty()) {
        // No document: a first start, or a stored one that is no vqd file.
        const QString flash = GetFlashImagePath();
        const QString mcs = GetMcsImagePath();
        if (!flash.isEmpty() || !mcs.isEmpty()) {
            information(StringResource::message(8004).arg("1.00"));
            image->OpenImage(utf8(flash).constData());
            image->ImportLegacyMCS(utf8(mcs).constData());
        }
        InitializeNewDocumen(QString());
        return;
    }

    if (IsMcsFile(path)) {
        information(StringResource::message(150).arg(StringResource::message(8014)));
        if (image->ImportLegacyMCS(utf8(path).constData())) {
            InitializeNewDocumen(path);
            SetSaveOnAutoSave(false);
            return;
        }
        critical(StringResource::message(153).arg(path));
        reopenPrevious();
        return;
    }

    const bool conversion = IsFlsFile(path);
    if (conversion)
        information(StringResource::message(236).arg(StringResource::message(8015)));
    const QFileInfo info(path);
    if (!info.isReadable()) {
        if (!quiet)
            information(StringResource::message(151).arg(path));
        InitializeNewDocumen(QString());
        return;
    }
    if (!conversion && !info.isWritable())
        information(StringResource::message(152).arg(path));
    // Saves of it that the program did not live to finish left their new
    // files beside it; none runs while it loads.
    safefile::RemoveUnfinishedSaves(safefile::LocalName(path));
    if (image->OpenImage(utf8(path).constData())) {
        if (conversion) {
            // The new document sits beside the older file, which stays.
            InitializeNewDocumen(path);
            SetSaveOnAutoSave(false);
            return;
        }
        SaveRegistryRecentFile(path);
        set_active_document_path(path);
        emit fileLoaded();
        return;
    }
    if (quiet) {
        InitializeNewDocumen(QString());
        return;
    }
    critical(StringResource::message(153).arg(path));
    reopenPrevious();
}

void QuandrelFile::InitializeNewDocumen(const QString& start) {
    QString from = start;
    if (from.isEmpty())
        from = HomeFolder() + "/" + QCoreApplication::translate("QuandrelFile", "/default") + ".vqd";
    const QString path = GetNewUniquePath(from, "vqd");
    if (!SaveNewDocument(path))
        ReportSaveFailure(path);
    SaveRegistryRecentFile(path);
    set_active_document_path(path);
    emit fileLoaded();
}

bool QuandrelFile::SaveNewDocument(const QString& path) {
    // During the start the state is taken here and written aside while the
    // calculator goes on. The recent list takes only documents on disk: this
    // one enters when written, on the writer's thread (the list is held and
    // locked until the writer has ended); a failure is told by the desktop.
    if (AreStartUpWritesHeld()) {
        auto state = std::make_shared<FlashImageSnapshot>();
        if (state->Take(*GetActiveFlashImage())) {
            auto write = [state, name = path.toUtf8()] { return state->Write(name.constData()); };
            auto done = [this, path](bool written) {
                if (written) {
                    SaveRegistryRecentFile(path);
                    return;
                }
                {
                    QMutexLocker lock(&mutex);
                    failedSavePath = path;
                }
                QMetaObject::invokeMethod(this, [this] { ReportPendingSaveFailure(); }, Qt::QueuedConnection);
            };
            if (WriteStartUpDocumentAside(write, done))
                return true;
        }
    }
    return SaveImageHeld(path);
}

QString QuandrelFile::GetNewUniquePath(const QString& start, const QString& extension) const {
    const QFileInfo info(start);
    const QString stem = QDir::cleanPath(info.absolutePath()) + "/" + info.baseName();
    QString candidate = stem + "." + extension;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = QString("%1-%2.%3").arg(stem).arg(n).arg(extension);
    return candidate;
}
