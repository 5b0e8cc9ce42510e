/*
 * Builds the four sign-in forms from the shared helpers of SignInForm and redraws them from a
 * SignInFlow. The constructors create the widgets and their input rules once, without texts; each
 * render() then sets the translated texts and enabled states and can be repeated at will. The flow
 * is passed as const and no signal is connected here, so the forms only display its state. What
 * the user types stays in the inputs across a render().
 */
#include "quelvane_app/screens/auth/sign_in_forms.h"

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/screens/auth/one_time_code_validator.h"
#include "quelvane_app/screens/auth/sign_in_flow.h"
#include "quelvane_app/screens/auth/sign_in_layout.h"
#include "quelvane_i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
void renderLink(QVButton *link, const QString &label)
{
    link->setLabel(label);
    // Kept equal to the label because some links change their text, as "back" does while a flow
    // runs, and a screen reader should announce the current one.
    link->setAccessibleName(label);
}

QString ssoHeading(const std::optional<QString> &protocol)
{
    if (!protocol || protocol->trimmed().isEmpty()) {
        // Nothing is known of the organisation's protocol before the service answers.
        return i18n::tr.landing_page.use_single_signon();
    }
    // Trimmed and upper-cased before the comparison, so "saml" and "SAML" give the same heading
    // and other names are shown in capitals.
    const QString name = protocol->trimmed().toUpper();
    if (name == QLatin1String("SAML")) {
        return i18n::tr.landing_page.sso.login_with_saml_sso();
    }
    // The protocol as the service names it ("OIDC").
    return i18n::tr.ornet.app.login_with_protocol_sso(name);
}
} // namespace

SignInForm::SignInForm(const QString &name, QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this))
{
    // Has to be set before any add method runs, since these prefix their widgets with it:
    // "signIn.mfa" and "code" give "signIn.mfa.code".
    setObjectName(name);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(SignInLayout::rowGap);
}

QVInput *SignInForm::addInput(QVInputType type, const QString &name)
{
    // The form is the parent and deletes the input with itself. Rows appear in the order of the
    // add calls, so a constructor's sequence is the layout.
    auto *input = new QVInput(type, {}, this);
    input->setObjectName(objectName() + QLatin1Char('.') + name);
    m_column->addWidget(input);
    return input;
}

QLabel *SignInForm::addParagraph(const QString &name)
{
    QLabel *label = SignInLayout::paragraph(this);
    label->setObjectName(objectName() + QLatin1Char('.') + name);
    m_column->addWidget(label);
    return label;
}

QVButton *SignInForm::addSubmitButton()
{
    // renderSubmit() uses m_submit without a check, so a form's constructor must call this before
    // its first render().
    m_submit = SignInLayout::primaryButton(this);
    m_submit->setObjectName(objectName() + QStringLiteral(".submit"));
    m_column->addWidget(m_submit);
    return m_submit;
}

QVButton *SignInForm::addLink(const QString &name)
{
    QVButton *link = SignInLayout::linkButton(this);
    link->setObjectName(objectName() + QLatin1Char('.') + name);
    m_column->addWidget(link, 0, Qt::AlignHCenter);
    return link;
}

// Derives the enabled state from the busy flag alone. A form with a further condition must apply
// it after this call, or it is overwritten.
void SignInForm::renderSubmit(const QString &label, bool busy)
{
    m_submit->setLabel(label);
    m_submit->setAccessibleName(label);
    // Disabled while a flow runs, so that one form never starts its flow twice.
    m_submit->setEnabled(!busy);
    m_submit->setLoading(busy);
}

PasswordForm::PasswordForm(QWidget *parent) : SignInForm(QStringLiteral("signIn.password"), parent)
{
    email = addInput(QVInputType::text, QStringLiteral("email"));
    email->setAutofillHints({QStringLiteral("email")});
    // The hints advise on-screen keyboards and other input methods; they do not check the text.
    email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase |
                                           Qt::ImhNoPredictiveText);
    password = addInput(QVInputType::password, QStringLiteral("password"));
    password->setAutofillHints({QStringLiteral("password")});
    password->lineEdit()->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                              Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    addSubmitButton();

    auto *accountLinks = new QWidget(this);
    auto *row = new QHBoxLayout(accountLinks);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    signUp = SignInLayout::linkButton(accountLinks, Qt::AlignRight);
    signUp->setObjectName(objectName() + QStringLiteral(".signUp"));
    forgotPassword = SignInLayout::linkButton(accountLinks, Qt::AlignLeft);
    forgotPassword->setObjectName(objectName() + QStringLiteral(".forgotPassword"));
    // Equal stretch, with each link aligned towards the other, keeps the gap near the middle of
    // the row even when the translated labels differ in length.
    row->addWidget(signUp, 1, Qt::AlignRight);
    row->addWidget(forgotPassword, 1, Qt::AlignLeft);
    m_column->addWidget(accountLinks);

    useSso = addLink(QStringLiteral("useSso"));
    useToken = addLink(QStringLiteral("useToken"));
}

void PasswordForm::render(const SignInFlow &flow)
{
    email->setLabel(i18n::tr.landing_page.your_email());
    password->setLabel(i18n::tr.landing_page.password());
    renderSubmit(i18n::tr.landing_page.login(), flow.busy());
    renderLink(signUp, i18n::tr.landing_page.sign_up());
    renderLink(forgotPassword, i18n::tr.landing_page.forgot_your_password());
    // The links stay enabled during a request; switching forms then keeps the flow's busy flag, so
    // the next form shows its submit button disabled too.
    renderLink(useSso, i18n::tr.landing_page.use_single_signon());
    renderLink(useToken, i18n::tr.landing_page.token.login_with_token());
}

MfaForm::MfaForm(QWidget *parent) : SignInForm(QStringLiteral("signIn.mfa"), parent)
{
    prompt = addParagraph(QStringLiteral("prompt"));
    code = addInput(QVInputType::number, QStringLiteral("code"));
    // QLineEdit does not take ownership of a validator, so the line edit is made its parent to
    // have the two deleted together.
    code->lineEdit()->setValidator(new OneTimeCodeValidator(code->lineEdit()));
    code->setAutofillHints({QStringLiteral("oneTimeCode")});
    code->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    addSubmitButton();
    back = addLink(QStringLiteral("back"));
}

bool MfaForm::isCodeComplete() const
{
    // Asks the OneTimeCodeValidator: "12345" is intermediate and gives false, "123456" is
    // acceptable and gives true.
    return code->lineEdit()->hasAcceptableInput();
}

void MfaForm::render(const SignInFlow &flow)
{
    prompt->setText(i18n::tr.landing_page.mfa.please_enter_the_code_generated_by_your_authenticator_a());
    code->setLabel(i18n::tr.landing_page.mfa.enter_6digit_code());
    renderSubmit(i18n::tr.common.ok(), flow.busy());
    // A shorter code would only be refused by the service.
    if (!isCodeComplete()) {
        // Only ever switches the button off: with six digits entered and a request running, it
        // stays disabled from renderSubmit().
        submitButton()->setEnabled(false);
    }
    renderLink(back, i18n::tr.common.back());
    // The code is being checked: leaving now would race its answer.
    back->setEnabled(!flow.busy());
}

SsoForm::SsoForm(QWidget *parent) : SignInForm(QStringLiteral("signIn.sso"), parent)
{
    prompt = addParagraph(QStringLiteral("prompt"));
    email = addInput(QVInputType::text, QStringLiteral("email"));
    email->setAutofillHints({QStringLiteral("email")});
    email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase |
                                           Qt::ImhNoPredictiveText);
    addSubmitButton();
    back = addLink(QStringLiteral("back"));
}

void SsoForm::render(const SignInFlow &flow)
{
    // Can change while the flow is busy: the heading is general at first and names the protocol
    // once the service has reported it.
    prompt->setText(ssoHeading(flow.ssoProtocol()));
    email->setLabel(i18n::tr.landing_page.sso.enter_email());
    renderSubmit(i18n::tr.landing_page.login(), flow.busy());
    // Unlike the code form's link, this one stays enabled while busy and reads as cancel. The flow
    // polls for as long as the answer is pending, so the user needs a way out.
    renderLink(back,
               flow.busy() ? i18n::tr.common.cancel() : i18n::tr.landing_page.sso.login_with_a_password());
}

TokenForm::TokenForm(QWidget *parent) : SignInForm(QStringLiteral("signIn.token"), parent)
{
    prompt = addParagraph(QStringLiteral("prompt"));
    token = addInput(QVInputType::text, QStringLiteral("token"));
    // The input type is plain text, so the token stays readable; the sensitive-data hint asks
    // input methods not to remember it.
    token->lineEdit()->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                           Qt::ImhNoPredictiveText);
    addSubmitButton();
    back = addLink(QStringLiteral("back"));
    generateToken = addLink(QStringLiteral("generateToken"));
}

void TokenForm::render(const SignInFlow &flow)
{
    prompt->setText(i18n::tr.landing_page.token.login_with_token());
    token->setLabel(i18n::tr.landing_page.token.enter_token());
    renderSubmit(i18n::tr.landing_page.login(), flow.busy());
    // Stays enabled during a request, with the same change of label as in the single sign-on form.
    renderLink(back,
               flow.busy() ? i18n::tr.common.cancel() : i18n::tr.landing_page.sso.login_with_a_password());
    renderLink(generateToken, i18n::tr.landing_page.token.generate_token());
}

#include "moc_sign_in_forms.cpp"
