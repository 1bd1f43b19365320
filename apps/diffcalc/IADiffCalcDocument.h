// The differential-calculus application's document: which of the four tabs
// (Function, Tangent, Deriv, D Trace) is selected and whether the function
// entry must reload its boxes from main memory. Everything else the
// application shows lives in main-memory variables, so the document stores
// nothing beyond its base frame.
#pragma once

#include <cstdint>

#include "core/streams/QDDocument.h"

class IADiffCalcDocument : public QDDocument {
public:
    explicit IADiffCalcDocument(QDMainFrame* frame = nullptr) : QDDocument(frame) {}

    int DocType() override { return 0; }
    int Version() override { return 1; }

    void SetNoteBookTabMaxSize(uint8_t n) { tabMaxSize = n; }
    uint8_t GetNoteBookTabMaxSize() const { return tabMaxSize; }
    void SetNoteBookSelectTabNum(uint8_t n) { selectedTab = n; }
    uint8_t GetNoteBookSelectTabNum() const { return selectedTab; }
    void SetNoteBookFirstTabNum(uint8_t n) { firstTab = n; }
    uint8_t GetNoteBookFirstTabNum() const { return firstTab; }
    // Set when the Deriv tab's graph may have changed the predicted or
    // regression function behind the function entry's back.
    void SetIsLoadMcs(uint8_t on) { loadMcs = on; }
    uint8_t GetIsLoadMcs() const { return loadMcs; }

private:
    uint8_t tabMaxSize = 0;
    uint8_t selectedTab = 0;
    uint8_t firstTab = 0;
    uint8_t loadMcs = 0;
};
