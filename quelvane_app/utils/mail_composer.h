#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>

// An e-mail for the desktop's mail program to open, ready for the user to send.
struct MailMessage {
    QString subject;
    QStringList recipients;
    QString body; // plain text
    QStringList attachments;
};

// What became of handing a mail over.
enum class MailOutcome {
    handedOver,    // a mail program took it
    noMailProgram, // no mail program could be started
    declined,      // a mail program was found but did not take it (the user may have cancelled)
    failed,        // the hand-over itself was wrong (an unreadable attachment, a bad argument)
};
const char *toString(MailOutcome outcome);

// Hands a mail to the desktop. The default runs xdg-email; tests put a double in its place.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    // Never throws; never blocks the user-interface thread.
    virtual QCoro::Task<MailOutcome> compose(MailMessage message) = 0;
};

// xdg-email (xdg-utils) run as its own process with an argument list, never through a shell:
// nothing in the mail can become part of a command.
class XdgEmailComposer : public MailComposer {
public:
    explicit XdgEmailComposer(QString program = QStringLiteral("xdg-email"));
    QCoro::Task<MailOutcome> compose(MailMessage message) override;

    // "--subject S --body B --attach F ... address ...". Addresses that would read as an
    // option are left out.
    static QStringList arguments(const MailMessage &message);
    // xdg-email's exit status: 0 handed over, 3 (a required tool is missing) no mail program,
    // 4 (the action failed) declined, 1, 2 and 5 (syntax, missing or unreadable file) failed.
    static MailOutcome outcomeOfExitCode(int code);

private:
    QString m_program;
};

// The composer the client uses.
MailComposer &mailComposer();
// Puts `composer` in place of the default; an empty pointer restores it.
void setMailComposer(std::shared_ptr<MailComposer> composer);
