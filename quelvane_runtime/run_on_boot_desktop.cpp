/*
 * Registers the client to start at log-on through a StartAtLogonEntry picked per platform. One
 * process-wide Registration holds the name, path and arguments beside that entry; init() fills it
 * and rewrites an enabled entry whose command differs, and setEnabled() registers the same command
 * later. The entry is built on first use with the name known at that moment, so init() belongs
 * before the other calls.
 */
#include "quelvane_runtime/run_on_boot_desktop.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/start_at_logon_entry.h"
#include "quelvane_runtime/windows_run_key_entry.h"
#include "quelvane_runtime/xdg_autostart_entry.h"

#include <QCoreApplication>
#include <QDir>

namespace {
struct Registration {
    QString applicationName;
    QString executable;
    QStringList arguments;
    std::unique_ptr<StartAtLogonEntry> entry;
};

Registration &registration()
{
    static Registration state;
    return state;
}

// The name earlier versions gave the autostart entry: the application's name in lower case, words
// joined by '-'.
QString formerDesktopId(const QString &applicationName)
{
    // "My App (Beta)" gives "my-app-beta": a run of other characters adds a single '-', none at
    // the start, and the loop below trims the end. Letters outside ASCII count as separators too.
    QString id;
    for (const QChar c : applicationName.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            id += c;
        else if (!id.isEmpty() && !id.endsWith(u'-'))
            id += u'-';
    }
    while (id.endsWith(u'-'))
        id.chop(1);
    // A name with no ASCII letter or digit leaves nothing, hence the fixed fallback.
    return id.isEmpty() ? QStringLiteral("quelvane") : id;
}

QString runningExecutable()
{
    // An AppImage runs from a temporary mount; the desktop has to start the image itself.
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

QStringList command(const Registration &state)
{
    // The program comes first, then its arguments in order; init() compares this whole list, so a
    // mere reordering also triggers a refresh.
    return QStringList{state.executable} + state.arguments;
}
} // namespace

void RunOnBoot::init(const QString &applicationName, const QString &executable, const QStringList &arguments)
{
    auto &state = registration();
    state.applicationName = applicationName;
    state.executable = executable.isEmpty() ? runningExecutable() : executable;
    state.arguments = arguments;
    // Fetched only after applicationName is set, because entry() may build the entry from it here.
    auto &current = entry();
    current.adoptFormerEntries();
    if (current.isEnabled() && current.registeredCommand() != command(state)) {
        logger().info("Refreshing the start-at-log-on entry for " + command(state).join(u' ').toStdString());
        current.setEnabled(true, command(state));
    }
}

bool RunOnBoot::isEnabled()
{
    return entry().isEnabled();
}

void RunOnBoot::setEnabled(bool enabled)
{
    auto &state = registration();
    // Covers a call without init(): the running program is registered, with no arguments.
    if (state.executable.isEmpty())
        state.executable = runningExecutable();
    entry().setEnabled(enabled, command(state));
}

void RunOnBoot::setEntryForTests(std::unique_ptr<StartAtLogonEntry> entry)
{
    // Any reference entry() gave out earlier dies here; passing null makes the next entry() build
    // the platform's own again.
    registration().entry = std::move(entry);
}

StartAtLogonEntry &RunOnBoot::entry()
{
    auto &state = registration();
    if (!state.entry) {
        const QString name =
            state.applicationName.isEmpty() ? QCoreApplication::applicationName() : state.applicationName;
#ifdef Q_OS_WIN
        state.entry = std::make_unique<WindowsRunKeyEntry>(name);
#else
        state.entry = std::make_unique<XdgAutostartEntry>(QLatin1String(Config::APP_ID), name, QString(),
                                                          QStringList{formerDesktopId(name)});
#endif
    }
    return *state.entry;
}
