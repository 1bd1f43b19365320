// The calculator's screen in a page: the picture that the engine's image
// provider gives for source (an image:// address), scaled to fit the item, centred, with nearest
// pixels unless smooth (the Image element it stands in for did the same).
// A new picture repaints only the tiles of the window where it differs
// from the one shown before: a blinking caret costs a tile or two, where
// one texture for the whole screen repainted all of it, scaled, twice a
// second. Each tile draws the whole picture clipped to itself, so the
// scaling of every pixel is that of one whole-picture draw and no seam
// shows between tiles at any zoom. A provider that gives versions
// (TrackedImageProvider) tells where the new picture can differ, and only
// that part is compared.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QUrl>

#include <cstdint>
#include <vector>

class ScreenPicture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY sourceSizeChanged)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedGeometryChanged)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedGeometryChanged)
public:
    // A tile's side in picture pixels.
    static constexpr int kTileSide = 64;

    explicit ScreenPicture(QQuickItem* parent = nullptr);
    ~ScreenPicture() override;

    // Makes the element known to QML as ScreenPicture (import
    // Quandrel.Screen 1.0); more calls do nothing.
    static void RegisterType();
    // GUI thread: the windows of the pictures that took a new picture
    // since the last call repaint now, instead of once the platform's
    // update delay has run out (a wake-up of its own at every blink of
    // the caret). For after a refresh has given every picture its frame.
    static void ShowTaken();

    QUrl source() const { return url; }
    void setSource(const QUrl& source);
    QSize sourceSize() const { return picture.size(); }
    qreal paintedWidth() const { return paintedRect().width(); }
    qreal paintedHeight() const { return paintedRect().height(); }
    // Where the picture is drawn, in the item's coordinates.
    QRectF paintedRect() const;

signals:
    void sourceChanged();
    void sourceSizeChanged();
    void paintedGeometryChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void load();
    // changed: where next can differ from the picture shown.
    void take(const QImage& next, const QRect& changed);
    std::vector<QRect> tiles() const;
    int tileCount() const;

    QUrl url;
    QImage picture;
    // The version of picture from the provider that gave it, when one did.
    const void* versionSource = nullptr;
    std::uint64_t version = 0;
    // Per tile of tiles(): drawn since the nodes last took the picture.
    std::vector<bool> stale;
    // Every tile stale: a new size, a first picture, a new layout.
    bool allStale = true;
};
