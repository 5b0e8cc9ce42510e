#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Finds the day's log files in the application's support directory, for the bug report.
class LogRotation {
public:
    // Plain files directly in the support directory whose path holds today's date as
    // dd_MM_yyyy, in listing order.
    static QStringList fetchTodaysLogFilePath();
    static QStringList logFilesOfDay(const QString &directory, const QDate &day);
    static QString getLogDriectoryLocation();
    static QString dayStamp(const QDate &day) { return day.toString(QStringLiteral("dd_MM_yyyy")); }
};

// Tees the application log into client_dd_MM_yyyy.log in the support directory, switching
// file at midnight and removing the client's files older than `keepDays` days. The file goes
// into every bug report, so it is kept small: a warning or error that recurs is written once
// with a count (LogRepeatFilter), and a day's file stops growing at `sizeCap` bytes with a last
// line that says so (standard output still gets every line).
class DailyLogFile {
public:
    static constexpr qint64 kDefaultSizeCap = 10 * 1024 * 1024;

    static void install(const QString &directory = LogRotation::getLogDriectoryLocation(), int keepDays = 7,
                        qint64 sizeCap = kDefaultSizeCap);
    static void uninstall();
    static void pruneOlderThan(const QString &directory, const QDate &today, int keepDays);
};
