#pragma once

#include <QString>

class QVModal;
class QWidget;

// Opens a web page in the desktop's browser. Only http and https addresses are handed over:
// some addresses come from the service (the single sign-on page, the download page), and other
// schemes could start arbitrary local programs; such an address is refused with an alert in the
// window of `screen`. When the desktop cannot open a web page (at once, or when its launcher has
// ended without a browser), a dialog over `screen` shows the address with a button that copies
// it, so that the user can still take it to a browser by hand. Answers whether the desktop took
// the address at first.
bool openWebLink(QWidget *screen, const QString &url);

// The dialog of a web page the desktop could not open: the address as plain, selectable text
// and a copy button. It deletes itself when closed.
QVModal *showUnopenedLinkDialog(QWidget *screen, const QString &url);

// A page of the account console ("/auth/signup") under the console's address.
QString consolePage(const QString &path);
// The console's plan page.
QString consolePlanPage();
