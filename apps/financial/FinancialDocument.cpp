/*
 * Keeps the page history as a doubly linked chain in which each reference owns the next one, with
 * first, last and current pointing into it. Adding, deleting and reading pages must keep these
 * three consistent: all null for an empty history, otherwise all within the chain. Most paths that
 * empty the history put a single menu page back, and that page gives way to the next page added.
 * The document also holds a copy of the system's financial flags, which its destructor writes
 * back.
 */
#include "apps/financial/FinancialDocument.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// Deletes a chain from its start, one reference at a time, so a long
// history does not recurse through the destructors.
void deleteChain(FinancialPageReference* start) {
    while (start) {
        FinancialPageReference* after = start->next;
        // Detached before the delete, because the destructor deletes whatever still follows.
        start->next = nullptr;
        delete start;
        start = after;
    }
}

FinancialFormat systemFlags() {
    const SystemFinancialFormat system;
    FinancialFormat copy;
    for (int i = 0; i < FinancialFormat::kFlags; ++i)
        copy.SetFlag(i, system.GetFlag(i));
    return copy;
}

} // namespace

FinancialPageReference::~FinancialPageReference() { deleteChain(next); }

void FinancialPageReference::Write(QDWriteFile& file) const {
    file.WriteInt(type);
    calculation.Write(file);
}

// The caller owns the returned reference until it passes it to AddPageReference.
FinancialPageReference* FinancialPageReference::ReadRef(QDReadFile& file) {
    const int type = file.ReadInt();
    if (!file.IsNotError())
        return nullptr;
    auto* reference = new FinancialPageReference(type);
    // A page type no window has is read past and dropped: the window would
    // have no page to show for it.
    if (!reference->Read(file) || type < 0 || type > FinancialDocument::kMenuPage) {
        delete reference;
        return nullptr;
    }
    return reference;
}

void FinancialPageReference::InheritDataFromPrevious() {
    if (previous)
        calculation.InheritDataFrom(&previous->calculation);
}

FinancialDocument::FinancialDocument(FinancialWindowServices* window) : window(window) {
    InitPageHistory();
    savedFlags = systemFlags();
}

FinancialDocument::~FinancialDocument() {
    RestoreSavedSystemFlags();
    ClearPageHistory();
}

void FinancialDocument::Write(QDWriteFile& file) {
    QDMEMFileHeader header = GetMEMFileHeader();
    header.Write(file);
    // One pass finds both numbers: index is the zero-based position of current and count ends as
    // the length of the chain. An empty history writes 0 and 0.
    int index = 0, count = 0;
    for (const FinancialPageReference* r = first; r; r = r->next, ++count)
        if (r == current)
            index = count;
    file.WriteInt(index);
    file.WriteInt(count);
    for (const FinancialPageReference* r = first; r; r = r->next)
        r->Write(file);
}

void FinancialDocument::Read(QDReadFile& file) {
    // The old history goes before the header is even read, so a failed read does not bring it
    // back.
    ClearPageHistory();
    QDMEMFileHeader header = GetMEMFileHeader();
    header.Read(file);
    if (file.IsNotError()) {
        const int index = file.ReadInt();
        const int count = file.ReadInt();
        // References are read while the stream holds them: a count beyond
        // the stream ends in its error, never in a long loop.
        for (int k = 0; k < count && file.IsNotError(); ++k)
            if (FinancialPageReference* r = FinancialPageReference::ReadRef(file))
                AddPageReference(r);
        // The stored current page; the first for an index of 0 or less, the
        // last for one at or past the references read.
        current = first;
        // Adding references left current on the last one, so the walk restarts from the first: a
        // stored index of 2 takes two steps, to the third page.
        for (int k = 0; k < index && current && current->next; ++k)
            current = current->next;
    }
    // Also discards references read before the error, as InitPageHistory clears the chain first. A
    // stream without a single usable reference ends here too.
    if (!file.IsNotError() || !first)
        InitPageHistory();
}

FinancialDocument::AnswerRecords FinancialDocument::GetAnswerRecords() const {
    AnswerRecords records;
    for (const FinancialPageReference* r = first; r; r = r->next)
        records.push_back(r->calculation.Answers());
    return records;
}

void FinancialDocument::SetAnswerRecords(const AnswerRecords& records) {
    size_t count = 0;
    for (const FinancialPageReference* r = first; r; r = r->next)
        ++count;
    // Compared before anything is assigned, so a mismatch changes no page and the indexing below
    // stays within records.
    if (count != records.size())
        return;
    size_t k = 0;
    for (FinancialPageReference* r = first; r; r = r->next)
        r->calculation.SetAnswers(records[k++]);
}

// Takes ownership of the reference. A null one leaves the history unchanged.
void FinancialDocument::AddPageReference(FinancialPageReference* reference) {
    if (!reference)
        return;
    // Must run before the links are set: clearing nulls current, so the new reference then becomes
    // the first page instead of pointing back at a deleted menu page.
    if (current && current->type == kMenuPage)
        ClearPageHistory();
    reference->previous = current;
    reference->next = nullptr;
    if (current) {
        // Drops the pages ahead, as a browser does: with A, B, C and current at B, adding D leaves
        // A, B, D.
        deleteChain(current->next);
        current->next = reference;
    } else {
        first = reference;
    }
    current = last = reference;
}

void FinancialDocument::InitPageHistory() {
    ClearPageHistory();
    first = last = current = new FinancialPageReference(kMenuPage);
}

// The returned pointer lies inside the menu page's reference, so it becomes invalid as soon as
// another page is added.
FinancialCalculation* FinancialDocument::ResetAndClear() {
    InitPageHistory();
    return &current->calculation;
}

void FinancialDocument::ClearPageHistory() {
    deleteChain(first);
    first = last = current = nullptr;
}

int FinancialDocument::PreviousPage() {
    if (!current || current == first)
        return 0;
    current = current->previous;
    return 1;
}

int FinancialDocument::NextPage() {
    if (!current || current == last)
        return 0;
    current = current->next;
    return 1;
}

void FinancialDocument::DeleteCurrentPage() {
    if (!current || current->type == kMenuPage)
        return;
    FinancialPageReference* gone = current;
    FinancialPageReference* before = gone->previous;
    FinancialPageReference* after = gone->next;
    if (before)
        before->next = after;
    else
        first = after;
    if (after)
        after->previous = before;
    else
        last = before;
    // Without this the destructor would delete all the pages after this one, which are still
    // linked into the history.
    gone->next = nullptr;
    delete gone;
    // The following page is preferred; the previous one becomes current only when the last page
    // was deleted.
    current = after ? after : before;
    if (!current)
        InitPageHistory();
}

void FinancialDocument::ClearCurrentPage() {
    if (current)
        current->Clear();
}

void FinancialDocument::InheritDataFromPrevious() {
    if (current && IsAutomaticInheritanceAllowed())
        current->InheritDataFromPrevious();
}

// Reads the live set-up flag, not the saved copy, so a change takes effect at the next
// inheritance.
bool FinancialDocument::IsAutomaticInheritanceAllowed() { return GetFinSETUP_FLAG(8) > 0; }

// Makes the present system flags the ones to be restored, so changes made before this call outlive
// the document.
void FinancialDocument::UpdateSavedSystemFlags() { savedFlags = systemFlags(); }

void FinancialDocument::RestoreSavedSystemFlags() {
    SystemFinancialFormat system;
    // The assignment is what writes the flags to the system; the local object is only the way to
    // reach them.
    system = savedFlags;
}

// This and the two status button calls do nothing when the document was made without a window. The
// window is not owned and must outlive any call that reaches it.
void FinancialDocument::SetHelpMessage(int message, bool open) {
    if (window)
        window->SetHelpMessage(message, open);
}

void FinancialDocument::SetStatusButton(int index, const char* text) {
    if (window)
        window->SetStatusButton(index, text);
}

void FinancialDocument::ClearStatusButton(int index) {
    if (window)
        window->ClearStatusButton(index);
}
