// The parts of a picture file that the picture plot makes or reads: the
// white picture saved when no picture is set, the fade byte of the picture
// header, the document embedded in the extra data ("0100", its length in
// the machine's byte order, the document's bytes) and the view window
// stored with the picture.
#pragma once

#include <vector>

#include "apps/graph/ViewWindow.h"
#include "apps/shared/Q2dFormat.h"

constexpr unsigned short kBlankPictureKind = 9;
constexpr int kBlankPictureWidth = 310, kBlankPictureHeight = 401;

// A white 310 x 401 picture of 16-bit pixels, kind 9, stored uncompressed.
Q2dPlotBlocks BlankPictureBlocks(int fade);
unsigned short PictureKindOf(const Q2dPlotBlocks& blocks);
int PictureFadeOf(const Q2dPlotBlocks& blocks);
void SetPictureFade(Q2dPlotBlocks& blocks, int fade);
// The length of the embedded document: 0 unless the extra data is tagged
// "0100" and its stored length is that of the bytes that follow.
int EmbeddedDocumentLength(const Q2dPlotBlocks& blocks);
// The view window stored with a picture: y centred on the picture, k steps
// of ydot each way, k from the screen height (92 for 528).
viewwindowdata PictureFileView(const _ViewWindow& view, int screenHeight);
int PictureHalfSteps(int screenHeight);
