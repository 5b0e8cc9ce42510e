/*
 * Runs a program to its end with the given input and collects its exit status and output. A run
 * that cannot start or outlasts its timeout keeps exit code -1 and empty output; a crash gives -1
 * too, but with what was printed. The timeout counts separately for the start and for the end.
 */
#include "cli_process.h"

#include <QProcess>

Json CliRun::document() const
{
    // With exceptions switched off, text that is not JSON comes back as a discarded value.
    const Json parsed = Json::parse(out.toStdString(), nullptr, false);
    return parsed.is_discarded() ? Json() : parsed;
}

CliRun CliRun::quelvane(const QStringList &arguments, const QByteArray &input, int timeoutMs)
{
    return program(QStringLiteral(QUELVANE_CLI_BINARY), arguments, input, timeoutMs);
}

CliRun CliRun::program(const QString &path, const QStringList &arguments, const QByteArray &input,
                       int timeoutMs)
{
    QProcess process;
    process.start(path, arguments);
    CliRun run;
    if (!process.waitForStarted(timeoutMs))
        return run;
    process.write(input);
    // Ends the input, so a program that reads on gets end of file instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
