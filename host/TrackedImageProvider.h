// An image provider whose images have versions: asked with the version of
// an image it gave before, it also tells where the new one can differ from
// that one, so that a reader compares that part alone instead of every
// pixel (a blinking caret changes a few hundred of the LCD's 170,000).
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class TrackedImageProvider {
public:
    virtual ~TrackedImageProvider() = default;

    // The image for id and its version; changed: where it can differ from
    // the image of version since (all of it when that one is not known,
    // or was given for an id of another image; empty when it is the same).
    virtual QImage requestTrackedImage(const QString& id, std::uint64_t since, std::uint64_t* version,
                                       QRect* changed) = 0;
};
