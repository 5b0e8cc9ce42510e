#pragma once

#include <QString>

class QWidget;

// Opens a web page in the desktop's browser. Only http and https addresses are handed over:
// some addresses come from the service (the single sign-on page, the download page), and other
// schemes could start arbitrary local programs. When the page cannot be opened the user is told
// with an alert in the window of `screen`. Answers whether the browser took the address.
bool openWebLink(QWidget *screen, const QString &url);

// A page of the account console ("/auth/signup") under the console's address.
QString consolePage(const QString &path);
// The console's plan page.
QString consolePlanPage();
