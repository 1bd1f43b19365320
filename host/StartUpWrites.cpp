#include "host/StartUpWrites.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

#include <mutex>
#include <thread>
#include <vector>

#include "core/host/SafeFile.h"

namespace {

enum class HeldKind { Set, Remove, Initial };

struct HeldWrite {
    QString path;
    QString group;
    QString key;
    QVariant value;
    HeldKind kind;
};

struct HeldState {
    QMutex mutex;
    bool holding = false;
    std::vector<HeldWrite> writes;
    // The document written aside; its own lock, so that the settings stay
    // readable while a wait for it goes on. A deferred write waits in
    // deferred until it is begun.
    std::mutex writerMutex;
    std::thread writer;
    bool deferring = false;
    std::function<void()> deferred;

    // A thread left running would end the process at its exit.
    ~HeldState() {
        std::lock_guard<std::mutex> lock(writerMutex);
        if (writer.joinable())
            writer.join();
    }
};

HeldState& held() {
    static HeldState state;
    return state;
}

bool hold(HeldWrite write) {
    HeldState& s = held();
    QMutexLocker lock(&s.mutex);
    if (!s.holding)
        return false;
    s.writes.push_back(std::move(write));
    return true;
}

// One save of a file with its held writes, in order; a write that leaves
// the key as it is does not count, and a file no write changes is left
// alone (a save flushes it to disk). Writes go only where a save may go,
// as they would have at once.
void writeFile(const QString& path, const std::vector<const HeldWrite*>& writes) {
    if (!safefile::MaySaveTo(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (const HeldWrite* w : writes) {
        settings.beginGroup(w->group);
        switch (w->kind) {
        case HeldKind::Set:
            if (!settings.contains(w->key) || settings.value(w->key).toString() != w->value.toString())
                settings.setValue(w->key, w->value);
            break;
        case HeldKind::Remove:
            settings.remove(w->key);
            break;
        case HeldKind::Initial:
            if (settings.value(w->key) == QVariant())
                settings.setValue(w->key, w->value);
            break;
        }
        settings.endGroup();
    }
}

// Ends a write aside, begun or deferred, before the caller goes on; under
// the writer's lock. A deferred one runs on its own thread too, as it would
// have at once: its done may take locks the caller holds while it waits.
void finishWriter(HeldState& s) {
    if (s.writer.joinable())
        s.writer.join();
    if (s.deferred) {
        s.writer = std::thread(std::move(s.deferred));
        s.deferred = nullptr;
        s.writer.join();
    }
}

}  // namespace

void HoldStartUpWrites() {
    HeldState& s = held();
    QMutexLocker lock(&s.mutex);
    s.holding = true;
}

bool AreStartUpWritesHeld() {
    HeldState& s = held();
    QMutexLocker lock(&s.mutex);
    return s.holding;
}

bool HoldSettingWrite(const QString& path, const QString& group, const QString& key, const QVariant& value) {
    return hold({path, group, key, value, HeldKind::Set});
}

bool HoldSettingRemoval(const QString& path, const QString& group, const QString& key) {
    return hold({path, group, key, QVariant(), HeldKind::Remove});
}

bool HoldInitialSetting(const QString& path, const QString& group, const QString& key, const QVariant& value) {
    return hold({path, group, key, value, HeldKind::Initial});
}

std::optional<QVariant> HeldSettingValue(const QString& path, const QString& group, const QString& key) {
    HeldState& s = held();
    QMutexLocker lock(&s.mutex);
    for (auto w = s.writes.rbegin(); w != s.writes.rend(); ++w) {
        // The key first: most held writes share the long path.
        if (w->key != key || w->group != group || w->path != path)
            continue;
        // An initial value is held only for a file that had none; a later
        // write, held or not, comes after it.
        return w->kind == HeldKind::Remove ? QVariant() : w->value;
    }
    return std::nullopt;
}

bool WriteStartUpDocumentAside(std::function<bool()> write, std::function<void(bool)> done) {
    HeldState& s = held();
    std::lock_guard<std::mutex> writing(s.writerMutex);
    {
        // The flush ends the holding under the writer's lock: a writer
        // begun here is one it waits for.
        QMutexLocker lock(&s.mutex);
        if (!s.holding)
            return false;
    }
    finishWriter(s);
    auto job = [write = std::move(write), done = std::move(done)] {
        const bool ok = write();
        if (done)
            done(ok);
    };
    if (s.deferring) {
        s.deferred = std::move(job);
    } else {
        s.writer = std::thread(std::move(job));
    }
    return true;
}

void DeferStartUpDocument() {
    HeldState& s = held();
    std::lock_guard<std::mutex> lock(s.writerMutex);
    s.deferring = true;
}

void WaitForStartUpDocument() {
    HeldState& s = held();
    std::lock_guard<std::mutex> lock(s.writerMutex);
    finishWriter(s);
}

void FlushStartUpWrites() {
    HeldState& s = held();
    std::vector<HeldWrite> writes;
    {
        // The document first: the settings may name it. Its lock, kept
        // until the holding ends, lets no other begin meanwhile; the
        // settings stay held, so reads and later writes keep their order.
        std::lock_guard<std::mutex> writing(s.writerMutex);
        finishWriter(s);
        s.deferring = false;
        QMutexLocker lock(&s.mutex);
        if (!s.holding)
            return;
        s.holding = false;
        writes.swap(s.writes);
    }
    // Each file once, in the order the files were first written.
    QStringList files;
    for (const HeldWrite& w : writes)
        if (!files.contains(w.path))
            files.append(w.path);
    for (const QString& file : files) {
        std::vector<const HeldWrite*> mine;
        for (const HeldWrite& w : writes)
            if (w.path == file)
                mine.push_back(&w);
        writeFile(file, mine);
    }
}
