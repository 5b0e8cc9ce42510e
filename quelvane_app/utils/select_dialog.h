#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QStringList>
#include <functional>
#include <optional>

class QVInput;
class SelectListView;

// A field over a select list that narrows it as one types. `label` says what it searches;
// `terms` are what each entry is found by besides its text (see SelectListModel::setSearchTerms).
struct SelectSearch {
    QString label;
    QStringList terms;
};

// A window-modal choice among plain texts over the window of a screen. Picking an entry (a
// click, or Enter, Return or Space on the current one) calls `onSelected` with its index in
// `entries` and closes the dialog; Escape closes it without a choice. The entry at
// `selectedIndex` (-1 for none) is marked, current and scrolled into view. However many entries
// there are, the dialog holds a handful of widgets: the entries are rows of one list view.
//
// With a search, a filter field above the list has the keyboard: typing narrows the list
// (case and accents do not count), Up and Down move through what is left, Enter picks the
// first entry found (or the one moved to), Escape clears the field and a second Escape closes.
class SelectDialog : public QVModal {
    Q_OBJECT
public:
    SelectDialog(QWidget *screen, std::function<void(int)> onSelected, const QStringList &entries,
                 const QString &title, int selectedIndex = -1, std::optional<SelectSearch> search = {});

    SelectListView *view() const { return m_view; }
    // The filter field; none without a search.
    QVInput *filterField() const { return m_filter; }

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
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addFilter(const SelectSearch &search);
    void retranslate();
    bool filterKey(QKeyEvent *key);

    std::function<void(int)> m_onSelected;
    SelectListView *m_view;
    QVInput *m_filter = nullptr;
};

// Opens a SelectDialog over the window of `screen`; it deletes itself once closed.
SelectDialog *showSelectDialog(QWidget *screen, std::function<void(int)> onSelected,
                               const QStringList &entries, const QString &title, int selectedIndex = -1,
                               std::optional<SelectSearch> search = {});
