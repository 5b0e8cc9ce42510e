#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QVModal;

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
QVModal *openSelectDialog(QWidget *window);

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
