/*
 * Works out screen geometry for tests: the size a scaled client sees, and a JSON screen list that
 * Qt's offscreen platform reads through an environment variable.
 */
#include "test_screens.h"

#include <QFile>
#include <QSizeF>
#include <QString>

QRect reportedAt(const QRect &native, qreal scale)
{
    // The division runs on fractions and rounds once at the end: 1366 by 768 at 1.25 is 1092.8 by
    // 614.4, so 1093 by 614.
    return QRect(native.topLeft(), (QSizeF(native.size()) / scale).toSize());
}

bool useOffscreenScreens(const QList<QRect> &screens, const QTemporaryDir &dir)
{
    QByteArray config = R"({"screens": [)";
    for (int i = 0; i < screens.size(); ++i) {
        const QRect &s = screens[i];
        config += QStringLiteral(R"(%1{"name": "screen%2", "x": %3, "y": %4, "width": %5, "height": %6, )"
                                 R"("logicalDpi": 96})")
                      .arg(i ? QStringLiteral(", ") : QString())
                      .arg(i)
                      .arg(s.x())
                      .arg(s.y())
                      .arg(s.width())
                      .arg(s.height())
                      .toUtf8();
    }
    config += "]}";
    QFile file(dir.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config) < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    return true;
}
