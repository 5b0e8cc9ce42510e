#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class QWidget;

enum class FilePick { open, save };

// Asks for a JSON file in a dialog over the window of `screen`, without blocking the event loop:
// an existing file to open, or a file to save into (`suggestedName`); both start in saveStartFolder().
// None when the user cancels or the window goes away.
QCoro::Task<std::optional<QString>> pickJsonFile(QWidget *screen, FilePick pick, const QString &title,
                                                 const QString &suggestedName = {});

// Where a file dialog starts: the `downloads` folder when it exists, otherwise `home`.
QString saveStartFolder(const QString &downloads, const QString &home);
// The same for the user's own download and home folders.
QString saveStartFolder();
