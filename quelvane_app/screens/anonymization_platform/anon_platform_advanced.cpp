#include "quelvane_app/screens/anonymization_platform/anon_platform_advanced.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_advanced.h"
#include "quelvane_app/screens/anonymization_platform/platform_dialogs.h"
#include "quelvane_app/utils/refresh_period_text.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/data_sources.h"
#include "quelvane_shared/exceptions.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kBoxWidth = 560;
constexpr int kLeftWidth = 220;
constexpr int kSelectHeight = 44;
constexpr int kSaveWidth = 110;
constexpr int kSaveHeight = 30;
constexpr int kSaveTextSize = 14;
constexpr int kHeadingSize = 15;
constexpr int kSmallSize = 12;
constexpr int kGap = 12;

AnonymizationPlatformProvider &holder()
{
    return AnonymizationPlatformProvider::instance();
}

QLabel *text(const QString &value, qreal size, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}

// Only what differs is written back, so that typing keeps its cursor.
void showText(QVInput *input, const QString &value)
{
    if (input->text() != value)
        input->setText(value);
}
} // namespace

const QStringList &AnonPlatformAdvanced::refreshPeriods()
{
    static const QStringList periods = {"Off", "5m", "10m", "20m", "30m", "1h", "3h", "1d"};
    return periods;
}

AnonPlatformAdvanced::AnonPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *screen)
    : QVModal(i18n::tr.anonymisation_platform.manage_route(), screen), m_routeKey(routeKey), m_screen(screen)
{
    setObjectName(QStringLiteral("anonymisationPlatform.editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(QSize(kBoxWidth, QWIDGETSIZE_MAX));

    if (m_routeKey) {
        const auto it = holder().routes().find(*m_routeKey);
        if (it != holder().routes().end()) {
            holder().setEditRouteConstraint(
                it->second.quelvaneRouteConstraint.value_or(QuelvaneRouteConstraint()));
            holder().setRefreshPeriod(it->second.refreshPeriod);
        }
    } else {
        holder().setEditRouteConstraint(QuelvaneRouteConstraint());
        // A new route never inherits the flag of a route edited before.
        holder().setStartOnBoot(false);
    }

    auto *content = new QWidget;
    content->setMinimumWidth(kBoxWidth - 2 * 16);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    m_name = new QVInput(QVInputType::multiRoute, i18n::tr.anonymisation_platform.enter_rule_name(), content);
    m_name->setObjectName(QStringLiteral("anonymisationPlatform.editor.name"));
    m_name->setInputHeight(60);
    connect(m_name, &QVInput::textChanged, this,
            [](const QString &value) { holder().setRouteNameField(value); });
    column->addWidget(m_name);
    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #D9D9D9;"));
    column->addWidget(divider);

    auto *row = new QHBoxLayout;
    row->setSpacing(20);
    row->addWidget(buildLeftColumn(content), 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(kGap);
    right->addWidget(text(i18n::tr.anonymisation_platform.define_your_quelvane_route(), kHeadingSize,
                          QFont::DemiBold, content));
    m_hops = new AnonymisationPlatformAdvanced(m_routeKey, content);
    right->addWidget(m_hops);
    right->addStretch(1);
    row->addLayout(right, 1);
    column->addLayout(row);
    setContent(content);

    connect(&holder(), &Provider::changed, this, &AnonPlatformAdvanced::render);
    // However the editor closes, the next one starts from automatic hops.
    connect(this, &QDialog::finished, this,
            [] { holder().setEditRouteConstraint(QuelvaneRouteConstraint()); });

    if (m_routeKey) {
        m_filled = false;
        startDetached(fillFromRoute(this, *m_routeKey), "Loading the platform route into the editor");
    }
    render();
}

QWidget *AnonPlatformAdvanced::buildLeftColumn(QWidget *parent)
{
    const auto &texts = i18n::tr.anonymisation_platform;
    auto *left = new QWidget(parent);
    left->setFixedWidth(kLeftWidth);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);

    m_dataSource = new QVButton(QString(), QVButtonType::select, left);
    m_dataSource->setObjectName(QStringLiteral("anonymisationPlatform.editor.dataSource"));
    m_dataSource->setButtonWidth(QVButton::fullWidth);
    m_dataSource->setButtonHeight(kSelectHeight);
    connect(m_dataSource, &QVButton::clicked, this, &AnonPlatformAdvanced::selectDataSource);
    column->addWidget(m_dataSource);

    m_sourceFilter = new QVInput(QVInputType::multiRoute, texts.enter_source_filter(), left);
    m_sourceFilter->setObjectName(QStringLiteral("anonymisationPlatform.editor.sourceFilter"));
    connect(m_sourceFilter, &QVInput::textChanged, this,
            [](const QString &value) { holder().setDataSourceFilterField(value); });
    column->addWidget(m_sourceFilter);

    m_destinationFilter = new QVInput(QVInputType::multiRoute, texts.enter_destination_filter(), left);
    m_destinationFilter->setObjectName(QStringLiteral("anonymisationPlatform.editor.destinationFilter"));
    auto *info = new QVIconButton(QString::fromLatin1(QVIcons::info), texts.filter_format(), 20);
    info->setObjectName(QStringLiteral("anonymisationPlatform.editor.filterFormat"));
    connect(info, &QVIconButton::clicked, this, [this] { showFilterFormatDialog(this); });
    m_destinationFilter->setSuffixWidget(info);
    connect(m_destinationFilter, &QVInput::textChanged, this,
            [](const QString &value) { holder().setDestinationFilterField(value); });
    column->addWidget(m_destinationFilter);
    // A filter the service refuses is explained right under it.
    m_error = new QVErrorText(QString(), left);
    m_error->setObjectName(QStringLiteral("anonymisationPlatform.editor.error"));
    column->addWidget(m_error);

    auto *periodRow = new QWidget(left);
    periodRow->setToolTip(texts.select_refreshn_period());
    auto *periodLayout = new QHBoxLayout(periodRow);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    m_refreshPeriod = new QComboBox(periodRow);
    m_refreshPeriod->setObjectName(QStringLiteral("anonymisationPlatform.editor.refreshPeriod"));
    m_refreshPeriod->addItems(refreshPeriodTexts(refreshPeriods()));
    m_refreshPeriod->setFont(qvFont(kSmallSize, QFont::Medium));
    m_refreshPeriod->setMaxVisibleItems(6);
    connect(m_refreshPeriod, &QComboBox::activated, this,
            [this](int index) { holder().setRefreshPeriod(refreshPeriods().value(index).toStdString()); });
    periodLayout->addWidget(m_refreshPeriod);
    QLabel *periodText = text(texts.select_refreshn_period(), kSmallSize, QFont::Medium, periodRow);
    periodText->setMaximumHeight(2 * periodText->fontMetrics().height() + 2);
    periodLayout->addWidget(periodText, 1);
    column->addWidget(periodRow);

    m_startOnBoot = new QVCheckbox(holder().startOnBoot(), i18n::tr.common.start_on_apps_boot(), left);
    m_startOnBoot->setObjectName(QStringLiteral("anonymisationPlatform.editor.startOnBoot"));
    connect(m_startOnBoot, &QVCheckbox::changed, this,
            [](bool checked) { holder().setStartOnBoot(checked); });
    column->addWidget(m_startOnBoot);
    column->addStretch(1);

    // At the bottom of the box, in view however long the form.
    m_cancel = new QVButton(i18n::tr.common.cancel(), QVButtonType::link, left);
    m_cancel->setObjectName(QStringLiteral("anonymisationPlatform.editor.cancel"));
    connect(m_cancel, &QVButton::clicked, this, [this] {
        clearFilters();
        reject();
    });
    addActionWidget(m_cancel);
    m_save = new QVButton(m_routeKey ? i18n::tr.common.save() : texts.create(), QVButtonType::primary, left);
    m_save->setObjectName(QStringLiteral("anonymisationPlatform.editor.save"));
    m_save->setButtonWidth(kSaveWidth);
    m_save->setButtonHeight(kSaveHeight);
    QVTextStyle style;
    style.size = kSaveTextSize;
    m_save->setTextStyle(style);
    connect(m_save, &QVButton::clicked, this, &AnonPlatformAdvanced::save);
    addActionWidget(m_save);
    return left;
}

void AnonPlatformAdvanced::render()
{
    showText(m_name, holder().routeNameField());
    showText(m_sourceFilter, holder().dataSourceFilterField());
    showText(m_destinationFilter, holder().destinationFilterField());
    const std::string &source = holder().dataSource();
    m_dataSource->setLabel(source.empty() ? i18n::tr.anonymisation_platform.select_data_source()
                                          : QString::fromStdString(source));
    m_refreshPeriod->setCurrentIndex(
        static_cast<int>(refreshPeriods().indexOf(QString::fromStdString(holder().refreshPeriod()))));
    m_startOnBoot->setInitialValue(holder().startOnBoot());
    m_startOnBoot->setChecked(holder().startOnBoot());
    m_save->setEnabled(m_filled);
    m_save->setLoading(m_saving);
}

void AnonPlatformAdvanced::selectDataSource()
{
    const std::vector<std::string> pool = holder().dataSourcePool();
    QStringList entries;
    for (const std::string &source : pool)
        entries << QString::fromStdString(source);
    // The local capture stays chosen when the dialog is dismissed.
    if (holder().dataSource().empty())
        holder().setDataSourceConstarint(kLocalTrafficCapture);
    const int marked = static_cast<int>(entries.indexOf(QString::fromStdString(holder().dataSource())));
    showSelectDialog(
        this,
        [pool](int index) { holder().setDataSourceConstarint(pool.at(static_cast<std::size_t>(index))); },
        entries, i18n::tr.invisible_access.select_data_source(), marked);
}

void AnonPlatformAdvanced::clearFilters()
{
    holder().setDestinationFilterField(QString());
    holder().setDataSourceFilterField(QString());
}

void AnonPlatformAdvanced::save()
{
    if (m_saving || !m_filled)
        return;
    m_error->setText(QString());
    m_saving = true;
    render();
    startDetached(saveAndClose(this), "Saving a platform route");
}

QCoro::Task<void> AnonPlatformAdvanced::saveAndClose(AnonPlatformAdvanced *editor)
{
    const QPointer<AnonPlatformAdvanced> self(editor);
    const std::optional<std::int64_t> key = self->m_routeKey;
    QWidget *screen = self->m_screen;
    bool saved = false;
    std::optional<QString> refused;
    try {
        auto saving = key ? holder().editandSaveRoute(*key, screen) : holder().createNewRoute(screen);
        saved = co_await std::move(saving);
    } catch (const QuelvaneSDKException &e) {
        // The service's own words follow, unless they only repeat the explanation.
        refused = i18n::tr.anonymisation_platform.failed_to_parse_fields_for_destination_filter_destinati();
        const QString why = QString::fromStdString(e.message);
        if (!why.isEmpty() && !refused->contains(why))
            *refused += QLatin1Char('\n') + why;
    } catch (const std::exception &e) {
        logger().error(std::string("Saving a platform route failed: ") + e.what());
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    if (!self)
        co_return;
    self->m_saving = false;
    if (refused)
        self->m_error->setText(*refused);
    self->render();
    if (saved && !refused) {
        self->clearFilters();
        self->accept();
    }
}

QCoro::Task<void> AnonPlatformAdvanced::fillFromRoute(AnonPlatformAdvanced *editor, std::int64_t key)
{
    const QPointer<AnonPlatformAdvanced> self(editor);
    QWidget *screen = self->m_screen;
    auto filling = holder().showRouteDetails(screen, key, true);
    co_await std::move(filling);
    if (!self)
        co_return;
    self->m_filled = true;
    self->render();
}
