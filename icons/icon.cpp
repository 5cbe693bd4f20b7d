#include "icon.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <map>
#include <vector>

#include "icon_sizes.h"

namespace {

// The raster sizes as resources, each decoded the first time a pixmap of
// about its size is asked for. Decoding all of them when the icon is made
// took a tenth of the program's start.
class RasterIconEngine : public QIconEngine {
public:
    explicit RasterIconEngine(std::vector<int> sides) : sides_(std::move(sides)) {}

    QIconEngine* clone() const override { return new RasterIconEngine(*this); }
    QString key() const override { return QStringLiteral("kalmerostin-raster"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : sides_) sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), sides_.back()});
        return side > 0 ? QSize(side, side) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) return QPixmap();
        // The smallest picture at least as large, made smaller if need be.
        const auto fitting = std::lower_bound(sides_.begin(), sides_.end(), actual.width());
        QPixmap picture = decoded(fitting == sides_.end() ? sides_.back() : *fitting);
        if (picture.size() != actual) picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            picture = QPixmap::fromImage(picture.toImage().convertToFormat(QImage::Format_Grayscale8));
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        const QRect at(rect.center() - QPoint(picture.width() / 2, picture.height() / 2), picture.size());
        painter->drawPixmap(at, picture);
    }

private:
    QPixmap decoded(int side) {
        auto [at, added] = pictures_.try_emplace(side);
        if (added) at->second.load(QStringLiteral(":/icons/kalmerostin-%1.png").arg(side));
        return at->second;
    }

    std::vector<int> sides_;  // ascending
    std::map<int, QPixmap> pictures_;
};

QIcon* loaded = nullptr;
QIcon* loadedForWindows = nullptr;

void dropLoaded() {
    delete loaded;
    loaded = nullptr;
    delete loadedForWindows;
    loadedForWindows = nullptr;
}

// Made once per application object and dropped with it, since a QIcon
// must not outlive the application object: a start asks for the icon two
// or three times, and each copy shares the pictures decoded.
QIcon& made(QIcon*& icon, int largestSide) {
    if (loaded == nullptr && loadedForWindows == nullptr) qAddPostRoutine(dropLoaded);
    if (icon == nullptr) {
        std::vector<int> sides;
        for (int side : kalmerostinIconSizes) {
            if (side <= largestSide) sides.push_back(side);
        }
        std::sort(sides.begin(), sides.end());
        icon = new QIcon(new RasterIconEngine(std::move(sides)));
    }
    return *icon;
}

}  // namespace

QIcon kalmerostinIcon() { return made(loaded, kalmerostinIconSizes[std::size(kalmerostinIconSizes) - 1]); }

QIcon kalmerostinWindowIcon() { return made(loadedForWindows, 64); }
