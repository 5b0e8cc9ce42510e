/*
 * Shows who is signed in to web mode and lets an administrator manage the local users. The
 * constructor builds the widgets once without most of their texts, and render() fills them from
 * WebAuthenticationProvider, which holds the users and the current user. render() runs again on
 * the provider's changed signal, on a change of language and at the end of reload(). The only
 * state kept here is `m_loaded`, which holds the user management back until the first reload has
 * gone through. Adding a user, changing the password and deleting open dialogs of their own, and
 * their results come back through the provider.
 */
#include "quelvane_app/screens/auth/web_authentication_settings.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_chip.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/screens/auth/web_user_dialogs.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Limits the width to 1000 pixels and leaves the height open, as QWIDGETSIZE_MAX is the largest
// size Qt gives a widget.
constexpr QSize kMaximumBox{1000, QWIDGETSIZE_MAX};
constexpr int kBodyWidth = 560;
constexpr int kSectionGap = 18;
const QColor kAdminGreen(0x16, 0xA3, 0x4A);

QLabel *text(QWidget *parent, qreal size, QFont::Weight weight, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // User names are shown through these labels. As plain text, a name that contains markup
    // appears literally and is not formatted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QVPalette::darkBlue);
    label->setPalette(palette);
    return label;
}

QString roleText(bool admin)
{
    return admin ? i18n::tr.authentication_settings.admin() : i18n::tr.authentication_settings.user();
}

QColor roleColour(bool admin)
{
    return admin ? kAdminGreen : QVPalette::linkBlue;
}

QVButton *primary(const QString &name, QWidget *parent)
{
    // Created without a label, because render() sets it in the current language.
    auto *button = new QVButton({}, QVButtonType::primary, parent);
    button->setObjectName(name);
    button->setButtonHeight(40);
    return button;
}
} // namespace

// Builds the dialog in three steps: widgets without data, a first render() from what the provider
// already knows, then a reload from the event loop. The first render needs the widgets made above
// it.
WebAuthenticationSettings::WebAuthenticationSettings(QWidget *parent)
    : QVModal(i18n::tr.authentication_settings.authentication_settings(), parent)
{
    setObjectName(QStringLiteral("authenticationSettings"));
    // The dialog deletes itself when it closes, so code that waits or keeps a pointer to it must
    // use a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setMaximumBoxSize(kMaximumBox);

    auto *body = new QWidget;
    body->setMinimumWidth(kBodyWidth);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSectionGap);

    auto *card = new QVCard(body);
    card->setObjectName(QStringLiteral("authenticationSettings.currentUser"));
    card->setPadding(18);
    auto *cardBody = new QWidget;
    auto *cardColumn = new QVBoxLayout(cardBody);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(10);
    m_heading = text(cardBody, 17, QFont::ExtraBold, QStringLiteral("authenticationSettings.currentUserHeading"));
    cardColumn->addWidget(m_heading);
    auto *userRow = new QHBoxLayout;
    userRow->setSpacing(6);
    m_userLine = text(cardBody, 14, QFont::Medium, QStringLiteral("authenticationSettings.currentUserName"));
    m_userLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    userRow->addWidget(m_userLine);
    m_copy = new QVIconButton(QString::fromLatin1(QVIcons::copy), {}, 16, QVPalette::darkBlue, cardBody);
    m_copy->setObjectName(QStringLiteral("authenticationSettings.copyCurrentUser"));
    // The name is looked up at the click and not captured, so the copy follows a change of the
    // signed-in user. Without a user nothing is copied.
    connect(m_copy, &QVIconButton::clicked, this, [this] {
        const auto &user = WebAuthenticationProvider::instance().currentUser();
        if (user)
            copyUsername(QString::fromStdString(user->username));
    });
    userRow->addWidget(m_copy);
    userRow->addStretch(1);
    cardColumn->addLayout(userRow);
    auto *roleRow = new QHBoxLayout;
    roleRow->setSpacing(6);
    m_roleLabel = text(cardBody, 14, QFont::Medium, QStringLiteral("authenticationSettings.roleLabel"));
    roleRow->addWidget(m_roleLabel);
    m_role = new QVChip({}, QVPalette::linkBlue, cardBody);
    m_role->setObjectName(QStringLiteral("authenticationSettings.currentRole"));
    roleRow->addWidget(m_role);
    roleRow->addStretch(1);
    cardColumn->addLayout(roleRow);
    m_changePassword = primary(QStringLiteral("authenticationSettings.changePassword"), cardBody);
    connect(m_changePassword, &QVButton::clicked, this, &WebAuthenticationSettings::openChangePassword);
    cardColumn->addWidget(m_changePassword, 0, Qt::AlignLeft);
    card->setContent(cardBody);
    column->addWidget(card);

    m_management = new QWidget(body);
    m_management->setObjectName(QStringLiteral("authenticationSettings.userManagement"));
    auto *managementColumn = new QVBoxLayout(m_management);
    managementColumn->setContentsMargins(0, 0, 0, 0);
    managementColumn->setSpacing(10);
    auto *headingRow = new QHBoxLayout;
    m_managementHeading =
        text(m_management, 17, QFont::ExtraBold, QStringLiteral("authenticationSettings.userManagementHeading"));
    headingRow->addWidget(m_managementHeading);
    headingRow->addStretch(1);
    m_addUser = primary(QStringLiteral("authenticationSettings.addUser"), m_management);
    connect(m_addUser, &QVButton::clicked, this, &WebAuthenticationSettings::openAddUser);
    headingRow->addWidget(m_addUser);
    managementColumn->addLayout(headingRow);
    m_table = new QVDataTable(m_management);
    m_table->setObjectName(QStringLiteral("authenticationSettings.users"));
    // With sorting off, the rows stay in the order in which userRows() builds them.
    m_table->setSortable(false);
    m_table->setMinimumHeight(160);
    managementColumn->addWidget(m_table, 1);
    column->addWidget(m_management, 1);
    // Hidden from the start, so that the section does not appear before render() has decided on
    // it.
    m_management->hide();
    setContent(body);

    connect(&WebAuthenticationProvider::instance(), &Provider::changed, this, &WebAuthenticationSettings::render);
    render();
    // After the first frame, so the dialog shows at once and fills in when the answers come.
    QTimer::singleShot(0, this, [this] {
        // A failure is reported in the window behind the dialog. The timer has the dialog as its
        // context, so nothing starts if the dialog is gone by then.
        startWithFailureAlert(messageWindow(), reload(), "Reloading the local users failed");
    });
}

// Messages belong to the window that holds the dialog's parent, because they must stay readable
// after the dialog has closed. Without a parent the answer is null.
QWidget *WebAuthenticationSettings::messageWindow() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

// Asks for the user list and then for the current user, one after the other. If either request
// throws, the rest is skipped, `m_loaded` keeps its value and the caller's failure alert takes
// over.
QCoro::Task<void> WebAuthenticationSettings::reload()
{
    QPointer<WebAuthenticationSettings> self(this);
    auto &web = WebAuthenticationProvider::instance();
    co_await web.getAuthUserList();
    co_await web.getCurrentAuthUser();
    const auto &user = web.currentUser();
    logger().error("current user is " + (user ? user->toString() : std::string("null")));
    // The dialog may have been closed and deleted during the two waits. Up to this point only the
    // provider is used, from here on the members.
    if (!self)
        co_return;
    // Changed signals that arrive during the waits already call render(), but with this flag still
    // false they leave the management hidden. The flag is not part of the provider's state, so the
    // render() below has to be called explicitly.
    m_loaded = true;
    render();
}

// Makes new cell widgets on each call, one row per user. The cells have no parent, so the result
// has to go to the table's setRows() and must not be built just to be looked at.
QList<QVDataTable::Row> WebAuthenticationSettings::userRows()
{
    const auto &texts = i18n::tr.authentication_settings;
    const auto &web = WebAuthenticationProvider::instance();
    const std::optional<std::string> me =
        web.currentUser() ? std::optional<std::string>(web.currentUser()->username) : std::nullopt;
    QList<QVDataTable::Row> rows;
    for (const auto &user : web.users()) {
        const QString name = QString::fromStdString(user.username);
        // An exact comparison, so "Anna" and "anna" count as two users here. If nobody is signed
        // in, no row is marked as one's own.
        const bool isMe = me && *me == user.username;

        auto *nameCell = new QWidget;
        // The user name is part of the object name, which tells the rows apart: "anna" gives
        // "authenticationSettings.user.anna".
        nameCell->setObjectName(QStringLiteral("authenticationSettings.user.") + name);
        auto *nameRow = new QHBoxLayout(nameCell);
        nameRow->setContentsMargins(0, 0, 0, 0);
        nameRow->setSpacing(6);
        QLabel *label = text(nameCell, 14, QFont::Medium, QStringLiteral("authenticationSettings.userName"));
        label->setText(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        nameRow->addWidget(label);
        auto *copy = new QVIconButton(QString::fromLatin1(QVIcons::copy), texts.copy_username(), 16,
                                      QVPalette::darkBlue, nameCell);
        copy->setObjectName(QStringLiteral("authenticationSettings.copyUser"));
        // The name is captured by value, since the click comes long after this loop has ended.
        connect(copy, &QVIconButton::clicked, this, [this, name] { copyUsername(name); });
        nameRow->addWidget(copy);
        if (isMe) {
            auto *you = new QVChip(i18n::tr.ornet.web_auth.you(), QVPalette::secondAccent, nameCell);
            you->setObjectName(QStringLiteral("authenticationSettings.you"));
            nameRow->addWidget(you);
        }
        nameRow->addStretch(1);

        auto *role = new QVChip(roleText(user.isAdmin), roleColour(user.isAdmin));
        role->setObjectName(QStringLiteral("authenticationSettings.role"));

        auto *actions = new QWidget;
        auto *actionRow = new QHBoxLayout(actions);
        actionRow->setContentsMargins(0, 0, 0, 0);
        // One's own row gets no delete button, so the signed-in user cannot remove their own
        // account from this table. The actions cell still exists, because each row needs its three
        // cells.
        if (!isMe) {
            auto *remove = new QVIconButton(QString::fromLatin1(QVIcons::trash), texts.delete_user(), 18,
                                            QVPalette::errorRed, actions);
            remove->setObjectName(QStringLiteral("authenticationSettings.delete.") + name);
            // A copy, because `user` refers into the provider's list, which may have been replaced
            // by the time the button is clicked.
            const std::string username = user.username;
            connect(remove, &QVIconButton::clicked, this, [this, username] { confirmDelete(username); });
            actionRow->addWidget(remove);
        }
        actionRow->addStretch(1);
        // The order of the cells must match the header and the column widths set in render().
        rows << QVDataTable::Row{nameCell, role, actions};
    }
    return rows;
}

// Brings the whole dialog in line with the provider and the language. It only reads the provider:
// a change made from here would raise the changed signal and call render() again.
void WebAuthenticationSettings::render()
{
    const auto &texts = i18n::tr.authentication_settings;
    const auto &web = WebAuthenticationProvider::instance();
    const auto &user = web.currentUser();
    setTitle(texts.authentication_settings());
    m_heading->setText(texts.current_user_information());
    m_userLine->setText(texts.username() + QStringLiteral(": ") +
                        (user ? QString::fromStdString(user->username) : texts.unknown()));
    // The tip is joined from two texts, the second in lower case. With "Copy" and "Username" it
    // reads "Copy username".
    const QString copyTip = texts.copy() + QLatin1Char(' ') + texts.username().toLower();
    m_copy->setAccessibleText(copyTip);
    m_copy->setVisible(user.has_value());
    m_roleLabel->setText(texts.role() + QStringLiteral(": "));
    // Without a current user this is false, so the chip shows the ordinary role.
    const bool admin = user && user->isAdmin;
    m_role->setText(roleText(admin));
    m_role->setColour(roleColour(admin));
    m_changePassword->setLabel(texts.change_password());
    m_changePassword->setAccessibleName(texts.change_password());
    m_changePassword->setEnabled(user.has_value());
    m_managementHeading->setText(texts.user_management());
    m_addUser->setLabel(texts.add_new_user());
    m_addUser->setAccessibleName(texts.add_new_user());

    // Administrators only, and only once this dialog's own reload has told who is signed in.
    const bool manage = m_loaded && web.isCurrentUserAdmin();
    // Both conditions are needed: the provider may still hold an administrator from earlier, and
    // then `m_loaded` alone keeps the section hidden until this dialog has asked for itself.
    m_management->setVisible(manage);
    if (manage) {
        m_table->setHeader({texts.username(), texts.role(), texts.actions()});
        m_table->setRows(userRows());
        // Together 520 pixels, which fits into the body's minimum width of 560.
        m_table->setColumnWidths({300, 120, 100});
    } else {
        // Empties the table as well, so that a hidden section keeps no user names after the rights
        // are gone.
        m_table->setRows({});
    }
    // The constructor also calls render(), when the dialog is not yet on screen and there is
    // nothing to refit.
    if (isVisible())
        fitToWindow();
}

void WebAuthenticationSettings::copyUsername(const QString &username)
{
    QApplication::clipboard()->setText(username);
    // The placeholder in the message takes the word for the field, not the name that was copied.
    showAuthenticationSettingsMessage(
        messageWindow(),
        i18n::tr.authentication_settings.username_copied_to_clipboard(i18n::tr.authentication_settings.username()));
}

// open() returns at once, so no result is read here. What the provider changes reaches this dialog
// through the changed signal, and the form deletes itself on closing.
void WebAuthenticationSettings::openAddUser()
{
    auto *dialog = new AddAuthUserDialog(this);
    dialog->open();
}

void WebAuthenticationSettings::openChangePassword()
{
    auto *dialog = new ChangeAuthPasswordDialog(this);
    dialog->open();
}

// Asks first and deletes only when the confirmation calls back. The callback holds copies and a
// guarded window pointer but not this dialog, so it still works if the settings have been closed
// in the meantime.
void WebAuthenticationSettings::confirmDelete(const std::string &username)
{
    QPointer<QWidget> window(messageWindow());
    const QString name = QString::fromStdString(username);
    showDeleteAuthUserConfirmation(this, name, [window, username, name] {
        // The coroutine takes its values as parameters and not as captures. Parameters are copied
        // into the coroutine's frame, whereas captures live in the lambda object, a temporary that
        // is gone once this statement ends, while the request is still running.
        startWithFailureAlert(
            window,
            [](QPointer<QWidget> window, std::string username, QString name) -> QCoro::Task<void> {
                co_await WebAuthenticationProvider::instance().deleteAuthUser(username);
                if (window)
                    showAuthenticationSettingsMessage(
                        window, i18n::tr.authentication_settings.user_username_deleted(name));
            }(window, username, name),
            "Deleting a local user failed");
    });
}

void WebAuthenticationSettings::changeEvent(QEvent *event)
{
    // The texts were set by hand, so Qt does not translate them again; render() does. The base
    // class still gets the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        render();
    QVModal::changeEvent(event);
}

// Without a screen the dialog has no parent, and messageWindow() then answers null. The returned
// pointer is valid only until the dialog closes.
WebAuthenticationSettings *showWebAuthenticationSettings(QWidget *screen)
{
    auto *dialog = new WebAuthenticationSettings(screen ? screen->window() : nullptr);
    dialog->open();
    return dialog;
}

#include "moc_web_authentication_settings.cpp"
