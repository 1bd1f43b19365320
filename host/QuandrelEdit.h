// The Edit commands of the desktop: copies of the calculator's selection to
// the desktop clipboard (MathML or Unicode text), the paste of desktop text
// into the focused widget, captures of the screen or of the running
// application's window as pictures, and the rich-text copy of a printable
// window. GUI thread; each command works on calculator objects only while
// the calculator is held parked, and does nothing otherwise.
#pragma once

#include <QImage>
#include <QObject>

#include "toolkit/kit/KitRect.h"

class QuandrelEdit : public QObject {
    Q_OBJECT
public:
    explicit QuandrelEdit(QObject* parent = nullptr);

    // Rich text of the printable window at zoom 1 or 2.
    void OnEZettelToClipboard(int zoom) const;
    void OnMathMLToClipContent() const;
    void OnMathMLToClipPresentation() const;
    void OnMathMLToClipCombined() const;
    void OnUnicodeToClip() const;
    void OnEditPasteWindowsText() const;
    void OnCaptureScreen() const;
    void OnCapturePanel() const;

    void SetCaptureScale(double scale) { captureScale = scale; }
    double CaptureScale() const { return captureScale; }
    int DotsPerInch() const { return dotsPerInch; }
    // The last capture's framed picture (also on the desktop clipboard).
    QImage LastCapture() const { return lastCapture; }

private:
    void Capture(KitRect area) const;

    int dotsPerInch = 96;
    double captureScale = 1.0;
    mutable QImage lastCapture;
};
