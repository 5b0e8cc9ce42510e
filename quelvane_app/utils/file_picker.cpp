#include "quelvane_app/utils/file_picker.h"

#include "quelvane_runtime/completer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

QString saveStartFolder(const QString &downloads, const QString &home)
{
    // A folder that is not there would leave the dialog wherever the process was started.
    return !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : home;
}

QString saveStartFolder()
{
    return saveStartFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                           QDir::homePath());
}

QCoro::Task<std::optional<QString>> pickJsonFile(QWidget *screen, FilePick pick, const QString &title,
                                                 const QString &suggestedName)
{
    auto *dialog = new QFileDialog(screen ? screen->window() : nullptr, title);
    dialog->setObjectName(QStringLiteral("filePicker"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setNameFilter(QStringLiteral("JSON (*.json)"));
    dialog->setDefaultSuffix(QStringLiteral("json"));
    // Configs are usually downloaded, and exports are saved there: both start in the same folder.
    dialog->setDirectory(saveStartFolder());
    if (pick == FilePick::open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(suggestedName);
    }

    Completer<std::optional<QString>> chosen;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, chosen](int result) mutable {
        const QStringList files = dialog->selectedFiles();
        chosen.complete(result == QDialog::Accepted && !files.isEmpty() ? std::optional(files.front())
                                                                        : std::nullopt);
    });
    // The window closing takes the dialog with it: that counts as cancelling.
    QObject::connect(dialog, &QObject::destroyed, [chosen]() mutable { chosen.complete(std::nullopt); });
    dialog->open();
    co_return co_await chosen;
}
