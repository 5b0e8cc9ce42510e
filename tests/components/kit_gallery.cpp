/*
 * Builds one page, 1440 wide, that shows the kit's widgets in several states, grouped under
 * headings. Small factories make configured widgets without a parent; row, column and section put
 * them into layouts, which gives them an owner. The builder for each topic returns one such widget
 * tree, and buildKitGallery joins the trees under a single page. Nothing is shown or rendered
 * here: the caller gets the page and raw pointers into its tree, valid only as long as the page
 * lives. Hover and focus are not applied either; the widgets meant to show them are just handed
 * out.
 */
#include "kit_gallery.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/spacing.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/render_error_message.h"
#include "quelvane_app/utils/select_list_view.h"

#include <QCoro/QCoroTask>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// In logical pixels. The side margins of 28 used in buildKitGallery leave 1440 - 56 = 1384 for the
// content.
constexpr int kPageWidth = 1440;

// The label has no parent, so the caller must put it into a layout or delete it. The colour is set
// on a copy of the label's current palette, so only the WindowText role changes. QLabel detects
// the text format by itself, so a value with bold tags, like the footer in landingMock, is drawn
// as rich text.
QLabel *text(const QString &value, qreal size = 12, QFont::Weight weight = QFont::Normal,
             QColor colour = QVPalette::darkBlue)
{
    auto *label = new QLabel(value);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Capitals are up to the caller: buttonsSection converts its type names before passing them in.
QLabel *caption(const QString &value)
{
    return text(value, 11, QFont::DemiBold, QVPalette::disabledGrey);
}

// A card with a heading, the way the gallery groups the components.
QVCard *section(const QString &title, QWidget *content)
{
    // The card is given one content widget, so the heading and the content are first joined in
    // this body, whose layout becomes responsible for both.
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(text(title, 16, QFont::ExtraBold));
    layout->addWidget(content);
    auto *card = new QVCard;
    card->setPadding(20);
    card->setContent(body);
    return card;
}

// Adding a child to the layout makes the box its parent, so a widget passed in is handed over. The
// children are centred vertically and sit at the left, because the stretch after them takes the
// leftover width.
QWidget *row(std::initializer_list<QWidget *> children, int spacing = 12)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children) {
        layout->addWidget(child, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    return box;
}

// Unlike row(), this adds no stretch at the end, so spare height goes to the children. Callers
// that want them packed at the top add the stretch through layout(), as buildKitGallery does.
// landingMock also relies on the layout being a QVBoxLayout that holds the children in the order
// given.
QWidget *column(std::initializer_list<QWidget *> children, int spacing = 10)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children) {
        layout->addWidget(child);
    }
    return box;
}

QVButton *button(const QString &label, QVButtonType type, int width = 0, bool enabled = true,
                 bool loading = false)
{
    auto *b = new QVButton(label, type);
    // A width of 0, the default, sets nothing, so the button keeps the width it was constructed
    // with.
    if (width > 0) {
        b->setButtonWidth(width);
    }
    b->setEnabled(enabled);
    b->setLoading(loading);
    return b;
}

// A grid with one line per button type and one column per state. Row 0 holds the state captions
// and column 0 the type names, so the first button sits at row 1, column 1.
QWidget *buttonsSection()
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(12);
    const QStringList heads = {QString(), QStringLiteral("ENABLED"), QStringLiteral("DISABLED"),
                               QStringLiteral("LOADING")};
    // The first heading is a placeholder for the column of type names. Starting at 1 makes no
    // caption for it and keeps c equal to the grid column.
    for (int c = 1; c < heads.size(); ++c) {
        layout->addWidget(caption(heads[c]), 0, c);
    }
    const QList<std::pair<QString, QVButtonType>> types = {
        {QStringLiteral("primary"), QVButtonType::primary},
        {QStringLiteral("secondary"), QVButtonType::secondary},
        {QStringLiteral("select"), QVButtonType::select},
        {QStringLiteral("link"), QVButtonType::link}};
    int r = 1;
    for (const auto &[name, type] : types) {
        layout->addWidget(caption(name.toUpper()), r, 0);
        const bool link = type == QVButtonType::link;
        const QString label = type == QVButtonType::select ? QStringLiteral("Automatic")
                              : link                       ? QStringLiteral("Customize nodes")
                                                           : QStringLiteral("Connect");
        // Links pass 0, which button() takes as no width at all, while the other types line up at
        // 150.
        const int width = link ? 0 : 150;
        layout->addWidget(button(label, type, width), r, 1);
        // Only enabled is false here. The loading button on the next line stays enabled, so column
        // 3 shows loading by itself and not mixed with the disabled look.
        layout->addWidget(button(label, type, width, false), r, 2);
        layout->addWidget(button(label, type, width, true, true), r, 3);
        ++r;
    }
    auto *withIcon = button(QStringLiteral("Send Email"), QVButtonType::primary, 150);
    withIcon->setIconName(QString::fromLatin1(QVIcons::email));
    // Only the size is named; the other members of the style keep their default values.
    withIcon->setTextStyle({.size = 15.0});
    auto *mapButton = new QVButton(QStringLiteral("Show map"), QVButtonType::secondary);
    mapButton->setIconName(QString::fromLatin1(QVIcons::map));
    mapButton->setButtonHeight(25);
    mapButton->setBackgroundColor(QVPalette::lightGrey);
    mapButton->setBorder(Qt::transparent, 0);
    mapButton->setTextStyle({.size = 12.0});
    // This button has no label, so its content comes from the icon widget passed to
    // setIconComponent, which sets the icon's size to 15 as well.
    auto *more = new QVButton(QString(), QVButtonType::secondary);
    more->setButtonWidth(50);
    more->setButtonHeight(25);
    more->setIconComponent(new QVIcon(QString::fromLatin1(QVIcons::more), 15));
    // After the four types r has gone from 1 to 5, so the icon examples land on the line below the
    // last type.
    layout->addWidget(caption(QStringLiteral("ICONS")), r, 0);
    layout->addWidget(withIcon, r, 1);
    // The pair spans columns 2 and 3, which are free because the icon examples have no disabled or
    // loading variant.
    layout->addWidget(row({mapButton, more}), r, 2, 1, 2);
    return grid;
}

QWidget *countdownSection()
{
    auto *countdown = new QVCountdownButton;
    // The source is a coroutine that finishes with 5 without waiting for anything, so the
    // countdown needs no service behind it. The lambda captures nothing, which matters if this is
    // changed: captures live in the lambda object and not in the coroutine's frame, so they are
    // gone once that object is.
    countdown->setSecondsSource([]() -> QCoro::Task<std::optional<int>> { co_return 5; });
    // For 5 this gives "Retrying in 5s". The letter after %1 is plain text; a digit there would be
    // read as part of the place marker.
    countdown->setCountdownLabel([](int s) { return QStringLiteral("Retrying in %1s").arg(s); });
    countdown->setPlainLabel([] { return QStringLiteral("Reconnecting..."); });
    countdown->setTypeSource([] { return QVButtonType::secondary; });
    countdown->setButtonHeight(44);
    countdown->setButtonWidth(QVButton::fullWidth);
    auto *waiting = button(QStringLiteral("Waiting..."), QVButtonType::secondary, QVButton::fullWidth, false);
    auto *connect = button(QStringLiteral("Connect"), QVButtonType::primary, QVButton::fullWidth);
    return column({countdown, waiting, connect});
}

// Leaving out the value gives a field without text, as for the token field in inputsSection.
QVInput *input(QVInputType type, const QString &label, const QString &value = {})
{
    auto *field = new QVInput(type, label);
    field->setText(value);
    return field;
}

// Returns the grid and also stores the email field of its first cell in *focused, so focused must
// not be null. The grid owns that field. It is not given the focus here.
QWidget *inputsSection(QWidget **focused)
{
    // The obscured field built further down has the same label and value, so the two password
    // cells in row 1 differ only in setObscured.
    auto *shown = input(QVInputType::password, QStringLiteral("Password"), QStringLiteral("correct-horse"));
    shown->setObscured(false);
    auto *disabled =
        input(QVInputType::text, QStringLiteral("Your email"), QStringLiteral("locked@quelvane.example"));
    disabled->setEnabled(false);
    auto *dns = input(QVInputType::ipAddr, QStringLiteral("Address"), QStringLiteral("1.1.1.1"));
    dns->setInputWidth(110);
    dns->setInputHeight(40);
    auto *code = input(QVInputType::number, QStringLiteral("Enter 6-digit code"), QStringLiteral("482913"));
    // The value holds two lines, and the field gets a height of 86 where the address field above
    // has 40.
    auto *filter = input(QVInputType::multiRoute, QStringLiteral("Enter Destination Filter"),
                         QStringLiteral("tcp;10.0.0.0/8;443\nudp;192.168.1.20;53"));
    filter->setInputHeight(86);
    filter->setSuffixWidget(
        new QVIconButton(QString::fromLatin1(QVIcons::info), QStringLiteral("Filter format")));
    auto *token = input(QVInputType::text, QStringLiteral("Enter token"));
    *focused = input(QVInputType::text, QStringLiteral("Your email"), QStringLiteral("ana@quelvane.example"));

    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(14);
    layout->addWidget(*focused, 0, 0);
    layout->addWidget(token, 0, 1);
    layout->addWidget(
        input(QVInputType::password, QStringLiteral("Password"), QStringLiteral("correct-horse")), 1, 0);
    layout->addWidget(shown, 1, 1);
    layout->addWidget(code, 2, 0);
    layout->addWidget(disabled, 2, 1);
    // The filter and the address line below it each span both columns.
    layout->addWidget(filter, 3, 0, 1, 2);
    layout->addWidget(row({text(QStringLiteral("Change DNS server: "), 13, QFont::DemiBold), dns}), 4, 0, 1,
                      2);
    return grid;
}

// Shows a checked, an unchecked and a checked but disabled box, in that order.
QWidget *checkboxesSection()
{
    auto *off = new QVCheckbox(false, QStringLiteral("Kill switch mode (preserve anonymity)"));
    auto *locked = new QVCheckbox(true, QStringLiteral("Start on App's boot"));
    locked->setEnabled(false);
    return column(
        {new QVCheckbox(true, QStringLiteral("Auto retry on connection lost (preserve connectivity)")), off,
         locked},
        2);
}

QWidget *statusSection()
{
    auto statusRow = [](QVStatusIndicatorState state, const QString &label) {
        return row({new QVStatusIndicator(state, 25), text(label, 16, QFont::Bold)}, 10);
    };
    // The last row puts loading icons of 16, 24 and 36 beside two indicators of 15. The first of
    // these is built from empty braces, so its state is the value-initialised one of the
    // parameter's type.
    return column({statusRow(QVStatusIndicatorState::active, QStringLiteral("Status: Connected")),
                   statusRow(QVStatusIndicatorState::loading, QStringLiteral("Status: Connecting...")),
                   statusRow(QVStatusIndicatorState::inactive, QStringLiteral("Status: Disconnected")),
                   row({new QVLoadingIcon(16), new QVLoadingIcon(24, QVPalette::accent),
                        new QVLoadingIcon(36, QVPalette::secondAccent), new QVStatusIndicator({}, 15),
                        new QVStatusIndicator(QVStatusIndicatorState::active, 15)},
                       16)},
                  12);
}

// Differs from row() in having no stretch at the end and no vertical alignment, so the indicator
// and the label get the full height of the table cell.
QWidget *statusCell(QVStatusIndicatorState state, const QString &label)
{
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new QVStatusIndicator(state, 12));
    layout->addWidget(text(label, 12));
    return cell;
}

QWidget *tableSection()
{
    auto *table = new QVDataTable;
    table->setHeader({QStringLiteral("Name"), QStringLiteral("Data source"), QStringLiteral("Status"),
                      QStringLiteral("Holonode"), QStringLiteral("Action")});
    auto action = [](const QString &label, QVButtonType type) {
        auto *b = new QVButton(label, type);
        b->setButtonHeight(28);
        b->setButtonWidth(96);
        b->setTextStyle({.size = 13.0});
        return b;
    };
    // Each row has five cells in the order of the header: plain strings for text, widgets for the
    // status and the action. A new header column needs a cell in each row.
    table->setRows({
        {QStringLiteral("Warehouse"), QStringLiteral("eth0 · 10.0.4.12"),
         statusCell(QVStatusIndicatorState::active, QStringLiteral("Connected")), QStringLiteral("Chile"),
         action(QStringLiteral("Disconnect"), QVButtonType::secondary)},
        {QStringLiteral("branch office"), QStringLiteral("wlan0 · 192.168.1.7"),
         statusCell(QVStatusIndicatorState::inactive, QStringLiteral("Disconnected")),
         QStringLiteral("Automatic"), action(QStringLiteral("Connect"), QVButtonType::primary)},
        {QStringLiteral("Lab"), QStringLiteral("eth1 · 172.16.0.3"),
         statusCell(QVStatusIndicatorState::loading, QStringLiteral("Connecting...")),
         QStringLiteral("Europe"), action(QStringLiteral("Connect"), QVButtonType::primary)},
        {QStringLiteral("  archive "), QStringLiteral("eth0 · 10.0.4.99"),
         statusCell(QVStatusIndicatorState::inactive, QStringLiteral("Disconnected")), QStringLiteral("Peru"),
         action(QStringLiteral("Connect"), QVButtonType::primary)},
    });
    // The names show how the table compares text. Ignoring case and outer spaces, ascending order
    // is archive, branch office, Lab, Warehouse; comparing raw characters would put branch office
    // last, since capitals come before small letters.
    table->sortByColumn(0);
    // Asked for after the rows are in, because a hint taken earlier could not include them. The
    // minimum keeps the page's layout from squeezing the table below that height.
    table->setMinimumHeight(table->sizeHint().height());
    return table;
}

// Stores the select list in *hovered, which must not be null; the returned row owns the list. No
// mouse position is set here, so whoever draws the page has to bring about the hover.
QWidget *textsSection(QWidget **hovered)
{
    auto *list = new SelectListView;
    list->setEntries({QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("10s")}, 1);
    list->fitToEntries(260, 381);
    *hovered = list;
    auto *error = new QVErrorText(QStringLiteral("Incorrect email or password."));
    return row(
        {column({caption(QStringLiteral("SELECT LIST")), list}, 6),
         column({caption(QStringLiteral("ERROR TEXT")), error, caption(QStringLiteral("ERROR MESSAGE")),
                 renderErrorMessage(QStringLiteral("Application encountered an unknown error."))},
                6)},
        40);
}

QWidget *iconsSection()
{
    // To add an icon it is enough to add its name, since the grid place comes from the running
    // index. The 51 names fill three lines of 17.
    const char *const names[] = {
        QVIcons::access,      QVIcons::services,     QVIcons::settings,     QVIcons::logs,
        QVIcons::bug,         QVIcons::status,       QVIcons::map,          QVIcons::mapPin,
        QVIcons::eye,         QVIcons::eyeOff,       QVIcons::chevronDown,  QVIcons::chevronUp,
        QVIcons::chevronLeft, QVIcons::chevronRight, QVIcons::check,        QVIcons::checkCircle,
        QVIcons::close,       QVIcons::cancel,       QVIcons::user,         QVIcons::userCircle,
        QVIcons::sync,        QVIcons::refresh,      QVIcons::arrowUp,      QVIcons::arrowDown,
        QVIcons::arrowRight,  QVIcons::unfold,       QVIcons::externalLink, QVIcons::language,
        QVIcons::signOut,     QVIcons::lock,         QVIcons::key,          QVIcons::info,
        QVIcons::error,       QVIcons::warning,      QVIcons::power,        QVIcons::copy,
        QVIcons::send,        QVIcons::email,        QVIcons::calendar,     QVIcons::eventNote,
        QVIcons::inbox,       QVIcons::swap,         QVIcons::folder,       QVIcons::more,
        QVIcons::shield,      QVIcons::plus,         QVIcons::edit,         QVIcons::trash,
        QVIcons::timeline,    QVIcons::route,        QVIcons::search};
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    int i = 0;
    for (const char *name : names) {
        // Indexes 0, 9, 18, 27, 36 and 45 get the second colour. As 9 and 17 share no factor,
        // these fall into different columns: 0, 9, 1, 10, 2 and 11.
        const QColor colour = i % 9 == 0 ? QVPalette::secondAccent : QVPalette::darkBlue;
        layout->addWidget(new QVIcon(QString::fromLatin1(name), 24, colour), i / 17, i % 17);
        ++i;
    }
    return grid;
}

// The landing frame's backdrop, for showing the kit composed into a screen.
class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // White goes down first, so a part of the widget that the picture leaves transparent or
        // uncovered does not show what lies behind.
        painter.fillRect(rect(), Qt::white);
        QVAssets::paintCover(painter, QRectF(rect()), QString::fromLatin1(QVAssets::background),
                             Qt::AlignBottom);
    }
};

// Serves both as the band of the whole page and as the bar of the landing mock. It sets no height
// of its own, so each user has to fix one.
class TopBar : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from corner to corner, so on a bar much wider than tall the colour
        // changes mainly from left to right.
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0.0, QVPalette::topBarStart);
        gradient.setColorAt(1.0, QVPalette::topBarEnd);
        painter.fillRect(rect(), gradient);
        // The picture's box is 139 by 40 and centred vertically: y is 8 on the bar 56 high and 12
        // on the band 64 high. Dividing by 2.0 keeps the half pixel when the height is odd.
        QVAssets::paintPicture(painter, QRectF(15, (height() - 40) / 2.0, 139, 40),
                               QString::fromLatin1(QVAssets::logoWhiteOnDark));
    }
};

class Logo : public QWidget {
public:
    // A bare QWidget has no size hint, so without a fixed size the layout would have nothing to
    // reserve for the picture.
    Logo() { setFixedSize(350, 100); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QVAssets::paintPicture(painter, QRectF(rect()), QString::fromLatin1(QVAssets::logo));
    }
};

// A still picture of a login screen, 600 by 720: none of its buttons is connected to anything. The
// layout is filled from top to bottom, so the order of the calls is the order on screen.
QWidget *landingMock()
{
    auto *window = new Backdrop;
    window->setFixedSize(600, 720);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new TopBar;
    bar->setFixedHeight(56);
    layout->addWidget(bar);
    layout->addSpacing(26);
    layout->addWidget(new Logo, 0, Qt::AlignHCenter);
    auto *title = text(QStringLiteral("Become Invisible"), 22, QFont::ExtraBold);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(14);

    auto *email =
        input(QVInputType::text, QStringLiteral("Your email"), QStringLiteral("ana@quelvane.example"));
    auto *password =
        input(QVInputType::password, QStringLiteral("Password"), QStringLiteral("hunter2hunter2"));
    auto *login = button(QStringLiteral("Login"), QVButtonType::primary, QVButton::fullWidth);
    auto *signUp = button(QStringLiteral("Sign up"), QVButtonType::link);
    auto *forgot = button(QStringLiteral("Forgot your password?"), QVButtonType::link);
    auto *links = new QWidget;
    auto *linkRow = new QHBoxLayout(links);
    linkRow->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one at the end share the spare width equally, which keeps the two links
    // centred as a pair.
    linkRow->addStretch(1);
    linkRow->addWidget(signUp);
    linkRow->addWidget(new Spacing(16, 0));
    linkRow->addWidget(forgot);
    linkRow->addStretch(1);
    auto *sso = button(QStringLiteral("Use single sign-on"), QVButtonType::link);
    auto *card = new QVCard;
    card->setCardWidth(400);
    card->setContent(column(
        {new QVErrorText(QStringLiteral("Incorrect email or password.")), email, password, login, links, sso},
        14));
    // The error text must stay the first child in the column above. The cast finds it by position
    // and gives null for a widget of another type.
    qobject_cast<QVErrorText *>(card->content()->layout()->itemAt(0)->widget())
        ->setAlignment(Qt::AlignHCenter);
    // column() adds its children without alignment, so they fill the width. The alignment of this
    // one link is therefore set afterwards through the layout.
    qobject_cast<QVBoxLayout *>(card->content()->layout())->setAlignment(sso, Qt::AlignHCenter);
    layout->addWidget(card, 0, Qt::AlignHCenter);
    // Takes the spare height, which pushes the footer down to 35 above the lower edge.
    layout->addStretch(1);
    auto *footer = text(QStringLiteral("Version 1.0.0   |   <b>Change language</b>"), 15, QFont::Normal,
                        QColor(0xCE, 0xCD, 0xCD));
    layout->addWidget(footer, 0, Qt::AlignHCenter);
    layout->addSpacing(35);
    // The bar is built with the window and left out of the layout, so it takes no room from the
    // content.
    new AlertBar(window, QStringLiteral("Please firstly disconnect"));
    return window;
}
} // namespace

// The page has no parent and belongs to the caller; deleting it also deletes the three widgets the
// other members point to. From top to bottom it holds the band, two columns of cards, the table,
// and the landing mock beside the icons and the dialog's place.
KitGallery buildKitGallery()
{
    KitGallery gallery;
    auto *page = new QWidget;
    // Makes the page paint the Window colour set below even when it is a child of another widget,
    // where a plain QWidget would let the parent show through.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QVPalette::lightGrey);
    page->setPalette(palette);
    page->setFixedWidth(kPageWidth);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 32);
    layout->setSpacing(24);
    auto *band = new TopBar;
    band->setFixedHeight(64);
    auto *bandLayout = new QHBoxLayout(band);
    // The left margin of 170 keeps clear of the logo, which TopBar paints from x = 15 to 15 + 139
    // = 154.
    bandLayout->setContentsMargins(170, 0, 28, 0);
    bandLayout->addStretch(1);
    bandLayout->addWidget(text(QStringLiteral("Component kit"), 18, QFont::Bold, Qt::white));
    layout->addWidget(band);

    auto *columns = new QWidget;
    auto *columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(28, 0, 28, 0);
    columnsLayout->setSpacing(24);

    // inputsSection fills this in while the left column is being built, and it is copied into the
    // gallery at the end. textsSection writes to gallery.hovered directly.
    QWidget *focused = nullptr;
    auto *left = column({section(QStringLiteral("Buttons"), buttonsSection()),
                         section(QStringLiteral("Inputs"), inputsSection(&focused)),
                         section(QStringLiteral("Checkboxes"), checkboxesSection())},
                        24);
    auto *middle = column({section(QStringLiteral("Countdown"), countdownSection()),
                           section(QStringLiteral("Status"), statusSection()),
                           section(QStringLiteral("Hover, errors"), textsSection(&gallery.hovered))},
                          24);
    // column() returns a QWidget whose layout is a QVBoxLayout, so the cast holds. The stretch
    // below the cards takes spare height that would otherwise make them taller.
    qobject_cast<QVBoxLayout *>(left->layout())->addStretch(1);
    qobject_cast<QVBoxLayout *>(middle->layout())->addStretch(1);
    // The middle column has the stretch factor and gets the rest: 1384 - 24 - 640 = 720.
    left->setFixedWidth(640);
    columnsLayout->addWidget(left, 0, Qt::AlignTop);
    columnsLayout->addWidget(middle, 1, Qt::AlignTop);
    layout->addWidget(columns);

    auto *wide = new QWidget;
    auto *wideLayout = new QHBoxLayout(wide);
    wideLayout->setContentsMargins(28, 0, 28, 0);
    wideLayout->setSpacing(24);
    wideLayout->addWidget(section(QStringLiteral("Table"), tableSection()), 1);
    layout->addWidget(wide);

    auto *bottom = new QWidget;
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(28, 0, 28, 0);
    bottomLayout->setSpacing(24);
    bottomLayout->addWidget(landingMock(), 0, Qt::AlignTop);
    // The widget is empty, so only its fixed size keeps this room free in the card.
    gallery.dialogSlot = new QWidget;
    gallery.dialogSlot->setFixedSize(390, 330);
    auto *side = column({section(QStringLiteral("Icons"), iconsSection()),
                         section(QStringLiteral("Select dialog"), gallery.dialogSlot)},
                        24);
    qobject_cast<QVBoxLayout *>(side->layout())->addStretch(1);
    // The side column gets 1384 - 24 - 600 = 760. Icons 24 wide need 17 * 24 + 16 * 14 = 632 for a
    // line, and the card's padding of 20 on both sides makes that 672, so a line fits.
    bottomLayout->addWidget(side, 1, Qt::AlignTop);
    layout->addWidget(bottom);

    gallery.page = page;
    gallery.focused = focused;
    return gallery;
}
