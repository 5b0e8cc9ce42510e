#include "quelvane_app/main_app/client_start.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareClient();
    createStateHolders();
    MainAppOnDesktop window;
    showAndFocus(&window);
    return app.exec();
}
