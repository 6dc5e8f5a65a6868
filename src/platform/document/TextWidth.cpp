#include "platform/document/TextWidth.h"
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

namespace wp {

namespace {

// Measured at a large pixel size so that hinting and rounding do not count; the
// advances scale with the size.
constexpr int kMeasurePx = 1000;

const QFontMetricsF &metricsOf(const CharFormat &f)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString key = f.fontName + (f.bold ? QStringLiteral("|b") : QStringLiteral("|n"));
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font(f.fontName);
        font.setPixelSize(kMeasurePx);
        font.setBold(f.bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(false);
        it = cache.insert(key, QFontMetricsF(font));
    }
    return *it;
}

} // namespace

double textWidthPt(const QString &text, const CharFormat &format)
{
    if (text.isEmpty())
        return 0;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return text.size() * format.sizePt * 0.65;
    return metricsOf(format).horizontalAdvance(text) * format.sizePt / kMeasurePx;
}

} // namespace wp
