// The exchange between the calculator's own clipboard and the desktop's:
// the calculator's copies are mirrored onto the desktop clipboard as text
// (and a picture when the content can be drawn), the Edit commands copy the
// current selection as MathML or Unicode text and paste desktop text into
// the focused widget, and line ends are converted between the calculator's
// CR and the desktop's CR LF.
//
// The desktop clipboard belongs to the desktop thread. A copy made on the
// calculator thread takes its text and picture out of the calculator item
// there and hands them over to the desktop thread, queued, so neither
// thread waits for the other.
#pragma once

#include <QImage>
#include <QString>

#include "core/KitBitmap.h"
#include "core/QDClipboard.h"
#include "core/storage/MCSStore.h"
#include "toolkit/kit/KitLineEnds.h"
#include "toolkit/kit/ToolkitHostServices.h"

// What a selection copy produces. A MathML kind whose conversion fails (the
// selection holds no math) falls back to the text of the selection.
enum MathMLCopyType : int {
    MathMLCopyUnicode = 0,
    MathMLCopyContent = 1,
    MathMLCopyPresentation = 2,
    MathMLCopyCombined = 3,
};
// The converter's kind for a copy type (MathMLConverter::Kind), 0 for text.
int MathMLKindOf(int copyType);

// A desktop picture is pasted as one bit a pixel. One whose pixels would
// take more than the calculator's main memory holds could never be kept
// (and a desktop picture may be 65535 pixels on each side, 512 MiB at one
// bit a pixel): the clipboard does not offer it as a picture.
constexpr long long kMaxPastedPictureBytes = MCS_TOTAL_SIZE;
bool PastedPictureFits(int width, int height);

// The desktop clipboard seen as a calculator clipboard item: every question
// reads the desktop clipboard afresh (desktop thread only).
class QDWinClipboard : public QDClipboard {
public:
    bool FormatIsAvailable(int format) override;
    void AsFormat(void* target, int format) override;
    bool AsString(QDString& out) override;
    void AsMathInput(CLinearMathObject& math) override;
};

// The mirror of the calculator's copies: CopyToWinClipboard(clip, asMathML)
// of the toolkit's services comes here through its hook.
// True when both a text and a picture were placed.
bool CopyToWinClipboard(QDClipboard* clip, MathMLCopyType type);
// Sets the text (CR line ends become CR LF in text itself); true.
bool CopyToWinClipboard(QDString& text);
bool CopyToWinClipboard(const char* text);
// The focused widget's selection, copied through a borrowed calculator
// clipboard that is put back afterwards. The calculator must be held parked.
bool CopySelectionToWinClipboard(MathMLCopyType type);
// Delivers a paste to the focused widget with the desktop clipboard as the
// calculator clipboard. The calculator must be held parked.
void PasteWinClipboard();

void TranslateCR(QDString& text);
void CleanupMultilineString(QDString& text);
QDString GetCleanSubstring(const char* start, const char* end);
// Line ends become CR (a text with CR LF or LF CR pairs only loses its LFs).
QDString WideStringToQDString(const wchar_t* text);
bool IsQuandrelClipboardFormatAvailable();

// The picture of a calculator bitmap (16-bit 5-6-5 or one bit a pixel).
QImage QdBitmapToImage(const KitBitmap* bitmap);
