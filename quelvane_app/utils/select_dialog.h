#pragma once

#include <QList>
#include <QStringList>
#include <functional>

class QVModal;
class QWidget;

// Draws one entry of a select dialog; `selected` marks the entry at the dialog's selected index.
using SelectEntryDrawer = std::function<QWidget *(int index, bool selected)>;

// Opens a window-modal choice among `count` entries over the window of `screen`. Tapping an entry
// calls `onSelected` with its index and closes the dialog. A `selectedIndex` of -1 marks none.
QVModal *showSelectDialogGeneric(QWidget *screen, std::function<void(int)> onSelected, int count,
                                 const SelectEntryDrawer &drawEntry, const QString &title,
                                 int selectedIndex = -1);

template <typename T>
QVModal *showSelectDialogGeneric(QWidget *screen, std::function<void(int)> onSelected,
                                 const QList<T> &entries,
                                 const std::function<QWidget *(const T &, bool selected)> &drawEntry,
                                 const QString &title, int selectedIndex = -1)
{
    return showSelectDialogGeneric(
        screen, std::move(onSelected), static_cast<int>(entries.size()),
        [entries, drawEntry](int index, bool selected) { return drawEntry(entries[index], selected); }, title,
        selectedIndex);
}

// The text form: each entry in semi-bold, the selected one in blue.
QVModal *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                          const QString &title, int selectedIndex = -1);

// The entry of the text form, for generic dialogs that want the same look.
QWidget *selectDialogTextEntry(const QString &text, bool selected);
