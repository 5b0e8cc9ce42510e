#pragma once

#include "quelvane_app/utils/mail_composer.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// The texts of the two bug-report mails: the one the log viewer opens as a "mailto:" link, and
// the one with today's log files attached.
namespace bug_report_mail {

// This client's version tag, kept for the mail texts.
QString fetchCurrentVersion();

// "List all steps to reproduce the bugs: ... (Paste the log here)", trimmed.
QString viewerBody(const QString &platform, const QString &version);
// "mailto:<support>?subject=...&body=..." with each part percent-encoded.
QUrl viewerLink(const QString &platform, const QString &version);

// To the support address with `attachments`, the subject and body in the interface language.
MailMessage withLogFiles(const QString &version, const QStringList &attachments);

} // namespace bug_report_mail
