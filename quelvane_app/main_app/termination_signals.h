#pragma once

class MainAppOnDesktop;

// A desktop session that ends sends SIGTERM (or SIGHUP), a terminal sends SIGINT. The first of
// them runs the window's close sequence, as its close button does (even when closing the window
// would only hide it in the tray), so that the routes are stopped and the link is closed before
// the process ends; a second one ends the process at once.
void closeOnTerminationSignals(MainAppOnDesktop *window);
