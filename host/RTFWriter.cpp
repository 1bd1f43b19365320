/*
 * Builds one RTF document by appending to a single string, which the constructor starts with the
 * header and the font table. The outer group stays open, so text and pictures may be added in
 * reading order until an output method asks Closed() for a copy with the last brace. Text goes in
 * as control words around runs. A widget is drawn by AddKitThing into an off-screen buffer, which
 * AddScreenSection turns into a picture group with the help of the free functions at the end.
 */
#include "host/RTFWriter.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <cstring>

#include "core/QDString.h"
#include "core/host/SafeFile.h"
#include "host/BufferScreen.h"
#include "mathedit/windows/SCWindow.h"
#include "mathml/StringFormatSplitter.h"
#include "mathml/UnicodeConverter.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {

// A 24-bit picture row's length in bytes: rows are padded to whole 32-bit
// words.
int GetBmpRowByteWidth(int pixels) { return (pixels * 3 + 3) & ~3; }

// Among the thing's own children that stick out above its top, the one
// whose top is nearest to it; null when none does.
const KitThing* FindAnyChildAboveTop(const KitThing* thing) {
    const KitThing* found = nullptr;
    for (const KitThing* c = thing->first; c; c = c->next)
        if (c->fullRect.top < thing->fullRect.top && (!found || c->fullRect.top > found->fullRect.top))
            found = c;
    return found;
}

// How far that child reaches above the thing's top (0 when none does): the
// off-screen picture grows by that much so the child shows.
short GetOutlierChildYOffset(const KitThing* thing) {
    const KitThing* child = FindAnyChildAboveTop(thing);
    return child ? static_cast<short>(thing->fullRect.top - child->fullRect.top) : 0;
}

} // namespace

// Opens the group that holds the whole document; only Closed() supplies its closing brace.
const char* const RTFWriter::header = "{\\rtf1\\ansi\\ansicpg1252";
const char* const RTFWriter::fontTable = "{\\fonttbl{\\f0 Arial Unicode MS;\\f1\\fcharset2 Symbol;}}\\uc1 ";
const char* const RTFWriter::endCap = "}";
// Resets paragraph and character formatting, so nothing carries over from the line before. \fs
// counts half points: 24 is 12 point.
const char* const RTFWriter::lineCommand = "\\pard\\plain\\f0\\fs24 ";
const char* const RTFWriter::newline = "\\par\n";
// Ends in a control word without its number: AddScreenSection must append the row length directly
// after it.
const char* const RTFWriter::imageCommand = "{\\pict\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes";
const char* const RTFWriter::widthCommand = "\\picw";
const char* const RTFWriter::heightCommand = "\\pich";
const char* const RTFWriter::widthGoal = "\\picwgoal";
const char* const RTFWriter::heightGoal = "\\pichgoal";
const char* const RTFWriter::boldLineCommand = "\\pard\\b ";
const char* const RTFWriter::endBoldCommand = "\\b0";
const char* const RTFWriter::leftAlign = "\\ql ";
const char* const RTFWriter::rightAlign = "\\pard\\qr";
const char* const RTFWriter::subScript = "\\sub ";
const char* const RTFWriter::superScript = "\\super ";
const char* const RTFWriter::endSuperOrSubScript = "\\nosupersub";
const char* const RTFWriter::midScript = "\\vertalc\\fs16 ";
const char* const RTFWriter::endMidScript = "\\vertalt\\fs24 ";
const char* const RTFWriter::unicodeCharStart = "\\u";
const char* const RTFWriter::unicodeCharEnd = "?";
// Opens a group of its own, so the change to font 1 ends with symbolEnd and the text after it is
// back in its former font.
const char* const RTFWriter::symbolStart = "{\\f1 ";
const char* const RTFWriter::symbolEnd = "}";
const unsigned char RTFWriter::zoomTable[4] = {0x00, 0x03, 0x0C, 0x0F};

// Any zoom level but 2 becomes 1, so the divisions by zoom in SetPrintableSize cannot meet a zero.
RTFWriter::RTFWriter(int zoomLevel, int picture, int horizontal, int vertical)
    : document(std::string(header) + fontTable), zoom(zoomLevel == 2 ? 2 : 1), pictureMode(picture),
      horizontalResolution(horizontal), verticalResolution(vertical) {}

void RTFWriter::AddLeftAlignment() { document += leftAlign; }
void RTFWriter::AddRightAlignment() { document += rightAlign; }
void RTFWriter::AddNewLine() { document += newline; }
void RTFWriter::StartBold() { document += boldLineCommand; }
void RTFWriter::EndBold() { document += endBoldCommand; }

void RTFWriter::StartTextLine() { document += lineCommand; }

// The text is appended without escaping, so control words and braces in it take effect.
// AddUnicodeText is the way that escapes.
void RTFWriter::AddTextLine(const std::string& text) {
    StartTextLine();
    document += text;
    document += newline;
}

void RTFWriter::AddSubScriptText(const std::string& text) { document += subScript + text + endSuperOrSubScript; }
void RTFWriter::AddSuperScriptText(const std::string& text) { document += superScript + text + endSuperOrSubScript; }
void RTFWriter::AddMidScriptText(const std::string& text) { document += midScript + text + endMidScript; }
void RTFWriter::AddSymbol(const std::string& text) { document += symbolStart + text + symbolEnd; }

// The edges are inclusive and the size is kept in unzoomed pixels, as pictures are enlarged later:
// 0 to 599 is 600 wide, stored as 300 at zoom 2.
void RTFWriter::SetPrintableSize(const KitRect& r) {
    printableWidth = (r.right - r.left + 1) / zoom;
    printableHeight = (r.bottom - r.top + 1) / zoom;
}

void RTFWriter::ResizeToPrintableWidth(KitThing* thing) {
    // The width is 0 until SetPrintableSize has been called; the thing then keeps its size.
    if (!thing || printableWidth == 0) return;
    KitRect r = thing->fullRect;
    r.right = static_cast<short>(r.left + printableWidth);
    thing->Resize(r);
}

void RTFWriter::ConvertUnicodeCharToRTF(wchar_t c) {
    document += unicodeCharStart;
    document += std::to_string(static_cast<long>(static_cast<uint32_t>(c)));
    document += unicodeCharEnd;
}

// Escapes plain letters too, so a brace or backslash in the text cannot be read as RTF syntax.
void RTFWriter::AddUnicodeText(const std::wstring& text) {
    for (wchar_t c : text) ConvertUnicodeCharToRTF(c);
}

// Even an empty list gives one empty paragraph. Only runs of the default kind are converted to
// Unicode and escaped; script and symbol runs go in as they stand.
void RTFWriter::AddFormatData(const std::vector<FormatData>& runs) {
    StartTextLine();
    for (const FormatData& run : runs) {
        switch (run.kind) {
        case FORMAT_SUBSCRIPT: AddSubScriptText(run.text); break;
        case FORMAT_SUPERSCRIPT: AddSuperScriptText(run.text); break;
        case FORMAT_MIDSCRIPT: AddMidScriptText(run.text); break;
        case FORMAT_SYMBOL: AddSymbol(run.text); break;
        case FORMAT_NEWLINE: document += newline; break;
        case FORMAT_BOLD_START: document += boldLineCommand; break;
        case FORMAT_BOLD_END: document += endBoldCommand; break;
        default: AddUnicodeText(OutputUnicodeConverter().QDStringToUnicode(QDString(run.text.c_str()))); break;
        }
    }
    document += newline;
}

void RTFWriter::AddFormattedText(const std::string& text) {
    AddFormatData(StringFormatSplitter().SplitStringToFormats(text));
}

// Moves the thing to the corner of a temporary window and draws that into a buffer. With a thing
// 20 high at top 40 and a child at top 33, above is 7: the thing is placed at top 7 and the
// picture has rows 0 to 26.
void RTFWriter::AddKitThing(KitThing* thing) {
    if (!thing) return;
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (queue) queue->Flush();
    KitRect r = thing->fullRect;
    const short h = r.Height();
    // Must be measured before the Resize below changes the thing's rectangle.
    const short above = GetOutlierChildYOffset(thing);
    KitRect placed = r;
    placed.Shift(static_cast<short>(-r.left), static_cast<short>(above - r.top));
    thing->Resize(placed);
    r = KitRect(0, 0, static_cast<short>(r.Width() - 1), static_cast<short>(h - 1 + above));
    auto* window = new SCWindow(r, 0, 0, 1);
    window->clientRect = r;
    window->clipRect = r;
    KitRect bufferRect = r;
    // The buffer gets an even width; r keeps the true one, and it is r that sets the size of the
    // picture written.
    if (r.Width() % 2) bufferRect.right = static_cast<short>(bufferRect.right + 1);
    auto* buffer = new BufferScreen(bufferRect);
    // The toolkit's screen pointer is shared, so the old one is kept and put back before the
    // buffer is deleted; otherwise it would point to a destroyed object.
    KitScreen* saved = KitThing::Screen();
    KitThing::SetScreenPtr(buffer);
    window->AddStatus(KitThing::StatusVisible);
    window->Add(thing, 1);
    buffer->Invalidate(window->clientRect);
    buffer->GenerateViewportList(window);
    buffer->BeginDraw(window);
    buffer->Clear();
    window->Draw();
    buffer->EndDraw();
    AddScreenSection(*buffer, r);
    // Flushed while the window and the buffer still exist and the buffer is still the current
    // screen.
    if (queue) queue->Flush();
    delete window;
    KitThing::SetScreenPtr(saved);
    delete buffer;
}

void RTFWriter::AddScreenSection(BufferScreen& screen, const KitRect& r) {
    const int w = zoom * (r.right - r.left + 1), h = zoom * (r.bottom - r.top + 1);
    document += imageCommand;
    document += std::to_string(GetBmpRowByteWidth(w));
    document += widthCommand + std::to_string(w);
    document += heightCommand + std::to_string(h);
    // Goal sizes are in twips, 1440 to the inch: 192 pixels at 96 dots per inch give 2880. Both
    // resolutions are needed, or neither size is written.
    if (horizontalResolution && verticalResolution) {
        document += widthGoal + std::to_string(w * 1440 / horizontalResolution);
        document += heightGoal + std::to_string(h * 1440 / verticalResolution);
    }
    // This space ends the last control word; without it the first hexadecimal digits would be read
    // as part of its number.
    document += " ";
    document += GetWinBmpHeaderRTFString(w, h);
    document += ConvertScreenToRTFString(screen, r, zoom);
    // Closes the picture's group, not the document.
    document += endCap;
    document += newline;
}

std::string RTFWriter::Closed() const { return document + endCap; }

void RTFWriter::OutputToClipboard() {
    const std::string closed = Closed();
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard) return;
    clipboard->clear();
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    const QByteArray bytes(closed.data(), static_cast<int>(closed.size()));
    // The desktop's name for the format, and the X11 type of the same.
    data->setData("Rich Text Format", bytes);
    data->setData("text/rtf", bytes);
    clipboard->setMimeData(data);
}

void RTFWriter::OutputToFilename(const char* path) {
    if (!path) return;
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    // The path comes in as UTF-8 and is passed on in the system's local encoding.
    const QByteArray local = QString::fromUtf8(p.c_str()).toLocal8Bit();
    const std::string closed = Closed();
    safefile::WriteFile(local.toStdString(), closed.data(), closed.size());
}

std::string ConvertRawDataToHexString(const unsigned char* bytes, size_t length) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

std::string GetWinBmpHeaderRTFString(int width, int height) {
    unsigned char h[40] = {};
    // Writes the low byte first: 300 is stored as 2C 01 00 00.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) h[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<uint32_t>(width));
    // A positive height means that rows run bottom-up, the order in which ConvertScreenToRTFString
    // writes them.
    put32(8, static_cast<uint32_t>(height));
    // Low bytes of the 16-bit plane count and bit depth, which must match those in imageCommand.
    // The fields left at zero include the compression, meaning plain pixels.
    h[12] = 1;
    h[14] = 24;
    return ConvertRawDataToHexString(h, sizeof h);
}

// Takes the bit pairs from the highest down: 0x1B is 00 01 10 11, which gives 0x03 and 0xCF.
void ZoomByte(unsigned char byte, unsigned char out[2]) {
    const unsigned char* table = RTFWriter::zoomTable;
    out[0] = static_cast<unsigned char>(table[(byte >> 6) & 3] << 4 | table[(byte >> 4) & 3]);
    out[1] = static_cast<unsigned char>(table[(byte >> 2) & 3] << 4 | table[byte & 3]);
}

std::vector<unsigned char> ZoomBuffer(const std::vector<unsigned char>& bytes) {
    std::vector<unsigned char> out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        unsigned char two[2];
        ZoomByte(b, two);
        out.insert(out.end(), two, two + 2);
    }
    return out;
}

std::string ConvertScreenToRTFString(BufferScreen& screen, const KitRect& r, int zoom) {
    std::string out;
    const int height = r.bottom - r.top + 1;
    if (height <= 0) return out;
    const int pixels = r.right - r.left + 1;
    // The padded length is that of the enlarged row: 3 pixels take 12 bytes at zoom 1 (9 padded)
    // and 20 at zoom 2 (18 padded).
    const size_t length = static_cast<size_t>(GetBmpRowByteWidth(pixels * zoom));
    for (int row = r.bottom; row >= r.top; --row) {
        std::vector<unsigned char> line = screen.GetScanLine(row);
        // The buffer's extra column of an odd width is no part of the picture.
        if (line.size() > static_cast<size_t>(pixels) * 3) line.resize(static_cast<size_t>(pixels) * 3);
        // Pixels are doubled as whole groups of three bytes, and before the padding, which would
        // otherwise end up inside the row.
        if (zoom == 2) {
            std::vector<unsigned char> doubled;
            doubled.reserve(line.size() * 2);
            for (size_t i = 0; i + 3 <= line.size(); i += 3)
                for (int k = 0; k < 2; ++k)
                    doubled.insert(doubled.end(), line.begin() + static_cast<long>(i),
                                   line.begin() + static_cast<long>(i) + 3);
            line = std::move(doubled);
        }
        // Zeros fill the row to the length announced in the picture's header; a shorter scan line
        // is filled up too.
        line.resize(length, 0);
        const std::string hex = ConvertRawDataToHexString(line.data(), line.size());
        for (int k = 0; k < zoom; ++k) out += hex;
    }
    return out;
}
