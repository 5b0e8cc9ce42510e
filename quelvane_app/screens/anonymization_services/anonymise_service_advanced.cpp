#include "quelvane_app/screens/anonymization_services/anonymise_service_advanced.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_advanced.h"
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
constexpr int kBoxWidth = 760;
constexpr int kLeftWidth = 200;
constexpr int kSelectHeight = 44;
constexpr int kSaveWidth = 110;
constexpr int kSaveHeight = 30;
constexpr int kSaveTextSize = 14;
constexpr int kHeaderSize = 16;
constexpr int kHeadingSize = 15;
constexpr int kSmallSize = 12;
constexpr int kGap = 12;
constexpr int kSpaceAboveButtons = 250;

AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

QCoro::Task<void> saveRow(std::string key, QWidget *screen)
{
    co_await holder().editandSaveRoute(key, screen);
}

QLabel *text(qreal size, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}
} // namespace

AnonymiseServiceAdvanced::AnonymiseServiceAdvanced(std::string serviceKey, QWidget *screen)
    : QVModal(QString(), screen), m_serviceKey(std::move(serviceKey)), m_screen(screen)
{
    setObjectName(QStringLiteral("anonymisationServices.editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(kBoxWidth, QWIDGETSIZE_MAX));

    // The editor starts from the row as stored; nothing reaches the row before Save.
    if (const QuelvaneAnonServiceConstraint *entry = holder().route(m_serviceKey)) {
        holder().setEditConstraints(entry->tunnelRouteConstraint.value_or(QuelvaneRouteConstraint()),
                                    entry->quelvaneRouteConstraint.value_or(QuelvaneRouteConstraint()));
        holder().showRouteDetails(m_serviceKey);
    }

    auto *content = new QWidget;
    content->setMinimumWidth(kBoxWidth - 2 * 16);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(buildHeader(content));

    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(buildLeftColumn(content), 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(kGap);
    QLabel *heading = text(kHeadingSize, QFont::DemiBold, content);
    heading->setText(i18n::tr.anonymisation_platform.define_your_quelvane_route());
    right->addWidget(heading);
    m_panels = new AnonymisationServiceAdvanced(m_serviceKey, content);
    right->addWidget(m_panels);
    right->addStretch(1);
    row->addLayout(right, 1);
    column->addLayout(row);
    setContent(content);

    connect(&holder(), &Provider::changed, this, &AnonymiseServiceAdvanced::render);
    // However the editor closes (Cancel, Save, a click outside), the next one starts empty.
    connect(this, &QDialog::finished, this, [] { holder().resetRouteSettings(); });
    render();
}

QWidget *AnonymiseServiceAdvanced::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    m_organization = text(kHeaderSize, QFont::Bold, header);
    m_organization->setObjectName(QStringLiteral("anonymisationServices.editor.organization"));
    m_organization->setAlignment(Qt::AlignCenter);
    column->addWidget(m_organization);
    m_name = text(kHeaderSize, QFont::Bold, header);
    m_name->setObjectName(QStringLiteral("anonymisationServices.editor.name"));
    m_name->setAlignment(Qt::AlignCenter);
    column->addWidget(m_name);
    column->addSpacing(20);
    auto *divider = new QFrame(header);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #D9D9D9;"));
    column->addWidget(divider);
    return header;
}

QWidget *AnonymiseServiceAdvanced::buildLeftColumn(QWidget *parent)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    auto *left = new QWidget(parent);
    left->setFixedWidth(kLeftWidth);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);

    m_dataSource = new QVButton(QString(), QVButtonType::select, left);
    m_dataSource->setObjectName(QStringLiteral("anonymisationServices.editor.dataSource"));
    m_dataSource->setButtonWidth(QVButton::fullWidth);
    m_dataSource->setButtonHeight(kSelectHeight);
    connect(m_dataSource, &QVButton::clicked, this, &AnonymiseServiceAdvanced::selectDataSource);
    column->addWidget(m_dataSource);

    m_sourceFilter = new QVInput(QVInputType::multiRoute, texts.enter_source_filter(), left);
    m_sourceFilter->setObjectName(QStringLiteral("anonymisationServices.editor.sourceFilter"));
    m_sourceFilter->setText(holder().dataSourceFilterField());
    connect(m_sourceFilter, &QVInput::textChanged, this,
            [](const QString &value) { holder().setDataSourceFilterField(value); });
    column->addWidget(m_sourceFilter);

    auto *periodRow = new QWidget(left);
    periodRow->setToolTip(texts.select_refreshn_period());
    auto *periodLayout = new QHBoxLayout(periodRow);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    m_refreshPeriod = new QComboBox(periodRow);
    m_refreshPeriod->setObjectName(QStringLiteral("anonymisationServices.editor.refreshPeriod"));
    m_refreshPeriod->addItems(refreshPeriodTexts(AnonPlatformAdvanced::refreshPeriods()));
    m_refreshPeriod->setFont(qvFont(kSmallSize, QFont::Medium));
    m_refreshPeriod->setMaxVisibleItems(6);
    connect(m_refreshPeriod, &QComboBox::activated, this, [this](int index) {
        holder().setRefreshPeriod(AnonPlatformAdvanced::refreshPeriods().value(index).toStdString(),
                                  m_serviceKey);
    });
    periodLayout->addWidget(m_refreshPeriod);
    QLabel *periodText = text(kSmallSize, QFont::Medium, periodRow);
    periodText->setText(texts.select_refreshn_period());
    periodText->setMaximumHeight(2 * periodText->fontMetrics().height() + 2);
    periodLayout->addWidget(periodText, 1);
    column->addWidget(periodRow);

    m_startOnBoot = new QVCheckbox(holder().startOnBoot(), i18n::tr.common.start_on_apps_boot(), left);
    m_startOnBoot->setObjectName(QStringLiteral("anonymisationServices.editor.startOnBoot"));
    connect(m_startOnBoot, &QVCheckbox::changed, this,
            [](bool checked) { holder().setStartOnBoot(checked); });
    column->addWidget(m_startOnBoot);
    column->addSpacing(kSpaceAboveButtons);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    m_cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::link, left);
    m_cancel->setObjectName(QStringLiteral("anonymisationServices.editor.cancel"));
    connect(m_cancel, &QVButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_cancel);
    m_save = new QVButton(i18n::tr.common.save(), QVButtonType::primary, left);
    m_save->setObjectName(QStringLiteral("anonymisationServices.editor.save"));
    m_save->setButtonWidth(kSaveWidth);
    m_save->setButtonHeight(kSaveHeight);
    QVTextStyle style;
    style.size = kSaveTextSize;
    m_save->setTextStyle(style);
    connect(m_save, &QVButton::clicked, this, &AnonymiseServiceAdvanced::save);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    return left;
}

void AnonymiseServiceAdvanced::render()
{
    const auto &services = i18n::tr.invisible_services;
    // The header keeps the names it was opened with: the holder's are emptied as it closes.
    if (!holder().tenantName().isEmpty())
        m_organization->setText(services.organization_name(holder().tenantName()));
    if (!holder().serviceName().isEmpty())
        m_name->setText(services.name_name(holder().serviceName()));
    const std::string &source = holder().dataSource();
    m_dataSource->setLabel(source.empty() ? i18n::tr.anonymisation_platform.select_data_source()
                                          : QString::fromStdString(source));
    m_refreshPeriod->setCurrentIndex(static_cast<int>(
        AnonPlatformAdvanced::refreshPeriods().indexOf(QString::fromStdString(holder().refreshPeriod()))));
    m_startOnBoot->setInitialValue(holder().startOnBoot());
    m_startOnBoot->setChecked(holder().startOnBoot());
}

void AnonymiseServiceAdvanced::selectDataSource()
{
    const std::vector<std::string> pool = holder().dataSourcePool();
    QStringList entries;
    for (const std::string &source : pool)
        entries << QString::fromStdString(source);
    // The local capture stays chosen when the dialog is dismissed.
    if (holder().dataSource().empty())
        holder().setDataSourceConstarint(kLocalTrafficCapture, m_serviceKey);
    const int marked = static_cast<int>(entries.indexOf(QString::fromStdString(holder().dataSource())));
    const std::string key = m_serviceKey;
    showSelectDialog(
        this,
        [pool, key](int index) {
            holder().setDataSourceConstarint(pool.at(static_cast<std::size_t>(index)), key);
        },
        entries, i18n::tr.invisible_access.select_data_source(), marked);
}

void AnonymiseServiceAdvanced::save()
{
    // The holder takes the fields into the row before anything is awaited and reports failures
    // itself; the editor closes at once.
    startDetached(saveRow(m_serviceKey, m_screen), "Saving a service route");
    accept();
}
