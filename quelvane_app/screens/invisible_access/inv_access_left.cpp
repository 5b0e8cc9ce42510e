#include "quelvane_app/screens/invisible_access/inv_access_left.h"

#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/screens/main_page/plan_groups.h"
#include "quelvane_app/screens/main_page/route_panel_parts.h"
#include "quelvane_app/screens/main_page/switch_refusals.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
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
constexpr int kConnectHeight = 44;
constexpr int kMapButtonHeight = 25;
constexpr int kMapButtonInset = 20;
constexpr int kMapButtonGap = 8; // between the column and the map button's strip
constexpr int kMapButtonTextSize = 12;

InvisibleAccessProvider &holder()
{
    return InvisibleAccessProvider::instance();
}

bool isRunning()
{
    return holder().status() != UserRouteStatus::ROUTE_INACTIVE;
}

QLabel *label(QWidget *parent, qreal size, QFont::Weight weight)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}

bool connectDisabled()
{
    return holder().status() == UserRouteStatus::PENDING_STOP || holder().isWaitingToConnect();
}

} // namespace

InvAccessLeft::InvAccessLeft(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invisibleAccess.panel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("invisibleAccess.scroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The column scrolls to the control that takes the focus; the frame itself is no Tab stop.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(buildColumn());
    stack->addWidget(m_scroll);

    // The map button keeps a strip of its own under the column, so it never lies over the
    // column's text, however far the column is scrolled.
    m_mapRow = new QWidget(this);
    m_mapRow->setObjectName(QStringLiteral("invisibleAccess.mapRow"));
    auto *mapRowLayout = new QHBoxLayout(m_mapRow);
    mapRowLayout->setContentsMargins(0, kMapButtonGap, kMapButtonInset, kMapButtonInset);
    mapRowLayout->addStretch(1);
    m_mapButton = new QVButton(QString(), QVButtonType::secondary, m_mapRow);
    m_mapButton->setObjectName(QStringLiteral("invisibleAccess.mapButton"));
    m_mapButton->setButtonHeight(kMapButtonHeight);
    m_mapButton->setBackgroundColor(QVPalette::lightGrey);
    m_mapButton->setBorder(QVPalette::lightGrey, 0);
    QVTextStyle small;
    small.size = kMapButtonTextSize;
    m_mapButton->setTextStyle(small);
    connect(m_mapButton, &QVButton::clicked, this, [this] { holder().toggleMap(this); });
    mapRowLayout->addWidget(m_mapButton);
    stack->addWidget(m_mapRow);

    connect(&holder(), &Provider::changed, this, &InvAccessLeft::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &InvAccessLeft::render);
    connect(&AuthProvider::instance(), &Provider::changed, this, &InvAccessLeft::render);
    render();
}

QWidget *InvAccessLeft::buildColumn()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("invisibleAccess.column"));
    content->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kRowGap);
    m_column->setSpacing(kRowGap);

    m_title = label(content, kTitleSize, QFont::Bold);
    m_title->setObjectName(QStringLiteral("invisibleAccess.title"));
    m_title->setTextFormat(Qt::PlainText);
    m_column->addWidget(m_title);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(10);
    m_indicator = new QVStatusIndicator(QVStatusIndicatorState::inactive, kIndicatorSize, content);
    m_indicator->setObjectName(QStringLiteral("invisibleAccess.statusIndicator"));
    statusRow->addWidget(m_indicator, 0, Qt::AlignVCenter);
    m_statusText = label(content, kStatusSize, QFont::Bold);
    m_statusText->setObjectName(QStringLiteral("invisibleAccess.status"));
    m_statusText->setTextFormat(Qt::PlainText);
    statusRow->addWidget(m_statusText, 1, Qt::AlignVCenter);
    m_column->addLayout(statusRow);

    m_retryNote = label(content, kBodySize, QFont::DemiBold);
    m_retryNote->setObjectName(QStringLiteral("invisibleAccess.retryNote"));
    m_retryNote->setTextFormat(Qt::PlainText);
    m_retryNote->hide();
    m_column->addWidget(m_retryNote);

    m_addressText = label(content, kBodySize, QFont::Medium);
    m_addressText->setObjectName(QStringLiteral("invisibleAccess.address"));
    m_addressText->setTextFormat(Qt::RichText);
    m_column->addWidget(m_addressText);

    m_selectCountry = new QVButton(QString(), QVButtonType::link, content);
    m_selectCountry->setObjectName(QStringLiteral("invisibleAccess.selectTargetCountry"));
    m_selectCountry->setTextAlignment(Qt::AlignLeft);
    connect(m_selectCountry, &QVButton::clicked, this, &InvAccessLeft::selectTargetCountry);
    m_column->addWidget(m_selectCountry, 0, Qt::AlignLeft);

    m_connectSlot = new QVBoxLayout;
    m_connectSlot->setContentsMargins(0, 0, 0, 0);
    m_connectButton = new QVButton(QString(), QVButtonType::primary, content);
    m_connectButton->setObjectName(QStringLiteral("invisibleAccess.connectButton"));
    m_connectButton->setButtonHeight(kConnectHeight);
    m_connectButton->setButtonWidth(QVButton::fullWidth);
    connect(m_connectButton, &QVButton::clicked, this,
            [this] { startDetached(holder().connectOrDisconnect(this), "Connecting or disconnecting"); });
    m_connectSlot->addWidget(m_connectButton);
    m_column->addLayout(m_connectSlot);

    auto *switches = new QVBoxLayout;
    switches->setSpacing(6);
    m_autoRetry = new QVCheckbox(false, QString(), content);
    m_autoRetry->setObjectName(QStringLiteral("invisibleAccess.autoRetry"));
    m_autoRetryLabel = new ClickableText(QString(), content);
    connect(m_autoRetry, &QVCheckbox::changed, this, [this](bool checked) {
        ::toggleSwitch(this, m_autoRetry, checked, autoRetryRefusal(), [](bool value) {
            startDetached(holder().setAutoRetry(value), "Changing auto retry");
        });
    });
    switches->addWidget(::switchRow(m_autoRetry, m_autoRetryLabel));

    m_killSwitch = new QVCheckbox(false, QString(), content);
    m_killSwitch->setObjectName(QStringLiteral("invisibleAccess.killSwitch"));
    m_killSwitchLabel = new ClickableText(QString(), content);
    connect(m_killSwitch, &QVCheckbox::changed, this, [this](bool checked) {
        ::toggleSwitch(this, m_killSwitch, checked, killSwitchRefusal(), [](bool value) {
            startDetached(holder().setKillSwitch(value), "Changing the kill switch");
        });
    });
    switches->addWidget(::switchRow(m_killSwitch, m_killSwitchLabel));

    m_startOnBoot = new QVCheckbox(false, QString(), content);
    m_startOnBoot->setObjectName(QStringLiteral("invisibleAccess.startOnBoot"));
    m_startOnBootLabel = new ClickableText(QString(), content);
    connect(m_startOnBoot, &QVCheckbox::changed, this, [this](bool checked) {
        ::toggleSwitch(this, m_startOnBoot, checked, startOnBootRefusal(),
                       [](bool value) { holder().setStartOnBoot(value); });
    });
    switches->addWidget(::switchRow(m_startOnBoot, m_startOnBootLabel));
    m_column->addLayout(switches);

    m_editorSlot = new QVBoxLayout;
    m_editorSlot->setContentsMargins(0, 0, 0, 0);
    m_customizeNodes = new QVButton(QString(), QVButtonType::link, content);
    m_customizeNodes->setObjectName(QStringLiteral("invisibleAccess.customizeNodes"));
    m_customizeNodes->setTextAlignment(Qt::AlignLeft);
    connect(m_customizeNodes, &QVButton::clicked, this, [] { holder().toggleCustomNodes(); });
    m_editorSlot->addWidget(m_customizeNodes, 0, Qt::AlignLeft);
    m_column->addLayout(m_editorSlot);
    m_column->addStretch(1);
    return content;
}

std::optional<QString> InvAccessLeft::autoRetryRefusal()
{
    return ::autoRetryRefusal(isRunning(), AuthProvider::instance().currentAccount());
}

std::optional<QString> InvAccessLeft::killSwitchRefusal()
{
    return ::killSwitchRefusal(isRunning(), holder().autoRetry(), AuthProvider::instance().currentAccount(),
                               true);
}

std::optional<QString> InvAccessLeft::startOnBootRefusal()
{
    return ::startOnBootRefusal(isRunning(), AuthProvider::instance().currentAccount());
}

HoloTarget InvAccessLeft::holoTarget()
{
    return HoloTarget{holder().status(), holder().routeConstraint().hop(NodeRole::holo),
                      holder().getConnectedNodeIP(NodeRole::holo)};
}

QString InvAccessLeft::targetCountry()
{
    return ::targetCountry(holoTarget());
}

void InvAccessLeft::selectTargetCountry()
{
    showTargetCountryDialog(this, targetCountry(), [](const QuelvaneNodeConstraint &choice) {
        holder().setNodeConstraint(NodeRole::holo, choice);
    });
}

void InvAccessLeft::setErrorText(const std::optional<QString> &text)
{
    if (text == m_errorText) {
        return;
    }
    m_errorText = text;
    render();
}

void InvAccessLeft::render()
{
    delete m_errorView;
    m_errorView = nullptr;
    if (m_errorText) {
        // Only the message: the panel's controls would act on data that could not be read.
        m_errorView = new QWidget(this);
        m_errorView->setObjectName(QStringLiteral("invisibleAccess.error"));
        auto *centred = new QVBoxLayout(m_errorView);
        centred->addStretch(1);
        centred->addWidget(renderErrorMessage(*m_errorText));
        centred->addStretch(1);
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_errorView, 1);
        m_scroll->hide();
        m_mapRow->hide();
        return;
    }
    m_scroll->show();

    // Below Monra the switches read as off, whatever the service last said.
    if (!isMonraOrHigher(AuthProvider::instance().currentAccount())) {
        holder().applyPlanLimits();
    }

    const UserRouteStatus status = holder().status();
    m_title->setText(i18n::tr.ornet.app.invisible_access());
    m_indicator->setState(indicatorStateFor(status));
    m_statusText->setText(i18n::tr.status.status_status(routeStatusText(status)));
    ::renderRetryNote(m_retryNote, status, holder().killSwitch());
    m_addressText->setText(targetAddressText(holoTarget()));
    m_selectCountry->setLabel(i18n::tr.invisible_access.select_target_country());
    m_selectCountry->setEnabled(!isRunning());

    renderConnectButton();
    renderSwitches();
    renderEditor();
    renderMapButton();
}

void InvAccessLeft::renderConnectButton()
{
    const UserRouteStatus status = holder().status();
    const bool waiting = holder().isWaitingToConnect();
    if (isReconnecting(status)) {
        if (!m_countdown) {
            m_countdown = makeRetryCountdown(
                m_connectButton->parentWidget(), QStringLiteral("invisibleAccess.countdownButton"),
                [] { return connectButtonLabel(holder().status(), holder().isWaitingToConnect()); },
                [] { return holder().status(); }, &connectDisabled);
            connect(m_countdown, &QVCountdownButton::clicked, this,
                    [this] { startDetached(holder().connectOrDisconnect(this), "Stopping the routes"); });
            m_connectSlot->addWidget(m_countdown);
        }
        m_connectButton->hide();
        m_countdown->setToolTip(i18n::tr.ornet.route.click_to_stop_retrying_and_disconnect());
        m_countdown->setAccessibleDescription(m_countdown->toolTip());
        m_countdown->rebuild();
        return;
    }
    dropRetryCountdown(m_countdown);
    m_connectButton->show();
    m_connectButton->setLabel(connectButtonLabel(status, waiting));
    m_connectButton->setType(isRunning() || waiting ? QVButtonType::secondary : QVButtonType::primary);
    m_connectButton->setEnabled(!connectDisabled());
}

void InvAccessLeft::renderSwitches()
{
    const auto &texts = i18n::tr.invisible_access;
    renderSwitch(m_autoRetry, m_autoRetryLabel, texts.auto_retry_on_connection_lost_preserve_connectivity(),
                 holder().autoRetry());
    renderSwitch(m_killSwitch, m_killSwitchLabel, texts.kill_switch_mode_preserve_anonymity(),
                 holder().killSwitch());
    renderSwitch(m_startOnBoot, m_startOnBootLabel, i18n::tr.common.start_on_apps_boot(),
                 holder().routeConstraint().startOnBoot);
}

void InvAccessLeft::renderEditor()
{
    m_customizeNodes->setLabel(i18n::tr.invisible_access.advanced.customize_nodes());
    if (holder().showCustomNodes()) {
        if (!m_editor) {
            m_editor = new InvAccessAdvancedCustomization(m_customizeNodes->parentWidget());
            m_editorSlot->addWidget(m_editor);
        }
        m_customizeNodes->hide();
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

void InvAccessLeft::renderMapButton()
{
    const bool showingMap = InvisibleAccessProvider::screenBigEnoughForMap(this);
    m_mapButton->setLabel(showingMap ? i18n::tr.common.hide_map() : i18n::tr.common.show_map());
    m_mapButton->setIconName(showingMap ? QString() : QString::fromLatin1(QVIcons::map));
    m_mapRow->setVisible(holder().canToggleMap());
}

void InvAccessLeft::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        render();
    }
    QWidget::changeEvent(event);
}
