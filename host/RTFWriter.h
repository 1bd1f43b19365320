// The rich-text writer: one RTF document built from a printable window's
// content (text runs with Unicode escapes, widgets drawn off screen as
// 24-bit bitmaps in hexadecimal) and handed to the desktop clipboard as
// "Rich Text Format" or written to a file.
#pragma once

#include <string>
#include <vector>

#include "toolkit/kit/KitRect.h"
#include "toolkit/widgets/RTFHandler.h"

class BufferScreen;
struct FormatData;

class RTFWriter : public RTFHandler {
public:
    // The document's control texts.
    static const char* const header;
    static const char* const fontTable;
    static const char* const endCap;
    static const char* const lineCommand;
    static const char* const newline;
    static const char* const imageCommand;
    static const char* const widthCommand;
    static const char* const heightCommand;
    static const char* const widthGoal;
    static const char* const heightGoal;
    static const char* const boldLineCommand;
    static const char* const endBoldCommand;
    static const char* const leftAlign;
    static const char* const rightAlign;
    static const char* const subScript;
    static const char* const superScript;
    static const char* const endSuperOrSubScript;
    static const char* const midScript;
    static const char* const endMidScript;
    static const char* const unicodeCharStart;
    static const char* const unicodeCharEnd;
    static const char* const symbolStart;
    static const char* const symbolEnd;
    // Two bits doubled into four, for pictures at zoom 2.
    static const unsigned char zoomTable[4];

    // zoom 1 or 2; pictureMode non-zero draws text lines as pictures;
    // resolutions in dots per inch for the pictures' goal sizes (0: none).
    RTFWriter(int zoom, int pictureMode, int horizontalResolution, int verticalResolution);
    ~RTFWriter() override = default;

    void AddLeftAlignment() override;
    void AddRightAlignment() override;
    void AddKitThing(KitThing* thing) override;
    void ResizeToPrintableWidth(KitThing* thing) override;
    int PrintableWidth() const override { return printableWidth; }
    int PrintableHeight() const override { return printableHeight; }
    bool StripsAsPictures() const override { return pictureMode != 0; }

    void SetPrintableSize(const KitRect& r);
    void AddScreenSection(BufferScreen& screen, const KitRect& r);
    void AddFormatData(const std::vector<FormatData>& runs);
    // A calculator text with format markers as one paragraph.
    void AddFormattedText(const std::string& text) override;
    void AddUnicodeText(const std::wstring& text);
    void ConvertUnicodeCharToRTF(wchar_t c);
    void AddNewLine();
    void StartBold();
    void EndBold();
    void StartTextLine();
    void AddTextLine(const std::string& text);
    // A run lowered, raised, centred or in the symbol font, as the format
    // markers of a calculator text ask.
    void AddSubScriptText(const std::string& text);
    void AddSuperScriptText(const std::string& text);
    void AddMidScriptText(const std::string& text);
    void AddSymbol(const std::string& text);

    // The document as it stands, unclosed.
    const std::string& Document() const { return document; }
    // The closed document.
    std::string Closed() const;
    // Puts the closed document on the desktop clipboard (GUI thread).
    void OutputToClipboard();
    // Writes the closed document; failures are not reported.
    void OutputToFilename(const char* path);

    int GetZoomLevel() const { return zoom; }

private:
    std::string document;
    int zoom;
    int pictureMode;
    int printableWidth = 0;
    int printableHeight = 0;
    int horizontalResolution;
    int verticalResolution;
};

// Two upper-case hexadecimal digits per byte.
std::string ConvertRawDataToHexString(const unsigned char* bytes, size_t length);
// The 40-byte bitmap information header of a 24-bit picture, in hexadecimal.
std::string GetWinBmpHeaderRTFString(int width, int height);
// Two bytes from one: each pair of bits doubled into a nibble.
void ZoomByte(unsigned char byte, unsigned char out[2]);
std::vector<unsigned char> ZoomBuffer(const std::vector<unsigned char>& bytes);
// The rows of r bottom-up in hexadecimal, each padded to a multiple of 4
// bytes; at zoom 2 every pixel and every row twice.
std::string ConvertScreenToRTFString(BufferScreen& screen, const KitRect& r, int zoom);
