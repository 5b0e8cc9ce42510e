#pragma once

// The start-up steps between the application object and the window: the preferences, the
// interface language, the day's log file, the font and the state holders.
void prepareClient();

// Creates the eleven state holders in their fixed order, so that each exists before anything
// observes it.
void createStateHolders();

// Shows the window and gives it the focus.
class QWidget;
void showAndFocus(QWidget *window);
