#pragma once

class QWidget;

// A desktop session that ends sends SIGTERM (or SIGHUP), a terminal sends SIGINT. The first of
// them closes `window` as its close button would, so that the routes are stopped and the link
// is closed before the process ends; a second one ends the process at once.
void closeOnTerminationSignals(QWidget *window);
