#pragma once

#include <QProcess>
#include <QString>

// quelvaned-sim as a child process on the pipe directory of this process.
class SimProcess {
public:
    explicit SimProcess(QString binary) : m_binary(std::move(binary)) {}
    ~SimProcess() { stop(); }

    // Starts the service and waits until it answers its control socket.
    bool start(const QString &stateDir);
    void stop();
    // One control command ("totp", "bob@..."); answers its standard output.
    QString ctl(const QStringList &arguments) const;

private:
    QString m_binary;
    QProcess m_process;
};
