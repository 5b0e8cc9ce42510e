/*
 * Builds the shared fields of a route editor and ties each one to a RouteTableHolder, which keeps
 * the values; the dialog itself stores only widget pointers. A user's edit goes straight into the
 * holder through a signal, and renderFields() carries the holder's values back into the widgets.
 * The make functions have to run before renderFields(), which uses the source filter, data-source
 * button, period box and start-on-boot box without null checks. The holder is kept by reference
 * and must outlive the dialog.
 */
#include "quelvane_app/screens/route_table/route_editor_dialog.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/data_sources.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSelectHeight = 44;
constexpr int kSaveWidth = 110;
constexpr int kSaveHeight = 30;
constexpr int kSaveTextSize = 14;
constexpr int kHeadingSize = 15;
constexpr int kRouteEditorDialogSmallSize = 12;
constexpr int kRouteEditorDialogGap = 12;
constexpr int kColumnGap = 20;
// The box's own margins, on either side of the form.
constexpr int kBoxMargin = 16;

} // namespace

// The prefix gets a trailing dot for the child names, while the dialog itself keeps the bare one:
// "anonymisationPlatform.editor" gives a save button named "anonymisationPlatform.editor.save".
RouteEditorDialog::RouteEditorDialog(RouteTableHolder &holder, const QString &prefix, const QString &title,
                                     int width, QWidget *screen)
    : QVModal(title, screen), m_holder(holder), m_prefix(prefix + QLatin1Char('.')), m_width(width)
{
    setObjectName(prefix);
    // Closing deletes the dialog together with its fields, so a pointer to either is dead
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the width is capped; the height may grow with the form.
    setMaximumBoxSize(QSize(width, QWIDGETSIZE_MAX));
}

QVBoxLayout *RouteEditorDialog::makeForm(QWidget *content)
{
    // The margins on both sides are taken off the box width, so a dialog of 900 asks for a form of
    // at least 868.
    content->setMinimumWidth(m_width - 2 * kBoxMargin);
    auto *form = new QVBoxLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(kRouteEditorDialogGap);
    return form;
}

QVBoxLayout *RouteEditorDialog::makeFieldColumn(QWidget *fields, int width)
{
    fields->setFixedWidth(width);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kRouteEditorDialogGap);
    return column;
}

const QStringList &RouteEditorDialog::refreshPeriods()
{
    // The position in this list links the period box to the holder: picking row 2 stores "10m",
    // and a stored "1h" selects row 5. The stored words are these, not the texts the box shows.
    static const QStringList periods = {"Off", "5m", "10m", "20m", "30m", "1h", "3h", "1d"};
    return periods;
}

QVButton *RouteEditorDialog::makeDataSourceButton(QWidget *parent)
{
    // The label stays empty until renderFields() puts in the chosen source or the prompt to select
    // one.
    m_dataSource = new QVButton(QString(), QVButtonType::select, parent);
    m_dataSource->setObjectName(m_prefix + QStringLiteral("dataSource"));
    m_dataSource->setButtonWidth(QVButton::fullWidth);
    m_dataSource->setButtonHeight(kSelectHeight);
    connect(m_dataSource, &QVButton::clicked, this, &RouteEditorDialog::selectDataSource);
    return m_dataSource;
}

QVInput *RouteEditorDialog::makeSourceFilter(QWidget *parent)
{
    m_sourceFilter =
        new QVInput(QVInputType::multiRoute, i18n::tr.anonymisation_platform.enter_source_filter(), parent);
    m_sourceFilter->setObjectName(m_prefix + QStringLiteral("sourceFilter"));
    RouteTableHolder *holder = &m_holder;
    // The dialog is the connection's context object, so the connection ends with it, and the
    // lambda needs only the holder.
    connect(m_sourceFilter, &QVInput::textChanged, this,
            [holder](const QString &value) { holder->setDataSourceFilterField(value); });
    return m_sourceFilter;
}

QWidget *RouteEditorDialog::makeRefreshPeriodRow(QWidget *parent)
{
    const QString explanation = i18n::tr.anonymisation_platform.select_refreshn_period();
    auto *periodRow = new QWidget(parent);
    // The label below is limited to two lines; the tooltip keeps the full explanation within
    // reach.
    periodRow->setToolTip(explanation);
    auto *periodLayout = new QHBoxLayout(periodRow);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    m_refreshPeriod = new QComboBox(periodRow);
    m_refreshPeriod->setObjectName(m_prefix + QStringLiteral("refreshPeriod"));
    m_refreshPeriod->addItems(refreshPeriodTexts(refreshPeriods()));
    m_refreshPeriod->setFont(qvFont(kRouteEditorDialogSmallSize, QFont::Medium));
    m_refreshPeriod->setMaxVisibleItems(6);
    RouteTableHolder *holder = &m_holder;
    // QComboBox emits activated only for a choice by the user, so setCurrentIndex() in
    // renderFields() does not write the period back to the holder.
    connect(m_refreshPeriod, &QComboBox::activated, this,
            [holder](int index) { holder->setRefreshPeriod(refreshPeriods().value(index).toStdString()); });
    periodLayout->addWidget(m_refreshPeriod);
    QLabel *periodText = editorText(explanation, kRouteEditorDialogSmallSize, QFont::Medium, periodRow);
    // Room for two lines and 2 pixels more: a line height of 15 gives 32.
    periodText->setMaximumHeight(2 * periodText->fontMetrics().height() + 2);
    periodLayout->addWidget(periodText, 1);
    return periodRow;
}

QVCheckbox *RouteEditorDialog::makeStartOnBoot(QWidget *parent)
{
    m_startOnBoot = new QVCheckbox(m_holder.startOnBoot(), i18n::tr.common.start_on_apps_boot(), parent);
    m_startOnBoot->setObjectName(m_prefix + QStringLiteral("startOnBoot"));
    RouteTableHolder *holder = &m_holder;
    connect(m_startOnBoot, &QVCheckbox::changed, this,
            [holder](bool checked) { holder->setStartOnBoot(checked); });
    return m_startOnBoot;
}

QVButton *RouteEditorDialog::makeCancelButton(QWidget *parent)
{
    // Only makes the button; what a click does is left to the editor that asks for it.
    m_cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::link, parent);
    m_cancel->setObjectName(m_prefix + QStringLiteral("cancel"));
    return m_cancel;
}

QVButton *RouteEditorDialog::makeSaveButton(const QString &label, QWidget *parent)
{
    m_save = new QVButton(label, QVButtonType::primary, parent);
    m_save->setObjectName(m_prefix + QStringLiteral("save"));
    m_save->setButtonWidth(kSaveWidth);
    m_save->setButtonHeight(kSaveHeight);
    QVTextStyle style;
    style.size = kSaveTextSize;
    m_save->setTextStyle(style);
    return m_save;
}

// Can be run again at any time after the fields are made, since it reads everything from the
// holder and keeps nothing of its own.
void RouteEditorDialog::renderFields()
{
    showText(m_sourceFilter, m_holder.dataSourceFilterField());
    const std::string &source = m_holder.dataSource();
    m_dataSource->setLabel(source.empty() ? i18n::tr.anonymisation_platform.select_data_source()
                                          : QString::fromStdString(source));
    // A period that is not in the list gives index -1, which leaves the box with no selection
    // instead of showing a wrong one.
    m_refreshPeriod->setCurrentIndex(
        static_cast<int>(refreshPeriods().indexOf(QString::fromStdString(m_holder.refreshPeriod()))));
    m_startOnBoot->setInitialValue(m_holder.startOnBoot());
    m_startOnBoot->setChecked(m_holder.startOnBoot());
}

void RouteEditorDialog::selectDataSource()
{
    // The pool is copied, and the callback keeps its own copy, so the index picked in the dialog
    // still fits the entries shown even if the holder's pool changes in the meantime.
    const std::vector<std::string> pool = m_holder.dataSourcePool();
    QStringList entries;
    for (const std::string &source : pool)
        entries << QString::fromStdString(source);
    // The local capture stays chosen when the dialog is dismissed.
    if (m_holder.dataSource().empty())
        m_holder.setDataSourceConstarint(kLocalTrafficCapture);
    // Looked up after the default above is set, so a first visit marks the local capture when the
    // pool has it. A source outside the pool gives -1.
    const int marked = static_cast<int>(entries.indexOf(QString::fromStdString(m_holder.dataSource())));
    RouteTableHolder *holder = &m_holder;
    showSelectDialog(
        this,
        [holder, pool](int index) {
            holder->setDataSourceConstarint(pool.at(static_cast<std::size_t>(index)));
        },
        entries, i18n::tr.invisible_access.select_data_source(), marked);
}

void RouteEditorDialog::showText(QVInput *input, const QString &value)
{
    if (input->text() != value)
        input->setText(value);
}

QLabel *RouteEditorDialog::editorText(const QString &value, qreal size, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    // Plain text keeps Qt from reading tags in a translated string as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    // WindowText is the palette role a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}

QWidget *RouteEditorDialog::divider(QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #D9D9D9;"));
    return divider;
}

void RouteEditorDialog::addColumns(QVBoxLayout *form, QWidget *fields, QWidget *hops, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(kColumnGap);
    // The fields keep their own width and stay at the top, while the hop column, added with
    // stretch 1, takes the rest of the row.
    row->addWidget(fields, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(kRouteEditorDialogGap);
    right->addWidget(editorText(i18n::tr.anonymisation_platform.define_your_quelvane_route(), kHeadingSize,
                                QFont::DemiBold, parent));
    right->addWidget(hops);
    // Takes up spare height below the hops, so that they stay close under their heading.
    right->addStretch(1);
    row->addLayout(right, 1);
    form->addLayout(row);
}

#include "moc_route_editor_dialog.cpp"
