#include "apps/addins/vexo/VexoRows.h"

#include <string>
#include <vector>

#include "apps/addins/vexo/CParser.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/addins/vexo/VexoText.h"
#include "apps/shared/TextToMath.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"

namespace {

const KitRect kPlaceholder(1, 1, 2, 2);

struct MarkLook {
    const char* text;
    unsigned short colour;
};
const MarkLook kMarks[8] = {{"", 0},          {"=>", 0x0660}, {"X", 0xF986}, {"?", 0x633F},
                            {"=", 0x0660},    {"X", 0xF986},  {"?", 0x633F}, {"?", 0x633F}};

// The pieces of a text cut at the commas outside brackets.
std::vector<QDString> alternatives(const QDString& text) {
    std::vector<QDString> out;
    VexoCodes piece;
    int depth = 0;
    for (unsigned short c : VexoDecode(text)) {
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        if (c == ',' && depth == 0) {
            out.push_back(VexoEncode(piece));
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    out.push_back(VexoEncode(piece));
    return out;
}

void destroyWidget(VexoModule* module, KitThing* thing) {
    if (!thing)
        return;
    if (module && thing->parent) {
        module->Destroy(thing);
        return;
    }
    if (thing->parent)
        thing->parent->Remove(thing, 0);
    delete thing;
}

} // namespace

Row::Row(rowType t, VexoModule* m) : type(t), module(m) { CreateObjects(); }

Row::~Row() { DestroyObjects(); }

void Row::CreateObjects() {
    if (type == mathsRow) {
        maths = new VexoTabArrowMathWindow(kPlaceholder);
        markObject = new KitPrompt(kPlaceholder, "", 0, 0x4041, nullptr, nullptr, 1, 0xE71C, ShadowDown);
        if (module) {
            module->Add(markObject, 0);
            module->Add(maths, 0);
        }
    } else {
        separator = new VexoSeparatorWindow(kPlaceholder);
        if (module)
            module->Add(separator, 0);
    }
}

void Row::DestroyObjects() {
    destroyWidget(module, maths);
    destroyWidget(module, markObject);
    destroyWidget(module, separator);
    maths = nullptr;
    markObject = nullptr;
    separator = nullptr;
}

bool Row::SetMark(int m) {
    if (!markObject)
        return false;
    if (m < 0 || m > 7) {
        markObject->DataSet("");
        return false;
    }
    markObject->DataSet(kMarks[m].text);
    if (m != 0)
        markObject->SetColor(2, kMarks[m].colour);
    if (markObject->IsVisible())
        if (KitScreen* scr = KitThing::Screen())
            scr->Invalidate(markObject->fullRect);
    mark = m;
    return true;
}

bool Row::SetReasonString(const QDString& text) {
    if (type != mathsRow)
        return false;
    reason = text;
    return true;
}

QDString Row::GetMathsString() const { return maths ? maths->GetExpressionText() : QDString(); }

bool Row::UnselectMathsText() {
    if (!maths || !maths->GetMathWindow())
        return false;
    maths->GetMathWindow()->UnSelectAll();
    return true;
}

bool Row::ConvertRowType(rowType to) {
    if (to == type)
        return false;
    DestroyObjects();
    type = to;
    mark = 0;
    reason = QDString();
    CreateObjects();
    return true;
}

void Row::AddTextToLine(const QDString& text) {
    if (!maths || !maths->GetMathWindow())
        return;
    MathWindowQD* w = maths->GetMathWindow();
    const std::vector<QDString> pieces =
        alternatives(CParser::ReplaceOrWithComma(CParser::ReplaceEmptyArguments(text)));
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].IsEmpty())
            w->InsertMathObject(QDString_to_LinearMathObject(pieces[i], false, false, false));
        if (i + 1 < pieces.size())
            w->AddText(QDString(" or "));
    }
    maths->MarkOwnWrite();
}

void Row::ClearLine() {
    if (!maths || !maths->GetMathWindow())
        return;
    maths->GetMathWindow()->SelectAll();
    maths->GetMathWindow()->DeleteSelection();
    maths->MarkOwnWrite();
}

Row* RowArray::GetRowObject(int i) const {
    return i >= 0 && i < GetNumRows() ? rows[static_cast<size_t>(i)].get() : nullptr;
}

void RowArray::AddNewRowToEnd(rowType type, VexoModule* module) { rows.push_back(std::make_unique<Row>(type, module)); }

void RowArray::InsertNewRow(rowType type, int index, VexoModule* module) {
    if (index < 0 || index >= GetNumRows())
        AddNewRowToEnd(type, module);
    else
        rows.insert(rows.begin() + index, std::make_unique<Row>(type, module));
}

bool RowArray::RemoveRow(int i) {
    if (i < 0 || i >= GetNumRows())
        return false;
    rows.erase(rows.begin() + i);
    return true;
}

void RowArray::RemoveAllRows() {
    while (!rows.empty())
        rows.pop_back();
}

bool RowArray::UnselectMathsText(int i) {
    Row* r = GetRowObject(i);
    return r && r->UnselectMathsText();
}

int RowArray::GetIndexOfCurrentFocusRow() const {
    for (int i = 0; i < GetNumRows(); ++i) {
        const VexoTabArrowMathWindow* w = rows[static_cast<size_t>(i)]->GetMathsObject();
        if (!w)
            continue;
        const KitThing* inner = const_cast<VexoTabArrowMathWindow*>(w)->GetMathWindow();
        if ((w->status & KitThing::StatusCurrent) || (inner && (inner->status & KitThing::StatusCurrent)))
            return i;
    }
    return -1;
}

int RowArray::IndexOf(const Row* row) const {
    for (int i = 0; i < GetNumRows(); ++i)
        if (rows[static_cast<size_t>(i)].get() == row)
            return i;
    return -1;
}

bool RowArray::MakeRowIdenticalToAnotherRow(int dest, int src) {
    Row* d = GetRowObject(dest);
    Row* s = GetRowObject(src);
    if (dest == src || !d || !s)
        return false;
    d->ConvertRowType(s->GetRowType());
    if (s->GetRowType() != mathsRow)
        return true;
    d->ClearLine();
    const QDString text = s->GetMathsObject() ? s->GetMathsObject()->GetRawText() : QDString();
    if (!text.IsEmpty())
        d->AddTextToLine(text);
    d->SetMark(s->GetMark());
    d->SetReasonString(s->GetReasonString());
    return true;
}
