#pragma once

#include <QString>
#include <exception>

// The loading screen's message for a boot that failed on the link to the service rather than in
// the service's or the platform's own answer: nobody hosts the pipes, another user hosts them,
// they cannot be opened, the service answered too late or unreadably, or anything else.
QString linkFailureMessage(const std::exception_ptr &error);

// The same failure in one log line, with the pipe layer's error number and the peer's user id
// where the transport knows them.
std::string linkFailureLogLine(const std::exception_ptr &error);

// The loading screen's message once a working link to the service is lost: on Windows the user is
// asked to relaunch; elsewhere the client reconnects by itself when the service runs again.
QString linkLostMessage();
