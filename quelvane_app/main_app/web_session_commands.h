#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// The two top-bar commands of web mode.
namespace WebSessionCommands {
// Opens the authentication settings dialog.
void openAuthenticationSettings(QWidget *screen);
// Ends the web session on the server, then reboots the client, which in web mode stops at the
// web sign-in page: the link to the service and everything loaded for the user who left go.
QCoro::Task<void> endWebSession();
} // namespace WebSessionCommands
