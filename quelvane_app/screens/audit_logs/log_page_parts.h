#pragma once

#include <QColor>
#include <QFont>
#include <QStackedWidget>
#include <QString>

class QLabel;
class QVBoxLayout;
class QVButton;
class QVIconButton;

// Pieces the audit-log pages and dialogs share.
namespace log_page_parts {

// A label that shows `text` as plain text (never as markup).
QLabel *plainLabel(const QString &text, qreal size, QFont::Weight weight = QFont::Normal,
                   const QColor &colour = QColor(0x14, 0x22, 0x55), QWidget *parent = nullptr);
void setLabelColour(QLabel *label, const QColor &colour);
// The monospace face for addresses, paths and log text.
QFont monoFont(qreal pixelSize);
// A thin vertical line between groups of a header bar.
QWidget *verticalSeparator(QWidget *parent = nullptr);
// A thin horizontal line under a section heading.
QWidget *horizontalDivider(QWidget *parent = nullptr);
// Paints `window` white and gives it a column without margins or spacing, for a window whose
// sections lie edge to edge.
QVBoxLayout *whiteColumn(QWidget *window);
// The round info button that opens the details of a row.
QVIconButton *detailsButton(const QString &tooltip, QWidget *parent = nullptr);

// Shades the pages use besides the kit's palette.
inline constexpr QColor green{0x16, 0xA3, 0x4A};
inline constexpr QColor blue{0x25, 0x63, 0xEB};
inline constexpr QColor teal{0x0D, 0x94, 0x88};
inline constexpr QColor orange{0xEA, 0x58, 0x0C};
inline constexpr QColor grey{0x6B, 0x72, 0x80};
inline constexpr QColor border{0xD1, 0xD5, 0xDB};
inline constexpr QColor boxGrey{0xF9, 0xFA, 0xFB};

} // namespace log_page_parts

// The body of a log page: a progress indicator while loading, the error with a retry button
// after a failure, an empty notice, or the page's own content.
class LogPageBody : public QStackedWidget {
    Q_OBJECT
public:
    // `name` prefixes the object names of the body's controls ("actionLogs" -> "actionLogs.retry").
    LogPageBody(const QString &name, QWidget *content, QWidget *parent = nullptr);

    void showLoading(const QString &text);
    // `hint` is a further line under the error text; none when empty.
    void showError(const QString &title, const QString &error, const QString &hint, const QString &retryLabel);
    void showEmpty(const QString &title, const QString &subtitle);
    void showContent();

    bool isLoadingShown() const { return currentWidget() == m_loading; }
    bool isErrorShown() const { return currentWidget() == m_error; }
    bool isEmptyShown() const { return currentWidget() == m_empty; }
    bool isContentShown() const { return currentWidget() == m_content; }
    QString errorText() const;
    QVButton *retryButton() const { return m_retry; }

signals:
    void retryRequested();

private:
    QWidget *m_loading;
    QLabel *m_loadingText;
    QWidget *m_error;
    QLabel *m_errorTitle;
    QLabel *m_errorText;
    QLabel *m_errorHint;
    QVButton *m_retry;
    QWidget *m_empty;
    QLabel *m_emptyTitle;
    QLabel *m_emptySubtitle;
    QWidget *m_content;
};
