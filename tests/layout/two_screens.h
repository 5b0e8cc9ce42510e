#pragma once

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

// The screens layout tests place their windows on, side by side: a small laptop's and a common
// desktop's.
inline const QList<QSize> kLayoutScreens{{1280, 720}, {1600, 1000}};

inline QScreen *screenOfSize(const QSize &size)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->geometry().size() == size)
            return screen;
    }
    return nullptr;
}

// Runs `test` in an application drawn off screen on the screens above.
inline int runOnLayoutScreens(QObject &test, int argc, char **argv)
{
    QTemporaryDir work;
    QFile config(work.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 2;
    QStringList screens;
    int x = 0;
    for (const QSize &size : kLayoutScreens) {
        screens << QStringLiteral("{\"name\": \"screen%1x%2\", \"x\": %3, \"y\": 0, \"width\": %1, \"height\": %2, "
                                  "\"logicalDpi\": 96}")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(x);
        x += size.width();
    }
    config.write(QStringLiteral("{\"screens\": [%1]}").arg(screens.join(QLatin1Char(','))).toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toUtf8());
    QApplication app(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
