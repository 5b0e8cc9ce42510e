/*
 * Starts `xdg-open` as a child process and learns its outcome from two signals: one for a failed
 * start, one for the end. Both paths log the failure, schedule the process object for deletion and
 * call `onFailed` if there is one. When no launcher is found the function returns false and
 * `onFailed` is not called, so the caller has to handle that case itself.
 */
#include "quelvane_app/utils/xdg_open_launch.h"

#include "quelvane_runtime/log_desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

QString xdgOpenStatusText(int exitCode)
{
    switch (exitCode) {
    case 0:
        return QStringLiteral("opened");
    case 1:
        return QStringLiteral("error in the command line");
    case 2:
        return QStringLiteral("a file named in the command line does not exist");
    case 3:
        return QStringLiteral("no program could be found to open it");
    case 4:
        return QStringLiteral("the program that should open it failed");
    default:
        return QStringLiteral("exit status %1").arg(exitCode);
    }
}

bool launchWithXdgOpen(const QUrl &url, std::function<void()> onFailed)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty())
        return false;
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // A browser started by the launcher inherits these: it must never write into a pipe that
    // closes when the launcher ends.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Only the scheme goes to the log, not the address: an https link is logged as "https: link".
    const QString shown = url.scheme() + QStringLiteral(": link");
    // A crash raises this signal and `finished` as well, whereas a failed start raises only this
    // one. Ignoring the other errors here keeps `onFailed` from running twice.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, onFailed, shown](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the end is reported by `finished`
        logger().warning(QStringLiteral("The desktop's link launcher did not start for a ") + shown);
        process->deleteLater();
        if (onFailed)
            onFailed();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailed, shown](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         // The exit code means something only after a normal exit, so the status
                         // is tested with it.
                         if (status == QProcess::NormalExit && exitCode == 0)
                             return;
                         logger().warning(QStringLiteral("The desktop could not open a ") + shown + QStringLiteral(": ") +
                                          (status == QProcess::NormalExit ? xdgOpenStatusText(exitCode)
                                                                          : QStringLiteral("the launcher crashed")));
                         if (onFailed)
                             onFailed();
                     });
    process->start();
    return true;
}
