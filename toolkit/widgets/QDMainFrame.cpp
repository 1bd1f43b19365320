#include "toolkit/widgets/QDMainFrame.h"

QDMainFrame::QDMainFrame(const KitRect& rect, unsigned short style) : KitWindow(rect, style) { type = kWindowType; }

void QDMainFrame::OnChangedData(QDModuleWindow*) {}

void QDMainFrame::OnChangedData(QDDocument*) {}
