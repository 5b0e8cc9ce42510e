#pragma once

class QVModal;
class QWidget;

// The choice of the interface language among the five the client speaks. Choosing one makes it
// current, remembers it for the next start and re-renders every open screen in it.
QVModal *showChangeLanguageDialog(QWidget *screen);

// Asks every widget of the window that holds `screen` to show its texts again.
void rebuildAllChildren(QWidget *screen);
