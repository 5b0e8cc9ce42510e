#pragma once

#include "quelvane_app/utils/select_dialog.h"

#include <QString>
#include <QUrl>
#include <QWidget>

// Loads the kit's artwork and font once per test program.
void initShellForTests();
// initShellForTests, a quiet log and default timings except alerts that stay long enough to
// be read, for screen tests.
void initQuietShellForTests();

// A 600 by 720 window with one screen inside, as the main window holds its pages.
class TestWindow {
public:
    TestWindow();
    QWidget window;
    QWidget *screen;
};

// Text of the alert currently shown in `window` ("" when none).
QString shownAlertText(QWidget *window);

// The select dialog open over `window`, if any.
SelectDialog *openSelectDialog(QWidget *window);
// Clicks entry `index` of `dialog` where its list draws it; false when there is no such entry.
bool clickSelectEntry(SelectDialog *dialog, int index);

// Catches the web pages the client asks the desktop to open, instead of starting a browser.
class BrowserSpy : public QObject {
    Q_OBJECT
public:
    BrowserSpy();
    ~BrowserSpy() override;
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};
