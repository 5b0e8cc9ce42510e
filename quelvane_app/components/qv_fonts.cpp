/*
 * Loads the embedded font faces and builds the kit's fonts from that one family.
 */
#include "quelvane_app/components/qv_fonts.h"

#include "quelvane_app/components/kit_resources.h"
#include "quelvane_runtime/log_desktop.h"

#include <QFontDatabase>
#include <QGuiApplication>

bool registerManropeFont()
{
    // The font paths start with ":/", so the resources must be set up before the loop reads them.
    initKitResources();
    static const char *const faces[] = {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
    bool allLoaded = true;
    for (const char *face : faces) {
        const QString path = QStringLiteral(":/assets/fonts/Manrope-%1.ttf").arg(QLatin1String(face));
        // A face that fails is logged and the loop goes on with the others.
        if (QFontDatabase::addApplicationFont(path) < 0) {
            logger().warning(QStringLiteral("Could not load the font face ") + path);
            allLoaded = false;
        }
    }
    QGuiApplication::setFont(qvFont(14));
    return allLoaded;
}

QFont qvFont(qreal pixelSize, QFont::Weight weight)
{
    QFont font(QString::fromLatin1(kQVFontFamily));
    // setPixelSize() takes whole pixels, so 12.6 becomes 13.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
