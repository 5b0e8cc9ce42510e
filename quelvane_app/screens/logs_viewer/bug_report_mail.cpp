/*
 * Builds the texts of two bug-report mails to the configured support address: one as a
 * percent-encoded mailto: link, the other as a message with attachments. The link takes its
 * platform from the caller, while the message asks the local system for its kernel type. The
 * functions keep no state between calls.
 */
#include "quelvane_app/screens/logs_viewer/bug_report_mail.h"

#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_version.h"

#include <QSysInfo>

namespace bug_report_mail {

QString fetchCurrentVersion()
{
    return QString::fromStdString(currentAppVersion().tag);
}

QString viewerBody(const QString &platform, const QString &version)
{
    return (QStringLiteral("List all steps to reproduce the bugs:\n1. Open Quelvane Ornet and login\n2. ...\n3. "
                           "...\n\nEnvironment: ") +
            platform + QStringLiteral("\nQuelvane Ornet version: ") + version +
            QStringLiteral("\n\nPlease also paste the log below this line. Thank you.\n\n(Paste the log here)\n"))
        .trimmed();
}

// Each part is encoded on its own before joining, so that a "&" or "=" in the platform or version
// cannot start a new mail field: "a&b" becomes "a%26b" and a line break becomes "%0A". Strict
// parsing then gets only valid escapes.
QUrl viewerLink(const QString &platform, const QString &version)
{
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Report bug from Ornet"));
    const QByteArray body = QUrl::toPercentEncoding(viewerBody(platform, version));
    // The "@" is left out of the encoding, so the address keeps its usual form in the link.
    const QByteArray address = QUrl::toPercentEncoding(QString::fromStdString(Config::SUPPORT_EMAIL()), "@");
    return QUrl::fromEncoded("mailto:" + address + "?subject=" + subject + "&body=" + body, QUrl::StrictMode);
}

MailMessage withLogFiles(const QString &version, const QStringList &attachments)
{
    using i18n::tr;
    MailMessage mail;
    mail.subject = tr.report_a_bug.log_file_report();
    mail.recipients = {QString::fromStdString(Config::SUPPORT_EMAIL())};
    // Trimming removes just the outer spaces; the indents after the line breaks stay.
    mail.body = (QStringLiteral(" ") + tr.report_a_bug.we_have_already_attached_log_files_for_you_to_help_us_r() +
                 QStringLiteral("\n 2. ...\n 3. ...\n\n  ") + tr.report_a_bug.environment() + QStringLiteral(": ") +
                 QSysInfo::kernelType() + QStringLiteral("\n  Quelvane Ornet version: ") + version +
                 QStringLiteral(" "))
                    .trimmed();
    mail.attachments = attachments;
    return mail;
}

} // namespace bug_report_mail
