#include "quelvane_app/utils/mail_composer.h"

#include "quelvane_runtime/log_desktop.h"

#include <QCoro/QCoroProcess>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <chrono>
#include <QPointer>
#include <QProcess>

namespace {
// A mail program that keeps xdg-email waiting has taken the mail; the process is left to end
// by itself.
constexpr int kFinishWaitMs = 120000;
constexpr int kStartWaitMs = 10000;

std::shared_ptr<MailComposer> &current()
{
    static std::shared_ptr<MailComposer> composer;
    return composer;
}
} // namespace

const char *toString(MailOutcome outcome)
{
    switch (outcome) {
    case MailOutcome::handedOver:
        return "handedOver";
    case MailOutcome::noMailProgram:
        return "noMailProgram";
    case MailOutcome::declined:
        return "declined";
    case MailOutcome::failed:
        return "failed";
    }
    return "unknown";
}

XdgEmailComposer::XdgEmailComposer(QString program) : m_program(std::move(program)) {}

QStringList XdgEmailComposer::arguments(const MailMessage &message)
{
    QStringList args;
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const QString &file : message.attachments)
        args << QStringLiteral("--attach") << file;
    for (const QString &address : message.recipients) {
        if (!address.isEmpty() && !address.startsWith(QLatin1Char('-')))
            args << address;
    }
    return args;
}

MailOutcome XdgEmailComposer::outcomeOfExitCode(int code)
{
    switch (code) {
    case 0:
        return MailOutcome::handedOver;
    case 3:
        return MailOutcome::noMailProgram;
    case 4:
        return MailOutcome::declined;
    default:
        return MailOutcome::failed;
    }
}

QCoro::Task<MailOutcome> XdgEmailComposer::compose(MailMessage message)
{
    // A program that is not there never starts: say so at once instead of waiting for a start.
    const QFileInfo given(m_program);
    const QString program =
        given.isAbsolute() ? (given.isExecutable() ? m_program : QString()) : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        logger().warning(QStringLiteral("No mail program could be started: ") + m_program + QStringLiteral(" not found"));
        co_return MailOutcome::noMailProgram;
    }
    // Parented to the application, so that a mail program that outlives the wait below keeps
    // its process object until it ends.
    QPointer<QProcess> process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::MergedChannels);
    const QStringList args = arguments(message);
    auto waiting = qCoro(process.data());
    const std::chrono::milliseconds startWait(kStartWaitMs);
    const bool started = co_await waiting.start(program, args, QIODevice::ReadOnly, startWait);
    if (!started) {
        logger().warning(QStringLiteral("No mail program could be started (") + m_program +
                         QStringLiteral("): ") + (process ? process->errorString() : QString()));
        if (process)
            process->deleteLater();
        co_return MailOutcome::noMailProgram;
    }
    process->closeWriteChannel();
    const bool finished = co_await waiting.waitForFinished(kFinishWaitMs);
    if (!process || !finished) {
        logger().info(QStringLiteral("The mail program is still open; the mail was handed over"));
        co_return MailOutcome::handedOver;
    }
    if (process->exitStatus() != QProcess::NormalExit) {
        logger().warning(QStringLiteral("The mail program ended abnormally"));
        co_return MailOutcome::failed;
    }
    const int code = process->exitCode();
    const MailOutcome outcome = outcomeOfExitCode(code);
    if (outcome != MailOutcome::handedOver) {
        const QString output = QString::fromLocal8Bit(process->readAll()).trimmed();
        logger().warning(m_program + QStringLiteral(" ended with ") + QString::number(code) +
                         QStringLiteral(" (") + QString::fromLatin1(toString(outcome)) + QStringLiteral(")") +
                         (output.isEmpty() ? QString() : QStringLiteral(": ") + output));
    }
    co_return outcome;
}

MailComposer &mailComposer()
{
    if (!current())
        current() = std::make_shared<XdgEmailComposer>();
    return *current();
}

void setMailComposer(std::shared_ptr<MailComposer> composer)
{
    current() = std::move(composer);
}
