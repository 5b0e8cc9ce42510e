/*
 * Provides the dialogs that add a local user, change the own password and confirm a deletion,
 * along with the short message shown afterwards. WebUserFormDialog supplies the column, the Cancel
 * button and the wiring: its subclasses add their fields and then the action, and Enter or the
 * button runs their submit(). Each submit() checks the input with WebUserChecks, awaits the
 * provider, then clears and closes the form and reports in the main window. Since the forms delete
 * themselves on closing, guarded pointers are taken before each wait.
 */
#include "quelvane_app/screens/auth/web_user_dialogs.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/providers/web_authentication_provider.h"
#include "quelvane_app/screens/auth/web_user_checks.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_app/utils/start_with_alert.h"
#include "quelvane_i18n/translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {
constexpr int kFormWidth = 380;
constexpr int kRowGap = 14;
constexpr int kWebUserDialogsButtonHeight = 40;
constexpr auto kMessageDuration = 2s;

QLabel *smallText(const QString &text, QWidget *parent, const QColor &colour = QVPalette::disabledGrey)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(qvFont(13, QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QVButton *dialogButton(const QString &label, QVButtonType type, const QString &name, QWidget *parent)
{
    auto *button = new QVButton(label, type, parent);
    button->setObjectName(name);
    button->setAccessibleName(label);
    button->setButtonHeight(kWebUserDialogsButtonHeight);
    return button;
}
} // namespace

void showAuthenticationSettingsMessage(QWidget *screen, const QString &text)
{
    // No bar may come back, and then there is no duration to set.
    if (AlertBar *bar = showAlert(screen, text))
        bar->setDuration(kMessageDuration);
}

// Prepares an empty form. Subclasses depend on `m_column`, the content widget and the object name
// being set here, because addInput() and addAction() use them.
WebUserFormDialog::WebUserFormDialog(const QString &title, const QString &name, QWidget *parent)
    : QVModal(title, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget;
    content->setMinimumWidth(kFormWidth);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(kRowGap);
    setContent(content);
    m_cancel = dialogButton(i18n::tr.authentication_settings.cancel(), QVButtonType::secondary,
                            name + QStringLiteral(".cancel"), nullptr);
    // The fields are emptied before the dialog closes, so that typed passwords do not linger in
    // them.
    connect(m_cancel, &QVButton::clicked, this, [this] {
        clearForm();
        reject();
    });
    addActionWidget(m_cancel);
}

// Adds a field below the earlier ones and names it after the dialog, for example
// "addAuthUser.username". Enter in any of these fields submits the form just as the button does.
// The field is also remembered in `m_inputs`, from which clearForm() works.
QVInput *WebUserFormDialog::addInput(bool password, const QString &name, const QString &label)
{
    auto *input = new QVInput(password ? QVInputType::password : QVInputType::text, label, content());
    input->setObjectName(objectName() + QLatin1Char('.') + name);
    // Asks on-screen keyboards not to predict, capitalise or remember what is typed.
    if (password)
        input->lineEdit()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                               Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    connect(input, &QVInput::submitted, this,
            [this] { startWithFailureAlert(messageWindow(), submit(), "Saving a local user failed"); });
    m_column->addWidget(input);
    m_inputs.append(input);
    return input;
}

// Subclasses call this at the end of their constructors. The button joins the actions after
// Cancel, which the base constructor has already added.
void WebUserFormDialog::addAction(const QString &label)
{
    m_action = dialogButton(label, QVButtonType::primary, objectName() + QStringLiteral(".submit"), nullptr);
    connect(m_action, &QVButton::clicked, this,
            [this] { startWithFailureAlert(messageWindow(), submit(), "Saving a local user failed"); });
    addActionWidget(m_action);
}

QWidget *WebUserFormDialog::messageWindow() const
{
    // The settings dialog's owner: the main window.
    QWidget *owner = parentWidget();
    // Climbs to the top of the parent chain: from the form to the settings dialog and on to the
    // main window. window() on the parent would stop at the settings dialog, since a dialog is a
    // window itself. Without a parent the answer is null.
    while (owner && owner->parentWidget())
        owner = owner->parentWidget();
    return owner;
}

void WebUserFormDialog::showMessage(const QString &text)
{
    showAuthenticationSettingsMessage(messageWindow(), text);
}

void WebUserFormDialog::clearForm()
{
    // A password the user had made visible is hidden again, so the field returns to its initial
    // state.
    for (QVInput *input : m_inputs) {
        input->setText(QString());
        if (input->type() == QVInputType::password)
            input->setObscured(true);
    }
}

AddAuthUserDialog::AddAuthUserDialog(QWidget *parent)
    : WebUserFormDialog(i18n::tr.authentication_settings.add_new_user(), QStringLiteral("addAuthUser"),
                        parent)
{
    const auto &texts = i18n::tr.authentication_settings;
    username = addInput(false, QStringLiteral("username"), texts.usernameemail());
    // A user name or e-mail must arrive as typed, so the keyboard should neither capitalise nor
    // complete it.
    username->lineEdit()->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    password = addInput(true, QStringLiteral("password"), texts.password());
    confirmation = addInput(true, QStringLiteral("confirmation"), texts.confirm_password());
    admin = new QVCheckbox(false, texts.admin_user(), content());
    admin->setObjectName(QStringLiteral("addAuthUser.admin"));
    admin->setCheckable(true);
    m_column->addWidget(admin);
    auto *subtitle = smallText(texts.grant_administrative_privileges(), content());
    subtitle->setObjectName(QStringLiteral("addAuthUser.adminSubtitle"));
    m_column->addWidget(subtitle);
    addAction(texts.add_user());
}

// The checkbox is not among `m_inputs`, so the base class does not reset it.
void AddAuthUserDialog::clearForm()
{
    WebUserFormDialog::clearForm();
    admin->setChecked(false);
}

// Runs from Enter or the button. A broken rule is shown as a message and leaves the form open with
// its input. If the request throws, the lines after the wait are skipped, so the form stays open
// for another try.
QCoro::Task<void> AddAuthUserDialog::submit()
{
    auto &web = WebAuthenticationProvider::instance();
    const QString name = username->text().trimmed();
    const QString typed = password->text();
    // The trimmed name is both checked and sent. Duplicates are looked for in the list the
    // provider holds at this moment, without asking the service again.
    if (const auto problem = WebUserChecks::newUserProblem(name, typed, confirmation->text(), web.users())) {
        showMessage(*problem);
        co_return;
    }
    // The form and the main window are guarded separately, because the form can be closed during
    // the wait while the window lives on and still gets the message.
    QPointer<AddAuthUserDialog> self(this);
    QPointer<QWidget> window(messageWindow());
    // Everything needed after the wait is read from the widgets now. Locals live in the
    // coroutine's frame and outlast the form.
    const std::string newName = name.toStdString();
    const bool isAdmin = admin->isChecked();
    co_await web.addAuthUser(newName, typed, isAdmin);
    if (self) {
        clearForm();
        accept();
    }
    if (window)
        showAuthenticationSettingsMessage(
            window, i18n::tr.authentication_settings.user_username_added_successfully(name));
}

ChangeAuthPasswordDialog::ChangeAuthPasswordDialog(QWidget *parent)
    : WebUserFormDialog(i18n::tr.authentication_settings.change_password(),
                        QStringLiteral("changeAuthPassword"), parent)
{
    const auto &texts = i18n::tr.authentication_settings;
    current = addInput(true, QStringLiteral("current"), texts.current_password());
    next = addInput(true, QStringLiteral("new"), texts.new_password());
    confirmation = addInput(true, QStringLiteral("confirmation"), texts.confirm_new_password());
    auto *note = smallText(texts.password_must_be_at_least_12_characters_long(), content());
    note->setObjectName(QStringLiteral("changeAuthPassword.note"));
    m_column->addWidget(note);
    addAction(texts.change_password());
}

// Finds the signed-in user's entry, checks the input against its digest and sends the change. As
// in the add form, a failed check or request leaves the form open.
QCoro::Task<void> ChangeAuthPasswordDialog::submit()
{
    auto &web = WebAuthenticationProvider::instance();
    // The digest the service holds for the signed-in user, as listed last.
    std::optional<std::string> stored;
    std::string name;
    // With nobody signed in, or a user missing from the list, `stored` stays empty. The check
    // below then answers a message, so the empty name is never sent.
    if (web.currentUser()) {
        for (const auto &user : web.users()) {
            if (user.username == web.currentUser()->username) {
                stored = user.hashedPassword;
                name = user.username;
                break;
            }
        }
    }
    const QString typed = next->text();
    if (const auto problem =
            WebUserChecks::passwordChangeProblem(current->text(), typed, confirmation->text(), stored)) {
        showMessage(*problem);
        co_return;
    }
    QPointer<ChangeAuthPasswordDialog> self(this);
    QPointer<QWidget> window(messageWindow());
    // The digest is present here, because the check above reports a problem when there is none.
    // The copy stays valid if the provider replaces its list during the wait.
    const std::string oldHash = *stored;
    co_await web.changeAuthUserPassword(name, oldHash, typed);
    if (self) {
        clearForm();
        accept();
    }
    if (window)
        showAuthenticationSettingsMessage(window,
                                          i18n::tr.authentication_settings.password_changed_successfully());
}

// Asks before a user is deleted and leaves the deletion itself to `onDelete`. open() does not
// block, so the function returns while the question is still showing, and the pointer is valid
// only until the dialog closes.
QVModal *showDeleteAuthUserConfirmation(QWidget *screen, const QString &username,
                                        std::function<void()> onDelete)
{
    const auto &texts = i18n::tr.authentication_settings;
    auto *modal = new QVModal(texts.confirm_delete(), screen);
    modal->setObjectName(QStringLiteral("deleteAuthUser"));
    modal->setAttribute(Qt::WA_DeleteOnClose);
    auto *question = smallText(texts.are_you_sure_you_want_to_delete_user_username(username), nullptr,
                               QVPalette::darkBlue);
    question->setObjectName(QStringLiteral("deleteAuthUser.question"));
    // Replaces the 13 pixel font that smallText() has set.
    question->setFont(qvFont(14, QFont::Medium));
    modal->setContent(question);
    auto *cancel = dialogButton(texts.cancel(), QVButtonType::secondary,
                                QStringLiteral("deleteAuthUser.cancel"), nullptr);
    QObject::connect(cancel, &QVButton::clicked, modal, &QDialog::reject);
    modal->addActionWidget(cancel);
    auto *remove = dialogButton(texts.delete_(), QVButtonType::secondary,
                                QStringLiteral("deleteAuthUser.delete"), nullptr);
    // A secondary button painted red with white text, which sets the irreversible choice apart
    // from Cancel.
    remove->setBackgroundColor(QVPalette::errorRed);
    remove->setBorder(QVPalette::errorRed);
    QVTextStyle onRed;
    onRed.color = QVPalette::white;
    remove->setTextStyle(onRed);
    QPointer<QVModal> guard(modal);
    // The question closes first and the deletion starts afterwards, so its messages are not hidden
    // behind the dialog. An empty `onDelete` is allowed; the button then only closes the dialog.
    QObject::connect(remove, &QVButton::clicked, modal, [guard, onDelete] {
        if (guard)
            guard->accept();
        if (onDelete)
            onDelete();
    });
    modal->addActionWidget(remove);
    modal->open();
    return modal;
}

#include "moc_web_user_dialogs.cpp"
