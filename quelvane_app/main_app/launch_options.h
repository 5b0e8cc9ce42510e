#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the command line asks of this run: web mode (`--web-mode`, optionally with
// `--web-server URL` in place of the built-in server address).
struct LaunchOptions {
    bool webMode = false;
    QUrl webServer;
    // `--web-server` was given (otherwise `webServer` is the built-in address).
    bool webServerGiven = false;
    bool helpShown = false;
    // Set when the command line cannot be used; the client then does not start.
    QString error;

    static LaunchOptions parse(const QStringList &arguments);
    // The options a start at log-on repeats, so that the client opens there as it runs now.
    QStringList startArguments() const;
    static QString helpText();
};

// Applies `options` to the run (web mode and its server); call before the state holders exist.
// False when the client must not start: the help was shown, or the reason is on standard error.
bool applyLaunchOptions(const LaunchOptions &options);
