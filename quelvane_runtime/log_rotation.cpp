#include "quelvane_runtime/log_rotation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>
#include <mutex>

#include "quelvane_runtime/log_desktop.h"

QString LogRotation::getLogDriectoryLocation()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) {
        logger().error("Error fetching log directory: no application data location");
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return dir;
}

QStringList LogRotation::logFilesOfDay(const QString &directory, const QDate &day)
{
    QStringList result;
    const QString stamp = dayStamp(day);
    const auto entries = QDir(directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.filePath().contains(stamp))
            result << entry.filePath();
    }
    return result;
}

QStringList LogRotation::fetchTodaysLogFilePath()
{
    return logFilesOfDay(getLogDriectoryLocation(), QDate::currentDate());
}

namespace {

struct FileState {
    std::mutex mutex;
    QString directory;
    int keepDays = 7;
    QDate day;
    std::unique_ptr<QFile> file;
    int sinkId = 0;
};

FileState &state()
{
    static auto *s = new FileState;
    return *s;
}

// The files hold e-mail addresses and route addresses: only their owner may read them.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

void writeEvent(const LogEvent &event)
{
    // A bug report needs the time of every line, also when standard output goes without it.
    static const LogFormatter fileFormat = makeLineFormatter(true, false);
    auto &s = state();
    std::lock_guard lock(s.mutex);
    const QDate today = QDate::currentDate();
    if (!s.file || s.day != today) {
        s.day = today;
        QDir().mkpath(s.directory);
        s.file = std::make_unique<QFile>(s.directory + "/client_" + LogRotation::dayStamp(today) + ".log");
        if (!s.file->open(QIODevice::Append | QIODevice::Text, kOwnerOnly)) {
            s.file.reset();
            return;
        }
        // A file made by an earlier version may still be readable by others.
        s.file->setPermissions(kOwnerOnly);
        DailyLogFile::pruneOlderThan(s.directory, today, s.keepDays);
    }
    for (const auto &line : fileFormat(event)) {
        s.file->write(line.data(), static_cast<qint64>(line.size()));
        s.file->write("\n", 1);
    }
    s.file->flush();
}

}  // namespace

void DailyLogFile::install(const QString &directory, int keepDays)
{
    uninstall();
    auto &s = state();
    {
        std::lock_guard lock(s.mutex);
        s.directory = directory;
        s.keepDays = keepDays;
        s.file.reset();
    }
    s.sinkId = logger().addEventSink(writeEvent);
}

void DailyLogFile::uninstall()
{
    auto &s = state();
    if (s.sinkId)
        logger().removeEventSink(s.sinkId);
    s.sinkId = 0;
    std::lock_guard lock(s.mutex);
    s.file.reset();
}

void DailyLogFile::pruneOlderThan(const QString &directory, const QDate &today, int keepDays)
{
    static const QRegularExpression pattern(QStringLiteral("^client_(\\d{2}_\\d{2}_\\d{4})\\.log$"));
    const auto entries = QDir(directory).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        const auto match = pattern.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(1), QStringLiteral("dd_MM_yyyy"));
        if (day.isValid() && day.daysTo(today) >= keepDays)
            QFile::remove(entry.filePath());
    }
}
