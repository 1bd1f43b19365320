// What a printable module window writes its content into for a rich-text
// copy (QDModuleWindow::OutputToRTF): alignments and widgets, each widget
// drawn off screen as a picture. The shell's writer implements it.
#pragma once

#include <string>

class KitThing;

class RTFHandler {
public:
    virtual ~RTFHandler() = default;
    virtual void AddLeftAlignment() = 0;
    virtual void AddRightAlignment() = 0;
    // Draws the widget off screen and appends it as a picture; the writer
    // owns and deletes it.
    virtual void AddKitThing(KitThing* thing) = 0;
    // The widget's right edge at its left + the printable width (when one
    // is set); nothing for null.
    virtual void ResizeToPrintableWidth(KitThing* thing) = 0;
    // Printable page size in screen pixels (0: none set).
    virtual int PrintableWidth() const = 0;
    virtual int PrintableHeight() const = 0;
    // A printout shows a worksheet's strips and text lines as pictures; a
    // copy for the clipboard writes them as text.
    virtual bool StripsAsPictures() const { return false; }
    // A text of the calculator's character set as one block of formatted
    // runs (raised, lowered, symbol and bold stretches kept).
    virtual void AddFormattedText(const std::string&) {}
};
