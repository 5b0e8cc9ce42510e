#include "quelvane_app/screens/brimwall/brimwall_left.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"
#include "quelvane_app/screens/brimwall/data_source_dialog.h"
#include "quelvane_app/screens/main_page/panel_text.h"
#include "quelvane_app/screens/main_page/plan_groups.h"
#include "quelvane_app/screens/main_page/route_panel_parts.h"
#include "quelvane_app/screens/main_page/switch_refusals.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_shared/data_sources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kSideMargin = 40;
constexpr int kTopMargin = 32;
constexpr int kRowGap = 18;
constexpr int kTitleSize = 26;
constexpr int kStatusSize = 16;
constexpr int kIndicatorSize = 25;
constexpr int kBodySize = 13;
constexpr int kSmallSize = 12;
constexpr int kConnectHeight = 44;

BrimwallProvider &holder()
{
    return BrimwallProvider::instance();
}

UserRouteStatus status()
{
    return holder().getRouteStatus();
}

bool isRunning()
{
    return status() != UserRouteStatus::ROUTE_INACTIVE;
}

const QuelvaneEntity *account()
{
    return AuthProvider::instance().currentAccount();
}

QLabel *label(QWidget *parent, qreal size, QFont::Weight weight, Qt::TextFormat format = Qt::PlainText)
{
    QLabel *text = panelText(parent, size, weight);
    text->setTextFormat(format);
    return text;
}

QVButton *linkButton(QWidget *parent, const QString &objectName)
{
    auto *link = new QVButton(QString(), QVButtonType::link, parent);
    link->setObjectName(objectName);
    link->setTextAlignment(Qt::AlignLeft);
    return link;
}

// While the gateway is switched the button says what is under way, and takes no press.
QString connectLabel()
{
    if (holder().isSwitching() && !isReconnecting(status()))
        return routeStatusText(isRunning() ? UserRouteStatus::PENDING_STOP : UserRouteStatus::PENDING_START);
    return connectButtonLabel(status(), false);
}

bool connectDisabled()
{
    return status() == UserRouteStatus::PENDING_STOP || holder().isSwitching();
}

HoloTarget holoTarget()
{
    return HoloTarget{status(), holder().getNodeConstraint(NodeRole::holo),
                      holder().getConnectedNodeIP(NodeRole::holo)};
}

// "Selected data source: local traffic capture, eth0 (Ethernet)", the choices in bold.
QString dataSourceLine()
{
    QString line = i18n::tr.anonymisation_platform.selected_data_source().toHtmlEscaped();
    if (holder().routerTraffic()) {
        line += QStringLiteral(" <b>") +
                i18n::tr.anonymisation_platform.local_traffic_capture().toHtmlEscaped() +
                QStringLiteral(", </b>");
    }
    const std::string &selected = holder().selectedDataSource();
    if (!selected.empty())
        line += QStringLiteral(" <b>") +
                QString::fromStdString(dataSourceStringToDisplay(selected)).toHtmlEscaped() +
                QStringLiteral("</b>");
    return line;
}
} // namespace

BrimwallLeft::BrimwallLeft(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("brimwall.panel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("brimwall.scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(buildColumn());
    stack->addWidget(m_scroll);

    for (Provider *source :
         std::initializer_list<Provider *>{&holder(), &GlobalProvider::instance(), &AuthProvider::instance(),
                                           &InvisibleAccessProvider::instance()})
        connect(source, &Provider::changed, this, &BrimwallLeft::render);
    render();
}

QWidget *BrimwallLeft::buildColumn()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("brimwall.column"));
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kSideMargin);
    column->setSpacing(kRowGap);

    m_title = label(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(QStringLiteral("brimwall.title"));
    column->addWidget(m_title);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(10);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kIndicatorSize, content);
    m_indicator->setObjectName(QStringLiteral("brimwall.statusIndicator"));
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    m_statusText = label(content, kStatusSize, QFont::Bold);
    m_statusText->setObjectName(QStringLiteral("brimwall.status"));
    statusRow->addWidget(m_statusText, 1, Qt::AlignVCenter);
    column->addLayout(statusRow);

    m_retryNote = label(content, kBodySize, QFont::DemiBold);
    m_retryNote->setObjectName(QStringLiteral("brimwall.retryNote"));
    m_retryNote->hide();
    column->addWidget(m_retryNote);

    m_dataSourceText = label(content, kSmallSize, QFont::Medium, Qt::RichText);
    m_dataSourceText->setObjectName(QStringLiteral("brimwall.dataSource"));
    column->addWidget(m_dataSourceText);
    m_changeDataSource = linkButton(content, QStringLiteral("brimwall.changeDataSource"));
    connect(m_changeDataSource, &QVButton::clicked, this, [this] { openDataSourceDialog(); });
    column->addWidget(m_changeDataSource, 0, Qt::AlignLeft);

    m_addressText = label(content, kBodySize, QFont::Medium, Qt::RichText);
    m_addressText->setObjectName(QStringLiteral("brimwall.address"));
    column->addWidget(m_addressText);
    m_selectCountry = linkButton(content, QStringLiteral("brimwall.selectTargetCountry"));
    connect(m_selectCountry, &QVButton::clicked, this, &BrimwallLeft::selectTargetCountry);
    column->addWidget(m_selectCountry, 0, Qt::AlignLeft);

    m_connectSlot = new QVBoxLayout;
    m_connectSlot->setContentsMargins(0, 0, 0, 0);
    m_connectButton = new QVButton(QString(), QVButtonType::primary, content);
    m_connectButton->setObjectName(QStringLiteral("brimwall.connectButton"));
    m_connectButton->setButtonHeight(kConnectHeight);
    m_connectButton->setButtonWidth(QVButton::fullWidth);
    connect(m_connectButton, &QVButton::clicked, this, &BrimwallLeft::press);
    m_connectSlot->addWidget(m_connectButton);
    column->addLayout(m_connectSlot);

    auto *switches = new QVBoxLayout;
    switches->setSpacing(6);
    m_autoRetry = new QVCheckbox(false, QString(), content);
    m_autoRetry->setObjectName(QStringLiteral("brimwall.autoRetry"));
    m_autoRetryLabel = new ClickableText(QString(), content);
    connect(m_autoRetry, &QVCheckbox::changed, this, [this](bool checked) {
        toggleSwitch(this, m_autoRetry, checked, autoRetryRefusal(),
                     [](bool value) { holder().setAutoRetry(value); });
    });
    switches->addWidget(switchRow(m_autoRetry, m_autoRetryLabel));
    m_killSwitch = new QVCheckbox(false, QString(), content);
    m_killSwitch->setObjectName(QStringLiteral("brimwall.killSwitch"));
    m_killSwitchLabel = new ClickableText(QString(), content);
    connect(m_killSwitch, &QVCheckbox::changed, this, [this](bool checked) {
        toggleSwitch(this, m_killSwitch, checked, killSwitchRefusal(),
                     [](bool value) { holder().setKillSwitch(value); });
    });
    switches->addWidget(switchRow(m_killSwitch, m_killSwitchLabel));
    m_startOnBoot = new QVCheckbox(false, QString(), content);
    m_startOnBoot->setObjectName(QStringLiteral("brimwall.startOnBoot"));
    m_startOnBootLabel = new ClickableText(QString(), content);
    connect(m_startOnBoot, &QVCheckbox::changed, this, [this](bool checked) {
        toggleSwitch(this, m_startOnBoot, checked, startOnBootRefusal(), [this](bool value) {
            startWithFailureAlert(this, holder().setStartOnBoot(value), "Saving Brimwall's start on boot");
        });
    });
    switches->addWidget(switchRow(m_startOnBoot, m_startOnBootLabel));
    column->addLayout(switches);

    m_editorSlot = new QVBoxLayout;
    m_editorSlot->setContentsMargins(0, 0, 0, 0);
    m_customizeNodes = linkButton(content, QStringLiteral("brimwall.customizeNodes"));
    connect(m_customizeNodes, &QVButton::clicked, this, [this] {
        if (!isMonraOrHigher(account())) {
            showAlert(this, i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan());
            return;
        }
        InvisibleAccessProvider::instance().toggleCustomNodes();
    });
    m_editorSlot->addWidget(m_customizeNodes, 0, Qt::AlignLeft);
    column->addLayout(m_editorSlot);
    column->addStretch(1);
    return content;
}

std::optional<QString> BrimwallLeft::autoRetryRefusal()
{
    return ::autoRetryRefusal(isRunning(), account());
}

std::optional<QString> BrimwallLeft::killSwitchRefusal()
{
    return ::killSwitchRefusal(isRunning(), holder().autoRetry(), account(), true);
}

std::optional<QString> BrimwallLeft::startOnBootRefusal()
{
    return ::startOnBootRefusal(isRunning(), account());
}

DataSourceDialog *BrimwallLeft::openDataSourceDialog()
{
    auto *dialog = new DataSourceDialog(this);
    dialog->open();
    return dialog;
}

void BrimwallLeft::selectTargetCountry()
{
    showTargetCountryDialog(this, targetCountry(holoTarget()), [this](const QuelvaneNodeConstraint &choice) {
        startWithFailureAlert(this, holder().setNodeConstraint(NodeRole::holo, choice),
                              "Saving the Brimwall target country");
    });
}

void BrimwallLeft::press()
{
    startDetached(holder().connectOrDisconnect(this), "Switching Brimwall");
}

void BrimwallLeft::setErrorText(const std::optional<QString> &text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    render();
}

void BrimwallLeft::render()
{
    delete m_errorView;
    m_errorView = nullptr;
    if (m_errorText) {
        // Only the message: the panel's controls would act on data that could not be read.
        m_errorView = new QWidget(this);
        m_errorView->setObjectName(QStringLiteral("brimwall.error"));
        auto *centred = new QVBoxLayout(m_errorView);
        centred->addStretch(1);
        centred->addWidget(renderErrorMessage(*m_errorText));
        centred->addStretch(1);
        layout()->addWidget(m_errorView);
        m_scroll->hide();
        return;
    }
    m_scroll->show();

    // The Pexa plan has neither auto retry nor the kill switch, whatever was stored before.
    const QuelvaneEntity *signedIn = account();
    if (signedIn && signedIn->planType == QuelvanePlanType::Pexa)
        holder().applyPlanLimits();

    const UserRouteStatus current = status();
    m_title->setText(i18n::tr.no_translate.brimwall());
    m_indicator->setState(indicatorStateFor(current));
    m_statusText->setText(i18n::tr.status.status_status(routeStatusText(current)));
    renderRetryNote(m_retryNote, current, holder().killSwitch());
    m_dataSourceText->setText(dataSourceLine());
    m_changeDataSource->setLabel(i18n::tr.invisible_access.change_data_source());
    m_changeDataSource->setEnabled(!isRunning() && !holder().isSwitching());
    m_addressText->setText(targetAddressText(holoTarget()));
    m_selectCountry->setLabel(i18n::tr.invisible_access.select_target_country());
    m_selectCountry->setEnabled(!isRunning() && !holder().isSwitching());
    renderConnectButton();
    renderSwitches();
    renderEditor();
}

void BrimwallLeft::renderConnectButton()
{
    const UserRouteStatus current = status();
    if (isReconnecting(current)) {
        if (!m_countdown) {
            m_countdown = makeRetryCountdown(m_connectButton->parentWidget(),
                                             QStringLiteral("brimwall.countdownButton"), &connectLabel,
                                             &status, &connectDisabled);
            connect(m_countdown, &QVCountdownButton::clicked, this, &BrimwallLeft::press);
            m_connectSlot->addWidget(m_countdown);
        }
        m_connectButton->hide();
        m_countdown->rebuild();
        return;
    }
    dropRetryCountdown(m_countdown);
    m_connectButton->show();
    m_connectButton->setLabel(connectLabel());
    m_connectButton->setType(isRunning() ? QVButtonType::secondary : QVButtonType::primary);
    m_connectButton->setEnabled(!connectDisabled());
}

void BrimwallLeft::renderSwitches()
{
    const auto &texts = i18n::tr.invisible_access;
    renderSwitch(m_autoRetry, m_autoRetryLabel, texts.auto_retry_on_connection_lost_preserve_connectivity(),
                 holder().autoRetry());
    renderSwitch(m_killSwitch, m_killSwitchLabel, texts.kill_switch_mode_preserve_anonymity(),
                 holder().killSwitch());
    renderSwitch(m_startOnBoot, m_startOnBootLabel, i18n::tr.common.start_on_apps_boot(),
                 holder().definition().startOnBoot);
}

void BrimwallLeft::renderEditor()
{
    m_customizeNodes->setLabel(i18n::tr.invisible_access.advanced.customize_nodes());
    if (InvisibleAccessProvider::instance().showCustomNodes()) {
        if (!m_editor) {
            m_editor = new BrimwallAdvancedCustomization(m_customizeNodes->parentWidget());
            m_editorSlot->addWidget(m_editor);
        }
        m_customizeNodes->hide();
        m_editor->render();
        return;
    }
    if (m_editor) {
        // The editor's own link may be what closed it: let it return first.
        m_editor->hide();
        m_editor->deleteLater();
        m_editor = nullptr;
    }
    m_customizeNodes->show();
}

void BrimwallLeft::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}
