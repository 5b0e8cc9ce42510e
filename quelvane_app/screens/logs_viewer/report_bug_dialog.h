#pragma once

#include "quelvane_app/utils/mail_composer.h"

#include <QCoro/QCoroTask>
#include <optional>

class QVModal;
class QWidget;

// The bug report: a confirmation whose Send Email hands a mail with today's client log files to
// the desktop's mail program. It deletes itself when closed.
QVModal *showReportBugDialog(QWidget *screen);

// Composes and hands over the mail with today's log files. Without a log file of today it tells
// so instead of sending; when no mail program can be started it says so while `screen` is shown.
// Answers what became of the mail (none when there was nothing to attach).
QCoro::Task<std::optional<MailOutcome>> shareLogFile(QWidget *screen);

// "No Email App Found". It deletes itself when closed.
QVModal *showNoEmailAppFound(QWidget *screen);
