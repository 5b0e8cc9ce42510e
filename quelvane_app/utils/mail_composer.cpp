#include "quelvane_app/utils/mail_composer.h"

#include "quelvane_runtime/log_desktop.h"

#include <QCoro/QCoroTimer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <chrono>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace {
// A mail program that keeps xdg-email waiting has taken the mail; the process is left to end
// by itself.
constexpr int kFinishWaitMs = 120000;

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
    auto *process = new QProcess(QCoreApplication::instance());
    const QPointer<QProcess> alive(process);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // One timer ends the wait: when the program ends, when it cannot start, or at the latest
    // after kFinishWaitMs. Waiting is an event on this thread's loop, never a blocking call.
    auto *waited = new QTimer(process);
    waited->setSingleShot(true);
    waited->setInterval(kFinishWaitMs);
    const auto endWait = [waited] {
        waited->setInterval(0);
        waited->start();
    };
    QObject::connect(process, &QProcess::finished, waited, endWait);
    QObject::connect(process, &QProcess::errorOccurred, waited, [endWait](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            endWait();
    });
    const QStringList args = arguments(message);
    // The arguments are handed over as they are: no shell reads them.
    process->start(program, args, QIODevice::ReadOnly);
    if (process->state() != QProcess::NotRunning)
        waited->start();
    else
        endWait();
    auto timer = qCoro(waited);
    co_await timer.waitForTimeout();
    if (!alive)
        co_return MailOutcome::handedOver;
    if (process->error() == QProcess::FailedToStart) {
        logger().warning(QStringLiteral("No mail program could be started (") + program + QStringLiteral("): ") +
                         process->errorString());
        process->deleteLater();
        co_return MailOutcome::noMailProgram;
    }
    if (process->state() != QProcess::NotRunning) {
        logger().info(QStringLiteral("The mail program is still open; the mail was handed over"));
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        co_return MailOutcome::handedOver;
    }
    process->deleteLater();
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
