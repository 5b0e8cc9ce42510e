/*
 * Fills the settings dialog and keeps its controls in step with a cached copy of the service's
 * configuration. The first show schedules a single load, which reads the service step by step,
 * stores the copy and then unlocks the controls; render() paints them from that copy. Log level
 * and port changes go through the restart question and leave the copy alone, while the timestamp
 * switch updates the copy and saves it at once. The start-up, tray and IPv6 choices are kept
 * outside that configuration and have their own setters.
 */
#include "quelvane_app/screens/settings/settings_page.h"

#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/settings/dns_server_row.h"
#include "quelvane_app/screens/settings/refresh_page.h"
#include "quelvane_app/screens/settings/restart_question.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_app/utils/system_tray.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/run_on_boot_desktop.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kDialogWidth = 316;
constexpr int kSettingsPageTextSize = 14;
constexpr int kVersionSize = 12;
constexpr int kSettingsPageRowGap = 10;
constexpr int kLoadDelayMs = 10;
constexpr int kRestartQuestionDelayMs = 50;

QLabel *rowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(kSettingsPageTextSize, QFont::Medium));
    return label;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #E5E7EB; border: none;"));
    return line;
}

// A label on the left and a control on the right.
QHBoxLayout *controlRow(QLabel *label, QWidget *control)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 1);
    row->addWidget(control, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// The switch starts off; its real value arrives later through showValue().
QVCheckbox *settingsSwitch(const char *name, QWidget *parent)
{
    auto *box = new QVCheckbox(false, {}, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Shows `value` on `box` without counting as a user change.
void showValue(QVCheckbox *box, bool value)
{
    box->setInitialValue(value);
    box->setChecked(value);
}

// "443" gives 443, while "Auto" is no number and gives an empty result, which is also how the
// configuration expresses that no port is fixed.
std::optional<std::int64_t> portOf(const QString &text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok ? std::optional<std::int64_t>(port) : std::nullopt;
}

// The coroutine keeps its own copy of the configuration, so the request does not depend on the
// page staying open.
QCoro::Task<void> saveConfig(SDKConfig config)
{
    co_await RPCClient::instance().setSDKConfig(config);
}
} // namespace

// The first entry stands for "no fixed port": render() shows it when the configuration has none,
// so "Auto" has to stay in front.
const QStringList &SettingsContent::portTexts()
{
    static const QStringList texts{QStringLiteral("Auto"), QStringLiteral("3001"), QStringLiteral("443")};
    return texts;
}

// Adds the rows in the order they appear on screen. It ends with retranslate() and render(), which
// need the controls to exist already; after them the labels have their texts and the controls that
// depend on the service are disabled until load() is done.
SettingsContent::SettingsContent(QWidget *parent)
    : QWidget(parent), m_runOnBoot(settingsSwitch("settings.runOnBoot", this)),
      m_runOnBootLabel(rowLabel(this)), m_debugLog(settingsSwitch("settings.debugLog", this)),
      m_debugLogLabel(rowLabel(this)), m_timestamps(settingsSwitch("settings.logTimestamps", this)),
      m_timestampsLabel(rowLabel(this)), m_refresh(new RefreshMenu(this)), m_portLabel(rowLabel(this)),
      m_port(new QComboBox(this)), m_dns(new DnsServerRow(this)),
      m_ipv6(settingsSwitch("settings.ipv6", this)), m_ipv6Label(rowLabel(this)), m_version(new QLabel(this))
{
    setObjectName(QStringLiteral("settings.content"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSettingsPageRowGap);

    column->addLayout(controlRow(m_runOnBootLabel, m_runOnBoot));
    connect(m_runOnBoot, &QVCheckbox::changed, this, [this](bool on) {
        RunOnBoot::setEnabled(on);
        showValue(m_runOnBoot, RunOnBoot::isEnabled()); // what the desktop now holds
    });
    column->addWidget(divider(this));

    // Without a tray both pointers stay null, which is why retranslate() tests m_keepInTray before
    // using the pair.
    if (SystemTray::isAvailable()) {
        // A local choice, live at once: the window reads it when it is closed.
        m_keepInTray = settingsSwitch("settings.keepInTray", this);
        m_keepInTrayLabel = rowLabel(this);
        showValue(m_keepInTray, QuelvanePreferences::getKeepRunningInTray());
        connect(m_keepInTray, &QVCheckbox::changed, this,
                [](bool on) { QuelvanePreferences::setKeepRunningInTray(on); });
        column->addLayout(controlRow(m_keepInTrayLabel, m_keepInTray));
        column->addWidget(divider(this));
    }

    column->addLayout(controlRow(m_debugLogLabel, m_debugLog));
    connect(m_debugLog, &QVCheckbox::changed, this, &SettingsContent::toggleDebugLog);
    column->addWidget(divider(this));

    column->addLayout(controlRow(m_timestampsLabel, m_timestamps));
    connect(m_timestamps, &QVCheckbox::changed, this, &SettingsContent::toggleTimestamps);
    column->addWidget(divider(this));

    column->addWidget(m_refresh);
    column->addWidget(divider(this));

    m_port->setObjectName(QStringLiteral("settings.port"));
    m_port->addItems(portTexts());
    m_port->setFont(qvFont(kSettingsPageTextSize, QFont::Medium));
    // activated() comes only from a user's pick, not from setCurrentIndex(), so render() can
    // select a port without triggering choosePort(). It also fires when the current entry is
    // picked again, a case choosePort() handles.
    connect(m_port, &QComboBox::activated, this, &SettingsContent::choosePort);
    column->addLayout(controlRow(m_portLabel, m_port));
    column->addWidget(divider(this));

    column->addWidget(m_dns);
    column->addWidget(divider(this));

    column->addLayout(controlRow(m_ipv6Label, m_ipv6));
    connect(m_ipv6, &QVCheckbox::changed, this, [this](bool on) {
        startWithFailureAlert(this, applyIpv6ManualMode(on), "Changing the IPv6 choice");
    });
    column->addWidget(divider(this));

    m_version->setObjectName(QStringLiteral("settings.version"));
    m_version->setTextFormat(Qt::PlainText);
    m_version->setAlignment(Qt::AlignCenter);
    m_version->setFont(qvFont(kVersionSize));
    QPalette versionPalette = m_version->palette();
    versionPalette.setColor(QPalette::WindowText, QVPalette::disabledGrey);
    m_version->setPalette(versionPalette);
    column->addWidget(m_version);

    // The version text comes from this provider and may arrive after the dialog is built, so its
    // changes repaint the page.
    connect(&AuthProvider::instance(), &Provider::changed, this, &SettingsContent::render);
    retranslate();
    render();
}

void SettingsContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loadStarted)
        return;
    // Set before the timer starts, so hiding and showing the page within the delay cannot queue a
    // second load. With `this` as the timer's context, the call is dropped if the page is
    // destroyed first.
    m_loadStarted = true;
    QTimer::singleShot(kLoadDelayMs, this,
                       [this] { startWithFailureAlert(this, load(), "Reading the application settings"); });
}

// Reads the values one after another. A read that throws ends the coroutine before m_loaded is
// set, so the controls stay disabled. The page can be closed during a wait, so `self` is tested
// before members are touched again.
QCoro::Task<void> SettingsContent::load()
{
    QPointer<SettingsContent> self(this);
    auto &client = RPCClient::instance();
    showValue(m_runOnBoot, RunOnBoot::isEnabled());

    const SDKConfig config = co_await client.getSDKConfig();
    if (!self)
        co_return;
    // m_loaded is still false here, so a render() that happens during the remaining reads keeps
    // the controls disabled although the configuration is known.
    m_config = config;
    [[maybe_unused]] const std::int64_t maxReconnect = co_await client.getMaxAutoReconnect();
    const std::vector<std::string> servers = co_await client.getDnsServers();
    if (!self)
        co_return;
    // Only the first server is shown. The test for an empty list comes first because front() on an
    // empty vector is undefined; no server shows as an empty text.
    m_dns->setServer(servers.empty() ? QString() : QString::fromStdString(servers.front()));
    const std::string period = co_await client.getRefreshPeriod();
    if (!self)
        co_return;
    PageRefreshProvider::instance().updateSelectedRefreshPeriod(QString::fromStdString(period));
    // This choice lives in the local preferences, so it is shown from there and not asked of the
    // service.
    const bool manualMode = QuelvanePreferences::getIpv6ManualMode();
    showValue(m_ipv6, manualMode);
    // Has to precede render(), which enables the controls only when this flag and the
    // configuration are both present. loaded() follows, so its listeners find live controls.
    m_loaded = true;
    render();
    emit loaded();
    // Tells the service the locally stored choice. It uses only local variables, and nothing of
    // the page is touched afterwards, so no further test of `self` is needed.
    co_await client.setIpv6ManualMode(manualMode);
}

// May run at any moment. Before the load is complete it only disables the service's controls and
// updates the version; afterwards it copies the cached configuration into them. That also undoes a
// cancelled change, because the cache was never altered for it.
void SettingsContent::render()
{
    const bool live = m_loaded && m_config.has_value();
    for (QWidget *control : {static_cast<QWidget *>(m_debugLog), static_cast<QWidget *>(m_timestamps),
                             static_cast<QWidget *>(m_refresh), static_cast<QWidget *>(m_port),
                             static_cast<QWidget *>(m_dns), static_cast<QWidget *>(m_ipv6)}) {
        control->setEnabled(live);
    }
    if (live) {
        showValue(m_debugLog, m_config->logLevel == SDKLogLevel::Debug);
        showValue(m_timestamps, m_config->isEnableDatetimeLog);
        const QString port =
            m_config->sdkNodePort ? QString::number(*m_config->sdkNodePort) : portTexts().front();
        // With the three standard entries, no port selects "Auto" at index 0 and 443 selects index
        // 2. A port such as 8080 is not found (-1), is appended as index 3 and selected; the next
        // render() finds it there and does not add it twice.
        const int index = m_port->findText(port);
        if (index >= 0) {
            m_port->setCurrentIndex(index);
        } else {
            // A port this client does not offer: shown as it is, still choosable back.
            m_port->addItem(port);
            m_port->setCurrentIndex(m_port->count() - 1);
        }
    }
    const auto &version = AuthProvider::instance().currentVersion();
    m_version->setText(i18n::tr.common.version_version(version ? QString::fromStdString(version->tag)
                                                               : QStringLiteral("...")));
}

// Leaves out the version line, whose text render() builds, so a language change needs both calls.
// While the content is constructed without a parent, window() is the content itself, the cast
// gives null and the title stays as showSettingsDialog() set it.
void SettingsContent::retranslate()
{
    if (auto *modal = qobject_cast<QVModal *>(window()))
        modal->setTitle(i18n::tr.settings.application_settings());
    m_runOnBootLabel->setText(i18n::tr.settings.launch_at_computers_startup());
    m_debugLogLabel->setText(i18n::tr.settings.enable_debug_log());
    m_timestampsLabel->setText(i18n::tr.settings.enable_log_timestamp());
    m_portLabel->setText(i18n::tr.settings.port.connection_port());
    m_ipv6Label->setText(i18n::tr.settings.optimize_by_disabling_ipv6_when_app_opens());
    // The accessible names are copied from the labels, so they must follow the setText() calls
    // above.
    m_runOnBoot->setAccessibleName(m_runOnBootLabel->text());
    if (m_keepInTray) {
        m_keepInTrayLabel->setText(i18n::tr.ornet.tray.keep_running_in_the_tray_when_the_window_is_closed());
        m_keepInTray->setAccessibleName(m_keepInTrayLabel->text());
    }
    m_debugLog->setAccessibleName(m_debugLogLabel->text());
    m_timestamps->setAccessibleName(m_timestampsLabel->text());
    m_port->setAccessibleName(m_portLabel->text());
    m_ipv6->setAccessibleName(m_ipv6Label->text());
}

void SettingsContent::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        render();
        // Other languages wrap other rows: the box takes its new height once the layout has it.
        if (auto *modal = qobject_cast<QVModal *>(window()))
            QTimer::singleShot(0, modal, &QVModal::fitToWindow);
    }
    QWidget::changeEvent(event);
}

// Ignores the switch's new state and flips the cached level instead: Debug becomes Info, and any
// other level becomes Debug. The change is made on a copy, so cancelling can put the switch back
// from m_config.
void SettingsContent::toggleDebugLog(bool)
{
    if (!m_config) {
        render();
        return;
    }
    SDKConfig changed = *m_config;
    changed.logLevel = m_config->logLevel == SDKLogLevel::Debug ? SDKLogLevel::Info : SDKLogLevel::Debug;
    askRestart(changed);
}

void SettingsContent::toggleTimestamps(bool on)
{
    if (!m_config) {
        render();
        return;
    }
    // The cache is updated before saving because the debug and port changes send a copy of the
    // whole configuration; with an old cache they would write the previous timestamp choice back.
    m_config->isEnableDatetimeLog = on;
    setTimestampEnabled(on);
    const SDKConfig changed = *m_config;
    startWithFailureAlert(this, saveConfig(changed), "Saving the log timestamp choice");
}

void SettingsContent::choosePort(int index)
{
    if (!m_config) {
        render();
        return;
    }
    const std::optional<std::int64_t> port = portOf(m_port->itemText(index));
    // Two empty optionals compare equal, so picking "Auto" while no port is set counts as no
    // change, just like picking 443 while 443 is in force. The dialog then simply closes, with no
    // question.
    if (port == m_config->sdkNodePort) {
        emit closeRequested();
        return;
    }
    SDKConfig changed = *m_config;
    changed.sdkNodePort = port;
    // `changed` is captured by value because this function has returned by the time the timer
    // fires.
    QTimer::singleShot(kRestartQuestionDelayMs, this, [this, changed] { askRestart(changed); });
}

// The preference is written before the first request, so the choice is kept even if a request
// fails, and the next load() sends it to the service again. No member is used after a wait, so the
// page may close meanwhile.
QCoro::Task<void> SettingsContent::applyIpv6ManualMode(bool on)
{
    QuelvanePreferences::setIpv6ManualMode(on);
    auto &client = RPCClient::instance();
    co_await client.setIpv6ManualMode(on);
    // The choice means "IPv6 off while the client runs": switching it on disables IPv6 now, as
    // the start does; switching it off gives IPv6 back.
    co_await client.setIpv6(!on);
}

void SettingsContent::askRestart(const SDKConfig &changed)
{
    // The callback may run when the page is already gone; the guarded pointer then makes it do
    // nothing.
    QPointer<SettingsContent> self(this);
    // Cancelled: nothing changed, so the controls show the configuration in force again.
    showRestartQuestion(this, changed, [self] {
        if (self)
            self->render();
    });
}

// The returned dialog deletes itself when closed, so a caller that keeps the pointer has to guard
// it.
QVModal *showSettingsDialog(QWidget *screen)
{
    auto *modal = new QVModal(i18n::tr.settings.application_settings(), screen);
    modal->setObjectName(QStringLiteral("settings.dialog"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    // QWIDGETSIZE_MAX is Qt's upper limit for a widget's size, so in effect only the width is
    // bounded here.
    modal->setMaximumBoxSize(QSize(kDialogWidth, QWIDGETSIZE_MAX));
    auto *content = new SettingsContent;
    QObject::connect(content, &SettingsContent::closeRequested, modal, &QDialog::accept);
    modal->setContent(content);
    modal->open();
    return modal;
}

#include "moc_settings_page.cpp"
