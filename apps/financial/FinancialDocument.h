// The financial window's document: the history of calculation pages the
// user opened (a chain of references, each a page type and its
// calculation), the position in it, and a copy of the financial set-up
// flags taken when the document was made, put back when it goes.
//
// Stored form, behind the 26-byte header "Financial"/"Calcula": the index
// of the current reference, the number of references, then each reference
// as its page type and its calculation.
#pragma once

#include <vector>

#include "apps/financial/FinancialCalculation.h"
#include "apps/financial/FinancialInfo.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDMEMFileHeader.h"
#include "system/FinancialFormat.h"

// What the pages show through their document: the window's Help tab and
// the fields of its status bar. The financial window provides them.
class FinancialWindowServices {
public:
    virtual ~FinancialWindowServices() = default;
    // The message's text in the Help tab; open slides the tab up.
    virtual void SetHelpMessage(int message, bool open) = 0;
    // Status field 0 (the Solve button) to 3 (the page's settings).
    virtual void SetStatusButton(int index, const char* text) = 0;
    virtual void ClearStatusButton(int index) = 0;
};

class FinancialPageReference {
public:
    explicit FinancialPageReference(int type) : type(type) {}
    // Deletes the references after it.
    ~FinancialPageReference();
    FinancialPageReference(const FinancialPageReference&) = delete;
    FinancialPageReference& operator=(const FinancialPageReference&) = delete;

    void Write(QDWriteFile& file) const;
    // A new reference with the stored page type and calculation; null, and
    // nothing kept, when the calculation does not read or the type is no
    // page's (0-15).
    static FinancialPageReference* ReadRef(QDReadFile& file);
    bool Read(QDReadFile& file) { return calculation.Read(file); }
    void Clear() { calculation.Clear(); }
    void InheritDataFromPrevious();

    int type;
    FinancialCalculation calculation;
    FinancialPageReference* next = nullptr;      // owned
    FinancialPageReference* previous = nullptr;  // not owned
};

class FinancialDocument : public QDDocument, private FinancialInfo {
public:
    static constexpr int kMenuPage = 15;
    static constexpr int kNoPage = 16;

    explicit FinancialDocument(FinancialWindowServices* window = nullptr);
    // Puts the system flags back to the saved copy.
    ~FinancialDocument() override;

    void Write(QDWriteFile& file) override;
    // Error 51 stays on the file for other header names; whenever the file
    // ends in error the history is a single menu page.
    void Read(QDReadFile& file) override;
    int DocType() override { return 236; }
    int Version() override { return 1; }
    static QDMEMFileHeader GetMEMFileHeader() { return QDMEMFileHeader("Financial", "Calculations", 1, 0); }

    // The reference becomes the last and the current one: a menu page
    // current is dropped, and so is the history ahead of the current page.
    void AddPageReference(FinancialPageReference* reference);
    void AddPageReference(int type) { AddPageReference(new FinancialPageReference(type)); }
    // A single menu page on an empty history.
    void InitPageHistory();
    // A single menu page; its calculation.
    FinancialCalculation* ResetAndClear();
    void ClearPageHistory();

    bool IsFirstPage() const { return current == first; }
    bool IsLastPage() const { return current == last; }
    // 1 when the current page moved, 0 at the end of the history.
    int PreviousPage();
    int NextPage();
    // The current page type, kNoPage without one.
    int GetCurrentPage() const { return current ? current->type : kNoPage; }
    FinancialCalculation* GetCurrentCalculation() { return current ? &current->calculation : nullptr; }
    // The menu page stays; deleting the only calculation page leaves the
    // menu page.
    void DeleteCurrentPage();
    void ClearCurrentPage();
    // With set-up flag 8 on, the current page takes over the fields it
    // shares with the previous one.
    void InheritDataFromPrevious();
    static bool IsAutomaticInheritanceAllowed();
    void UpdateSavedSystemFlags();
    void RestoreSavedSystemFlags();

    // Forwarded to the window; nothing without one.
    void SetHelpMessage(int message, bool open);
    void SetStatusButton(int index, const char* text);
    void ClearStatusButton(int index);
    FinancialWindowServices* Window() const { return window; }

    // The history, for the window: first to last.
    const FinancialPageReference* First() const { return first; }
    const FinancialFormat& SavedFlags() const { return savedFlags; }

    // What each page's answers were worked out from, first to last. The
    // stored form has no room for it: the window keeps it beside the
    // values it saved, and gives it back when it reads those same values.
    using AnswerRecords = std::vector<std::vector<FinancialCalculation::AnswerSource>>;
    AnswerRecords GetAnswerRecords() const;
    // Taken only for a history of as many pages.
    void SetAnswerRecords(const AnswerRecords& records);

private:
    FinancialFormat savedFlags;
    FinancialWindowServices* window;
    FinancialPageReference* first = nullptr;
    FinancialPageReference* last = nullptr;
    FinancialPageReference* current = nullptr;
};
