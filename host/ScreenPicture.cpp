#include "host/ScreenPicture.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QRegion>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QTimerEvent>
#include <QTransform>

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/TrackedImageProvider.h"

namespace {

// One tile of the software scene graph: the whole picture drawn into its
// part of the window alone. The renderer repaints a tile only where the
// window is dirty, and marks a tile's part dirty when the tile is.
class TileNode final : public QSGRenderNode {
public:
    TileNode(QQuickWindow* window, const QRectF& bounds) : window(window), bounds(bounds) {}

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        if (!painter || picture.isNull()) return;
        const QTransform transform = matrix()->toTransform();
        // The tile's pixels: its edges rounded the same way on both sides,
        // so that neighbours neither overlap nor leave a gap.
        const QRectF mapped = transform.mapRect(bounds);
        const QRect own(QPoint(qRound(mapped.left()), qRound(mapped.top())),
                        QPoint(qRound(mapped.right()) - 1, qRound(mapped.bottom()) - 1));
        QRegion clip(own);
        if (state->clipRegion() && !state->clipRegion()->isEmpty()) clip &= *state->clipRegion();
        if (clip.isEmpty()) return;
        // The clip is in window pixels: set before the transform.
        painter->setClipRegion(clip, Qt::ReplaceClip);
        painter->setTransform(transform);
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->drawImage(target, picture, QRectF(picture.rect()));
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }
    StateFlags changedStates() const override { return {}; }

    QQuickWindow* const window;
    // The tile's part of the item; at the picture's edges it reaches a
    // little beyond, where the picture itself draws nothing.
    const QRectF bounds;
    QImage picture;
    QRectF target;
    bool smooth = false;
};

bool Software(QQuickWindow* window) {
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// The windows whose pictures took a new picture since they were last shown.
std::vector<QPointer<QQuickWindow>>& TakenWindows() {
    static std::vector<QPointer<QQuickWindow>> windows;
    return windows;
}

// How long the platform waits before it repaints a window that asked to
// be (its own default, unless the environment gives one).
int UpdateDelay() {
    static const int delay = [] {
        bool given = false;
        const int value = qEnvironmentVariableIntValue("QT_QPA_UPDATE_IDLE_TIME", &given);
        return given ? value : 5;
    }();
    return delay;
}

// Repaints window now if it waits for its update delay. That wait is a
// precise timer of the window's own; its event, sent here, stops it and
// repaints as it would have when it ran out. Without one (nothing asked
// for a repaint, or another platform) nothing happens.
void RepaintNow(QQuickWindow* window) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(window->thread());
    if (!dispatcher) return;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(window)) {
        if (timer.timerType == Qt::PreciseTimer && timer.interval == UpdateDelay()) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(window, &event);
            return;
        }
    }
}

}  // namespace

ScreenPicture::ScreenPicture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::smoothChanged, this, [this] {
        allStale = true;
        update();
    });
}

ScreenPicture::~ScreenPicture() = default;

void ScreenPicture::RegisterType() {
    static const int id = qmlRegisterType<ScreenPicture>("Quandrel.Screen", 1, 0, "ScreenPicture");
    (void)id;
}

void ScreenPicture::ShowTaken() {
    if (TakenWindows().empty()) return;
    // (A repaint may give a picture a frame again.)
    const std::vector<QPointer<QQuickWindow>> windows = std::exchange(TakenWindows(), {});
    for (const QPointer<QQuickWindow>& window : windows)
        if (window && window->isVisible()) RepaintNow(window);
}

void ScreenPicture::setSource(const QUrl& source) {
    if (source == url) return;
    url = source;
    if (isComponentComplete()) load();
    emit sourceChanged();
}

void ScreenPicture::componentComplete() {
    QQuickItem::componentComplete();
    load();
}

QRectF ScreenPicture::paintedRect() const {
    if (picture.isNull()) return QRectF();
    const qreal scale = std::min(width() / picture.width(), height() / picture.height());
    const qreal w = picture.width() * scale, h = picture.height() * scale;
    return QRectF((width() - w) / 2, (height() - h) / 2, w, h);
}

void ScreenPicture::load() {
    QImage next;
    QQmlEngine* engine = qmlEngine(this);
    if (engine && url.scheme() == QLatin1String("image")) {
        QQmlImageProviderBase* base = engine->imageProvider(url.host());
        auto* provider = dynamic_cast<QQuickImageProvider*>(base);
        const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        QSize size;
        if (auto* tracked = dynamic_cast<TrackedImageProvider*>(base)) {
            std::uint64_t nextVersion = 0;
            QRect changed;
            next = tracked->requestTrackedImage(id, version, &nextVersion, &changed);
            take(next, versionSource == tracked ? changed : next.rect());
            versionSource = tracked;
            version = nextVersion;
            return;
        }
        if (provider && provider->imageType() == QQmlImageProviderBase::Image)
            next = provider->requestImage(id, &size, QSize());
        else if (provider && provider->imageType() == QQmlImageProviderBase::Pixmap)
            next = provider->requestPixmap(id, &size, QSize()).toImage();
    }
    versionSource = nullptr;
    take(next, next.rect());
}

int ScreenPicture::tileCount() const {
    return ((picture.width() + kTileSide - 1) / kTileSide) * ((picture.height() + kTileSide - 1) / kTileSide);
}

std::vector<QRect> ScreenPicture::tiles() const {
    std::vector<QRect> parts;
    for (int y = 0; y < picture.height(); y += kTileSide)
        for (int x = 0; x < picture.width(); x += kTileSide)
            parts.emplace_back(x, y, std::min(kTileSide, picture.width() - x), std::min(kTileSide, picture.height() - y));
    return parts;
}

void ScreenPicture::take(const QImage& next, const QRect& changed) {
    const bool resized = next.size() != picture.size();
    if (resized || next.format() != picture.format() || picture.isNull()) {
        allStale = true;
    } else if (next.cacheKey() != picture.cacheKey() && !allStale) {
        // A picture that is not the one shown (the same one cannot have
        // changed: it is drawn into only while no one else holds it) is
        // compared with it where it can differ, row by row, and tile by
        // tile in the rows that differ.
        const QRect area = changed & picture.rect();
        const int columns = (picture.width() + kTileSide - 1) / kTileSide;
        const size_t pixelBytes = static_cast<size_t>(picture.depth() / 8);
        stale.resize(static_cast<size_t>(tileCount()), false);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const uchar* a = next.constScanLine(y);
            const uchar* b = picture.constScanLine(y);
            const size_t left = pixelBytes * area.left();
            if (std::memcmp(a + left, b + left, pixelBytes * area.width()) == 0) continue;
            for (int column = area.left() / kTileSide; column <= area.right() / kTileSide; ++column) {
                const size_t index = static_cast<size_t>(y / kTileSide * columns + column);
                if (stale[index]) continue;
                const size_t from = pixelBytes * std::max(column * kTileSide, area.left());
                const size_t end = pixelBytes * std::min((column + 1) * kTileSide, area.right() + 1);
                if (std::memcmp(a + from, b + from, end - from) != 0) stale[index] = true;
            }
        }
    }
    picture = next;
    if (resized) {
        emit sourceSizeChanged();
        emit paintedGeometryChanged();
    }
    update();
    QQuickWindow* shownIn = window();
    if (Software(shownIn)) {
        auto& windows = TakenWindows();
        if (std::find(windows.begin(), windows.end(), shownIn) == windows.end()) windows.emplace_back(shownIn);
    }
}

void ScreenPicture::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        allStale = true;
        emit paintedGeometryChanged();
        update();
    }
}

QSGNode* ScreenPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF target = paintedRect();
    if (target.isEmpty()) {
        delete old;
        allStale = true;
        return nullptr;
    }
    if (!Software(window())) {
        // Another scene graph: one texture, as the Image element had.
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
        }
        node->setTexture(window()->createTextureFromImage(picture));
        node->setRect(target);
        node->setSourceRect(QRectF(picture.rect()));
        node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
        allStale = false;
        return node;
    }

    QSGNode* root = old;
    const int count = tileCount();
    if (!root || allStale || root->childCount() != count) {
        // New tiles for a new size or layout, under a new root: tiles
        // added to a root already shown are drawn without the item's
        // place in the window (the software renderer gives a render node
        // added later no transform).
        delete root;
        root = new QSGNode;
        const qreal sx = target.width() / picture.width(), sy = target.height() / picture.height();
        const qreal margin = 1;
        for (const QRect& part : tiles()) {
            QRectF bounds(target.left() + part.left() * sx, target.top() + part.top() * sy, part.width() * sx,
                          part.height() * sy);
            if (part.left() == 0) bounds.setLeft(bounds.left() - margin);
            if (part.top() == 0) bounds.setTop(bounds.top() - margin);
            if (part.right() == picture.width() - 1) bounds.setRight(bounds.right() + margin);
            if (part.bottom() == picture.height() - 1) bounds.setBottom(bounds.bottom() + margin);
            root->appendChildNode(new TileNode(window(), bounds));
        }
    }
    size_t index = 0;
    for (QSGNode* child = root->firstChild(); child; child = child->nextSibling(), ++index) {
        auto* tile = static_cast<TileNode*>(child);
        // Every tile takes the new picture (the one before can then be
        // drawn into again), but only the changed ones are repainted.
        tile->picture = picture;
        tile->target = target;
        tile->smooth = smooth();
        if (allStale || (index < stale.size() && stale[index])) tile->markDirty(QSGNode::DirtyMaterial);
    }
    allStale = false;
    stale.assign(static_cast<size_t>(count), false);
    return root;
}
