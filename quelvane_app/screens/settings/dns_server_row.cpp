/*
 * Lets the user change the DNS server, checking the address before it is sent. Leaving the field
 * and submitting it both lead to commit(), which compares the text with the last known server,
 * validates it, brings it to its normal form and starts the save without waiting for it. m_server
 * is what makes repeated calls harmless: it changes together with the field, so the same address
 * is not sent twice in a row. A private address also opens a warning, which does not hold back the
 * save.
 */
#include "quelvane_app/screens/settings/dns_server_row.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_shared/utils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kFieldWidth = 110;
constexpr int kDnsServerRowFieldHeight = 40;
constexpr int kDnsServerRowTextSize = 14;
constexpr int kInvalidSize = 12;
// Only the width is bounded: QWIDGETSIZE_MAX is Qt's value for no limit, so the box grows as high
// as the wrapped text needs.
constexpr QSize kWarningBox{316, QWIDGETSIZE_MAX};
constexpr int kDnsServerRowButtonHeight = 44;

// The address is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to the local string in commit() could dangle once the task suspends.
QCoro::Task<void> saveServer(std::string server)
{
    const std::vector<std::string> servers{server};
    co_await RPCClient::instance().setDnsServers(servers);
}
} // namespace

DnsServerRow::DnsServerRow(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this)), m_field(new QVInput(QVInputType::ipAddr, {}, this)),
      m_invalid(new QVErrorText({}, this))
{
    setObjectName(QStringLiteral("settings.dns"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setFont(qvFont(kDnsServerRowTextSize, QFont::Medium));
    row->addWidget(m_label, 1);
    m_field->setObjectName(QStringLiteral("settings.dns.address"));
    m_field->setAllowedCharacters(QStringLiteral("0-9."));
    m_field->setInputWidth(kFieldWidth);
    m_field->setInputHeight(kDnsServerRowFieldHeight);
    // Submitting and then leaving the field runs commit() twice; the second run finds the text
    // equal to m_server and sends nothing.
    connect(m_field, &QVInput::focusLost, this, &DnsServerRow::commit);
    connect(m_field, &QVInput::submitted, this, &DnsServerRow::commit);
    row->addWidget(m_field);
    column->addLayout(row);
    m_invalid->setObjectName(QStringLiteral("settings.dns.invalid"));
    m_invalid->setTextSize(kInvalidSize);
    column->addWidget(m_invalid);
    // Fills in the texts for the first time; a null event stands for this call.
    changeEvent(nullptr);
}

// Also drops whatever was being typed and clears the invalid mark, since the mark belonged to the
// replaced text.
void DnsServerRow::setServer(const QString &server)
{
    m_server = server;
    m_field->setText(server);
    m_invalid->setText({});
}

void DnsServerRow::commit()
{
    // Spaces around the address do not count as a change. An empty field matches when no server is
    // set, so it is not marked invalid then.
    const QString typed = m_field->text().trimmed();
    if (typed == m_server) {
        m_invalid->setText({}); // nothing changed, nothing to send
        return;
    }
    const std::string address = typed.toStdString();
    // An invalid text stays in the field to be corrected, and m_server keeps the earlier address,
    // so typing that one again clears the mark without a save.
    if (!isValidIPv4(address)) {
        m_invalid->setText(QStringLiteral("\u26A0 ") + i18n::tr.warning.invalid_dns_address());
        return;
    }
    m_invalid->setText({});
    const std::string normal = normalizeIPv4(address);
    // Both are set before the warning opens. The dialog can take the focus from the field and so
    // bring commit() back in, which must then find nothing changed.
    m_server = QString::fromStdString(normal);
    m_field->setText(m_server);
    startWithFailureAlert(this, saveServer(normal), "Saving the DNS server");
    if (isPrivateIp(normal))
        showPrivateDnsWarning(this);
}

void DnsServerRow::changeEvent(QEvent *event)
{
    if (!event || event->type() == QEvent::LanguageChange) {
        m_label->setText(i18n::tr.settings.change_dns_server() + QStringLiteral(": "));
        m_field->setLabel(i18n::tr.common.address());
        // The mark is translated again only while it shows; without the test a change of language
        // would mark a valid address as invalid.
        if (!m_invalid->text().isEmpty())
            m_invalid->setText(QStringLiteral("\u26A0 ") + i18n::tr.warning.invalid_dns_address());
    }
    if (event)
        QWidget::changeEvent(event);
}

// Returns at once, as open() does not wait for the answer. The button accepts the dialog, which
// closes it, and WA_DeleteOnClose then frees it along with its content.
void showPrivateDnsWarning(QWidget *screen)
{
    auto *modal = new QVModal(i18n::tr.common.warning(), screen);
    modal->setObjectName(QStringLiteral("settings.privateDnsWarning"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setDismissible(false);
    modal->setMaximumBoxSize(kWarningBox);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *text = new QLabel(i18n::tr.warning.you_entered_a_private_dns_ip_nthis_may_cause_dns_leaks());
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(qvFont(kDnsServerRowTextSize, QFont::Medium));
    column->addWidget(text);
    auto *understood = new QVButton(i18n::tr.warning.i_understand(), QVButtonType::primary, content);
    understood->setObjectName(QStringLiteral("settings.privateDnsWarning.ok"));
    understood->setButtonHeight(kDnsServerRowButtonHeight);
    understood->setButtonWidth(QVButton::fullWidth);
    QObject::connect(understood, &QVButton::clicked, modal, &QDialog::accept);
    column->addWidget(understood);
    modal->setContent(content);
    modal->open();
}

#include "moc_dns_server_row.cpp"
