#pragma once

// The start-up steps between the application object and the window: the preferences, the
// interface language and the day's log file (prepareSettings), then the kit's resources, the
// font and the window icon (prepareLook).
void prepareClient();
void prepareSettings();
void prepareLook();

// Creates the eleven state holders in their fixed order, so that each exists before anything
// observes it.
void createStateHolders();

// Shows the window and gives it the focus.
class QWidget;
void showAndFocus(QWidget *window);
