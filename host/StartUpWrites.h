// Settings writes held back while the program starts. On a first start a
// dozen settings saves, each flushed to disk, would come before the first
// frame; held, they wait in order until it is shown (or the start ends
// another way), while every read of the shell's settings sees them.
// FlushStartUpWrites writes each settings file once. The new default
// document of a first start is written at once, before them: no settings
// file ever names a document that is not on disk, and a start cut short
// before the flush leaves settings that name none, so the next start is a
// first start again.
#pragma once

#include <QString>
#include <QVariant>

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
