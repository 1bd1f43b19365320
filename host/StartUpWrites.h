// Settings writes held back while the program starts. On a first start a
// dozen settings saves, each flushed to disk, would come before the first
// frame; held, they wait in order until it is shown (or the start ends
// another way), while every read of the shell's settings sees them.
// FlushStartUpWrites writes each settings file once. The new default
// document of a first start is written before them, on a thread of its own
// (WriteStartUpDocumentAside), and the flush waits for it first: no
// settings file ever names a document that is not on disk, and a start cut
// short before the flush leaves settings that name none, so the next start
// is a first start again.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// From now on the shell's settings writes wait for FlushStartUpWrites.
void HoldStartUpWrites();
bool AreStartUpWritesHeld();

// Each returns false when nothing is held: the caller writes at once.
// A set, a removal, and a value that is written only where the file has no
// value for the key when it is written.
bool HoldSettingWrite(const QString& path, const QString& group, const QString& key, const QVariant& value);
bool HoldSettingRemoval(const QString& path, const QString& group, const QString& key);
bool HoldInitialSetting(const QString& path, const QString& group, const QString& key, const QVariant& value);
// What the held writes make of the key: nullopt when none touches it; an
// invalid value when one removed it.
std::optional<QVariant> HeldSettingValue(const QString& path, const QString& group, const QString& key);

// Writes the held settings, one save per file; from then on writes go
// straight to their files. Without held writes it does nothing.
void FlushStartUpWrites();

// The new document of a first start, written on a thread of its own while
// the start goes on: compressing its main memory alone takes tens of
// milliseconds that the calculator and the first page would otherwise wait
// for. write runs there, then done with its outcome (on that thread). Only
// while settings writes are held, after any such write begun before: false
// otherwise, with nothing begun, and the caller writes at once.
bool WriteStartUpDocumentAside(std::function<bool()> write, std::function<void(bool)> done);
// The shell's start: from now on until the flush (at the first frame, which
// does not need the document on disk) a write aside is only kept, and the
// first to wait for it (WaitForStartUpDocument, the flush, a second write
// aside) has it written then, on its own thread as before.
void DeferStartUpDocument();
// Waits until no such write runs or waits (any thread). Whatever saves or loads a
// whole-state file calls it first, as do the flush and the exit, so that
// no two writes of a file overlap and the program never ends in the middle
// of one.
void WaitForStartUpDocument();
