#include "quelvane_app/application/quelvane_application.h"
#include "quelvane_app/application/startup_trace.h"
#include "quelvane_app/components/map/data/world_map.h"
#include "quelvane_app/main_app/client_start.h"
#include "quelvane_app/main_app/launch_options.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/termination_signals.h"
#include "quelvane_app/main_app/window_placement.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_config/version_text.h"
#include "quelvane_runtime/free_memory.h"
#include "quelvane_runtime/run_on_boot_desktop.h"

#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before anything of the window starts, so that it needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts(versionText("Quelvane Ornet").c_str());
            return 0;
        }
    }
    StartupTrace::begin();
    limitRetainedFreeMemory();
    QApplication app(argc, argv);
    // The window's close sequence ends the process; a window hidden in the tray is not the end,
    // nor is the last dialog that closes while it is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    StartupTrace::mark(StartupTrace::milestone::applicationBuilt);
    prepareSettings();
    const LaunchOptions options = LaunchOptions::parse(QApplication::arguments());
    if (!applyLaunchOptions(options))
        return options.helpShown ? 0 : 2;
    // The pipes open while the look is loaded and the window is built.
    QuelvaneApplication::instance().openLinkAhead();
    prepareLook();
    RunOnBoot::init(QApplication::applicationName(), {}, options.startArguments());
    createStateHolders();
    // The window ends its own life when its close sequence is over, so it lives on the heap.
    QPointer<MainAppOnDesktop> window = new MainAppOnDesktop;
    StartupTrace::mark(StartupTrace::milestone::mainWindowConstructed);
    StartupTrace::watchWindow(window);
    WindowPlacement::restore(window);
    // A window that opens wide enough shows the world map at once.
    if (InvisibleAccessProvider::screenBigEnoughForMap(window) || window->isMaximized())
        SMapWorld::decodeAhead();
    closeOnTerminationSignals(window);
    showAndFocus(window);
    const int code = app.exec();
    // Still here when the loop ended some other way than through the close sequence.
    delete window.data();
    return code;
}
