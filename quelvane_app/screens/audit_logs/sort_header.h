#pragma once

#include <QWidget>

class QLabel;
class QVIcon;

// A header of the action-log table that sorts by its column: the label with an up or down arrow
// in the primary colour while it is the sort column, with a grey unsorted mark otherwise.
class SortHeader : public QWidget {
    Q_OBJECT
public:
    explicit SortHeader(const QString &label, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    // `sorted` false shows the unsorted mark; `ascending` picks the arrow otherwise.
    void setSortState(bool sorted, bool ascending);
    bool isSorted() const { return m_sorted; }
    bool isAscending() const { return m_ascending; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_label;
    QVIcon *m_icon;
    bool m_sorted = false;
    bool m_ascending = false;
};
