#include <QApplication>
#include <QLabel>

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_rotation.h"
#include "quelvane_runtime/quelvane_preferences.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvane Ornet"));
    QApplication::setOrganizationName(QStringLiteral("Quelvane"));
    QuelvanePreferences::init();
    DailyLogFile::install();

    QLabel window(QStringLiteral("Quelvane Ornet"));
    window.setWindowTitle(QStringLiteral("Quelvane Ornet"));
    window.resize(600, 720);
    window.show();
    return app.exec();
}
