#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QDateTime>
#include <optional>

class ClickableText;
class QVButton;

// "Select Custom Date Range": a start and an end, each picked as a date and a time. The pickers
// keep the start at or before the end (and both within the last year, the end not after now), so
// the range applied is never inverted. Apply reports both; Cancel reports nothing. It deletes
// itself when closed.
class CustomDateRangeDialog : public QVModal {
    Q_OBJECT
public:
    CustomDateRangeDialog(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end,
                          QWidget *parent);

    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    // What the pickers would give: the new start (end) when it keeps the range in order.
    bool setStart(const QDateTime &start);
    bool setEnd(const QDateTime &end);

    ClickableText *startRow() const { return m_startRow; }
    ClickableText *endRow() const { return m_endRow; }
    QVButton *applyButton() const { return m_apply; }
    QVButton *cancelButton() const { return m_cancel; }

    static QString rowText(const QDateTime &value); // "MMM dd, yyyy HH:mm"

signals:
    void applied(const QDateTime &start, const QDateTime &end);

private:
    void pick(bool start);
    void render();

    QDateTime m_start;
    QDateTime m_end;
    ClickableText *m_startRow;
    ClickableText *m_endRow;
    QVButton *m_apply;
    QVButton *m_cancel;
};

// A date and a time in one small dialog, within [minimum, maximum]. It deletes itself when closed.
class DateTimePickerDialog : public QVModal {
    Q_OBJECT
public:
    DateTimePickerDialog(const QString &title, const QDateTime &current, const QDateTime &minimum,
                         const QDateTime &maximum, QWidget *parent);

    QDateTime chosen() const;
    void choose(const QDateTime &value);

signals:
    void picked(const QDateTime &value);

private:
    class QCalendarWidget *m_calendar;
    class QTimeEdit *m_time;
    QDateTime m_minimum;
    QDateTime m_maximum;
    void limitTime();
};
