/*
 * Holds a start and an end time and lets the user change either through a second dialog made of a
 * calendar and a time field. A click on a row runs pick(), which works out the limits and opens
 * the picker; its answer comes back through setStart() or setEnd(), which refuse a value that
 * would invert the range, and render() then updates the rows and the Apply button. The picker
 * keeps its answer within the limits twice, in the widgets through limitTime() and in the result
 * through chosen().
 */
#include "quelvane_app/screens/audit_logs/custom_date_range_dialog.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// 7 and 365 days of 86400 seconds.
constexpr qint64 kWeekSeconds = 604800;
constexpr qint64 kYearSeconds = 31536000;

// Drops seconds and milliseconds, so 10:42:37 becomes 10:42:00. The picker works in whole minutes,
// and its limits are cut the same way.
QDateTime toMinute(const QDateTime &value)
{
    QDateTime minute = value;
    minute.setTime(QTime(value.time().hour(), value.time().minute()));
    return minute;
}
} // namespace

CustomDateRangeDialog::CustomDateRangeDialog(const std::optional<QDateTime> &start,
                                             const std::optional<QDateTime> &end, QWidget *parent)
    : QVModal(QStringLiteral("Select Custom Date Range"), parent)
{
    setObjectName(QStringLiteral("trafficLogs.customRangeDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QDateTime now = QDateTime::currentDateTime();
    // A missing end falls back to now and a missing start to a week before now, independently of
    // each other. If only an end from two weeks ago is given, the start lies after it, and
    // render() keeps Apply disabled until one of them is changed.
    m_end = end.value_or(now);
    m_start = start.value_or(now.addSecs(-kWeekSeconds));

    auto *content = new QWidget;
    content->setMinimumWidth(320);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Fills in the row pointer passed by reference, which is how m_startRow and m_endRow get set.
    // The row has no text until render() runs. The click handler outlives this lambda's call, so
    // it captures isStart by value.
    const auto addRow = [&](const QString &caption, ClickableText *&row, bool isStart) {
        auto *line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(new QVIcon(QString::fromLatin1(QVIcons::calendar), 20, QVPalette::secondAccent));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(log_page_parts::plainLabel(caption, 12, QFont::DemiBold, log_page_parts::grey));
        row = new ClickableText(QString());
        row->setTextFormat(Qt::PlainText);
        row->setFont(qvFont(15, QFont::Bold));
        row->setTextColor(QVPalette::darkBlue);
        connect(row, &ClickableText::clicked, this, [this, isStart] { pick(isStart); });
        texts->addWidget(row);
        line->addLayout(texts, 1);
        column->addLayout(line);
    };
    addRow(QStringLiteral("Start Date"), m_startRow, true);
    addRow(QStringLiteral("End Date"), m_endRow, false);
    m_startRow->setObjectName(QStringLiteral("trafficLogs.customRangeDialog.start"));
    m_endRow->setObjectName(QStringLiteral("trafficLogs.customRangeDialog.end"));
    setContent(content);

    m_cancel = new QVButton(QStringLiteral("Cancel"), QVButtonType::link);
    m_cancel->setObjectName(QStringLiteral("trafficLogs.customRangeDialog.cancel"));
    connect(m_cancel, &QVButton::clicked, this, &QDialog::reject);
    addActionWidget(m_cancel);
    m_apply = new QVButton(QStringLiteral("Apply"), QVButtonType::link);
    m_apply->setObjectName(QStringLiteral("trafficLogs.customRangeDialog.apply"));
    connect(m_apply, &QVButton::clicked, this, [this] {
        if (m_start > m_end)
            return;
        // Copies taken before accept() closes the dialog, so the signal carries the range as it
        // was at the click.
        const QDateTime start = m_start;
        const QDateTime end = m_end;
        accept();
        emit applied(start, end);
    });
    addActionWidget(m_apply);
    // Has to come after both rows and the Apply button exist, because it writes to all three.
    render();
}

// The C locale keeps the month names in English whatever the system language, for example "Mar 05,
// 2024 09:07".
QString CustomDateRangeDialog::rowText(const QDateTime &value)
{
    return QLocale::c().toString(value, QStringLiteral("MMM dd, yyyy HH:mm"));
}

bool CustomDateRangeDialog::setStart(const QDateTime &start)
{
    // An equal start and end are accepted; a refused value leaves the range and the rows as they
    // were.
    if (start > m_end)
        return false;
    m_start = start;
    render();
    return true;
}

bool CustomDateRangeDialog::setEnd(const QDateTime &end)
{
    if (end < m_start)
        return false;
    m_end = end;
    render();
    return true;
}

void CustomDateRangeDialog::pick(bool start)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The start may go back 365 days and no later than the current end; the end runs from the
    // current start up to now. Cutting the start's lower limit to the minute lets that minute be
    // picked unchanged: against 10:42:37, a pick of 10:42:00 would be raised to 10:42:37.
    const QDateTime minimum = start ? toMinute(now.addSecs(-kYearSeconds)) : toMinute(m_start);
    const QDateTime maximum = start ? toMinute(m_end) : now;
    auto *picker = new DateTimePickerDialog(start ? QStringLiteral("Start Date") : QStringLiteral("End Date"),
                                            start ? m_start : m_end, minimum, maximum, this);
    picker->setObjectName(QStringLiteral("trafficLogs.customRangeDialog.picker"));
    connect(picker, &DateTimePickerDialog::picked, this, [this, start](const QDateTime &value) {
        if (start)
            setStart(value);
        else
            setEnd(value);
    });
    // Returns at once; the choice arrives later through picked, and a cancelled picker sends
    // nothing.
    picker->open();
}

void CustomDateRangeDialog::render()
{
    m_startRow->setText(rowText(m_start));
    m_endRow->setText(rowText(m_end));
    // Once the range is in order, the setters keep it so; this covers a range that was inverted
    // when the dialog was created.
    m_apply->setEnabled(m_start <= m_end);
}

DateTimePickerDialog::DateTimePickerDialog(const QString &title, const QDateTime &current,
                                           const QDateTime &minimum, const QDateTime &maximum, QWidget *parent)
    : QVModal(title, parent), m_calendar(new QCalendarWidget), m_time(new QTimeEdit), m_minimum(minimum),
      m_maximum(maximum)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_calendar->setObjectName(QStringLiteral("dateTimePicker.calendar"));
    m_calendar->setDateRange(minimum.date(), maximum.date());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_time->setObjectName(QStringLiteral("dateTimePicker.time"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    column->addWidget(m_calendar);
    column->addWidget(m_time, 0, Qt::AlignLeft);
    setContent(content);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &DateTimePickerDialog::limitTime);
    // Comes after the date range and the connection are set up, so the initial value is already
    // subject to the limits.
    choose(current);

    auto *cancel = new QVButton(QStringLiteral("Cancel"), QVButtonType::link);
    cancel->setObjectName(QStringLiteral("dateTimePicker.cancel"));
    connect(cancel, &QVButton::clicked, this, &QDialog::reject);
    addActionWidget(cancel);
    auto *ok = new QVButton(QStringLiteral("OK"), QVButtonType::link);
    ok->setObjectName(QStringLiteral("dateTimePicker.ok"));
    connect(ok, &QVButton::clicked, this, [this] {
        const QDateTime value = chosen();
        accept();
        emit picked(value);
    });
    addActionWidget(ok);
}

QDateTime DateTimePickerDialog::chosen() const
{
    // The time field's limits follow the selected day only, so the combined value is bounded once
    // more. A value below the minimum becomes the minimum, and one above the maximum becomes the
    // maximum.
    QDateTime value(m_calendar->selectedDate(), QTime(m_time->time().hour(), m_time->time().minute()));
    return qBound(m_minimum, value, m_maximum);
}

void DateTimePickerDialog::choose(const QDateTime &value)
{
    m_calendar->setSelectedDate(value.date());
    // The calendar signals only a change of date, so the limits are set here for the case where
    // the date stays the same. They must be in place before the time is set, or those of another
    // day could cut it.
    limitTime();
    m_time->setTime(QTime(value.time().hour(), value.time().minute()));
}

void DateTimePickerDialog::limitTime()
{
    // On the first and last allowed day only the allowed part of the day can be chosen.
    const QDate day = m_calendar->selectedDate();
    // Both limits are set every time, so none is left over from the day selected before. With a
    // maximum of 10:42 today, yesterday allows times up to 23:59 again.
    m_time->setMinimumTime(day == m_minimum.date() ? m_minimum.time() : QTime(0, 0));
    m_time->setMaximumTime(day == m_maximum.date() ? m_maximum.time() : QTime(23, 59, 59));
}

#include "moc_custom_date_range_dialog.cpp"
