// The Main window's history: the column of lines kept in one main-memory
// variable (by default "History" in "@APLWORK"). Record, big-endian: the
// version byte 3, per line the kind letter 'R', the style word, the
// read-only byte, the mode byte and the math object, then a 0 byte.
#include <vector>

#include "apps/main/HistoryLines.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/ErrorFrames.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/CursorLocation.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"

namespace {

constexpr unsigned char kHistoryVersion = 3;
constexpr unsigned char kEndOfRecord = 0;
// "ERROR: ", before an error's message.
constexpr int kErrorPrefixMessage = 341;

bool exists(const char* folder, const char* name, uint32_t* size) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    return BMCSSearchVariable(folder, name, &type, &entry, &data, size) == 0;
}

int statisticsCost(const CLinearMathObject& object, bool charactersTwice) {
    MathObjectStatistics s;
    object->GatherStatistics(s);
    return 7 * s.m_objects + (charactersTwice ? 2 : 1) * s.m_characters;
}

// The line shown for a stored line nested too deeply to read: the error as
// the system's error window words it ("ERROR: Stack").
CLinearMathObject tooDeepLine() {
    QDString text(GetLang(kErrorPrefixMessage));
    text += GetLang(GetLanNoFromErrorNo(kErrTreeTooDeep));
    return CLinearMathObject(new StringMathObject(text));
}

} // namespace

bool RUNCASModuleWindow::Store2D(QDWriteFile& file, int flag) {
    file.WriteByte(static_cast<int>(kHistoryVersion));
    for (EZettelMathWindowQD* line : lines) {
        if (!file.IsNotError()) break;
        file.WriteByte(static_cast<int>(line->type));
        if (line->type != KindCalculationLine) continue;
        MathWindowQD* inner = line->GetMathWindow();
        file.WriteWord(static_cast<unsigned short>(line->MathStyleOf()));
        file.WriteByte(line->IsReadOnlyLine() ? 1 : 0);
        file.WriteByte(static_cast<int>(line->evalMode));
        CLinearMathObject content = flag ? inner->content : Substitute2DPicewiseSave(inner);
        content->Write(file);
    }
    file.WriteByte(static_cast<int>(kEndOfRecord));
    return file.IsNotError();
}

bool RUNCASModuleWindow::Store(QDWriteFile& file) { return Store2D(file, 1); }

bool RUNCASModuleWindow::StoreHistory2D(int flag) {
    QDWriteMCSFile file(historyName, historyFolder, MCS_TYPE_EXPRESSION);
    Store2D(file, flag);
    file.Realize();
    if (!file.IsOpen() || !file.IsNotError()) return false;
    return Store2D(file, flag);
}

bool RUNCASModuleWindow::StoreHistory() { return StoreHistory2D(1); }

bool RUNCASModuleWindow::RecallHistory() {
    uint32_t size = 0;
    if (!exists(historyFolder, historyName, &size)) return false;
    QDReadMCSFile file(historyName, historyFolder, MCS_TYPE_EXPRESSION);
    if (!file.IsNotError()) return false;
    return Recall(file);
}

bool RUNCASModuleWindow::Recall(QDReadFile& file) {
    // The record is outside input (a whole-state file, an import): the
    // version is read unsigned and an unknown one refused.
    const auto version = static_cast<unsigned char>(file.ReadByte());
    if (!file.IsNotError() || version > kHistoryVersion) return false;
    // The lines are taken whole first: a damaged line is passed over and
    // the lines after it are still read.
    std::vector<unsigned char> record;
    for (auto b = static_cast<unsigned char>(file.ReadByte()); file.IsNotError();
         b = static_cast<unsigned char>(file.ReadByte()))
        record.push_back(b);
    HistoryLines reader(record);
    for (HistoryLine stored; reader.Next(stored);) {
        if (stored.state == HistoryLine::Read)
            AddMathWindow(Substitute2DPicewiseRead(stored.object), stored.style, stored.mode);
        else
            AddMathWindow(stored.state == HistoryLine::TooDeep ? tooDeepLine() : ErrorTextObject(4), stored.style,
                          EvalFollowSetup);
    }
    const bool read = reader.Whole();
    // Whatever was read, the column keeps entry, result, ..., entry.
    std::vector<EZettelMathWindowQD*> keep;
    std::vector<EZettelMathWindowQD*> drop;
    for (EZettelMathWindowQD* line : lines) {
        const bool wantResult = keep.size() % 2 == 1;
        if (line->IsReadOnlyLine() == wantResult) {
            keep.push_back(line);
        } else if (wantResult) {
            // Two entries in a row: the earlier one lost its result.
            drop.push_back(keep.back());
            keep.back() = line;
        } else {
            drop.push_back(line);
        }
    }
    while (keep.size() > static_cast<size_t>(kMaxLines) - 1) {
        drop.push_back(keep[0]);
        drop.push_back(keep[1]);
        keep.erase(keep.begin(), keep.begin() + 2);
    }
    for (EZettelMathWindowQD* line : drop) {
        Remove(line, 0);
        delete line;
    }
    lines = keep;
    lineCount = static_cast<int>(lines.size());
    if (!lines.empty() && lines.back()->IsReadOnlyLine())
        AddMathWindow(CLinearMathObject(new StringMathObject(QDString(""))), EZettelMathWindowQD::StyleEntry,
                      EvalFollowSetup);
    if (!lines.empty()) {
        // The kept entry line goes on where it ends: what is typed after a
        // trip to the launcher adds to it instead of going in front.
        MathWindowQD* entry = lines.back()->GetMathWindow();
        if (entry && !entry->IsReadOnly() && entry->content.IsValidObject())
            entry->SetCursorLocation(CursorLocation(entry->content, entry->content->m_length));
        SetFocus(lines.back());
    }
    return read && !lines.empty();
}

bool RUNCASModuleWindow::CheckHistory(int, int characters, KitThing* next, CLinearMathObject result) {
    if (!StoreHistory()) {
        ErrWin(4, 0);
        return false;
    }
    uint32_t size = 0;
    if (!exists(historyFolder, historyName, &size)) return true;
    uint32_t total = 0;
    uint32_t used = 0;
    uint32_t freeBytes = 0;
    BMCSGetCapacity(&total, &used, &freeBytes);
    int estimate = characters;
    if (result.IsValidObject()) {
        estimate = statisticsCost(result, true) + 5;
        if (IsOutputMathWindow(next)) {
            MathWindowQD* replaced = GetMathWindow(next);
            if (replaced && replaced->content.IsValidObject())
                estimate = std::max(0, estimate - statisticsCost(replaced->content, false));
        }
        estimate = (estimate + 3) & ~3;
    }
    const int64_t newSize = (static_cast<int64_t>(estimate) + size + 31) & ~int64_t{3};
    if (newSize > kMaxHistoryBytes || static_cast<int64_t>(freeBytes) < static_cast<int64_t>(estimate) + 100) {
        ErrWin(4, 0);
        return false;
    }
    BMCSDeleteVariable(historyFolder, historyName);
    return true;
}
