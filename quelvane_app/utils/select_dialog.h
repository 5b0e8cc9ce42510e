#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QStringList>
#include <functional>

class SelectListView;

// A window-modal choice among plain texts over the window of a screen. Picking an entry (a
// click, or Enter, Return or Space on the current one) calls `onSelected` with its index in
// `entries` and closes the dialog; Escape closes it without a choice. The entry at
// `selectedIndex` (-1 for none) is marked, current and scrolled into view. However many entries
// there are, the dialog holds a handful of widgets: the entries are rows of one list view.
class SelectDialog : public QVModal {
    Q_OBJECT
public:
    SelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                 const QString &title, int selectedIndex = -1);

    SelectListView *view() const { return m_view; }

    // The entries as given, for tests and tools that look at the dialog.
    int entryCount() const;
    QString entryText(int index) const;
    bool isSelectedEntry(int index) const;
    // Where entry `index` is drawn in the view's viewport, scrolled into view first; empty when
    // the entry is not shown.
    QRect entryRect(int index);

public slots:
    // Chooses entry `index`, as a click on it does.
    void pick(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void(int)> m_onSelected;
    SelectListView *m_view;
};

// Opens a SelectDialog over the window of `screen`; it deletes itself once closed.
SelectDialog *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected,
                               const QStringList &entries, const QString &title, int selectedIndex = -1);
