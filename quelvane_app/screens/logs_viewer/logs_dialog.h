#pragma once

#include <QCoro/QCoroTask>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QVButton;
class QVIconButton;
class QVModal;
class QVariantAnimation;

enum class LogsState { loading, loaded, error };

// The body of the service log viewer: the service's log text with copy and reload buttons and a
// button that opens a prepared bug-report mail. The copy confirmation's timer and the scroll
// animation belong to the content and end with it.
class LogsDialogContent : public QWidget {
    Q_OBJECT
public:
    explicit LogsDialogContent(QWidget *parent = nullptr);

    LogsState state() const { return m_state; }
    QString logText() const { return m_logText; }
    QString platform() const { return m_platform; }
    QString errorText() const { return m_errorText; }
    bool isCopied() const { return m_copied; }

    // Asks the service for its log again; the current text stays until the answer arrives.
    void reload();
    void copyToClipboard();
    void sendEmail();

    QPlainTextEdit *logView() const { return m_view; }
    QVIconButton *copyButton() const { return m_copy; }
    QVIconButton *reloadButton() const { return m_reload; }
    QVButton *sendEmailButton() const { return m_send; }
    QLabel *errorLabel() const { return m_error; }

signals:
    void fetched();

protected:
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<void> fetch();
    void render();
    void scrollToEnd();

    LogsState m_state = LogsState::loading;
    QString m_logText;
    QString m_platform;
    QString m_errorText;
    QString m_version;
    bool m_copied = false;
    int m_fetchSerial = 0;
    QTimer m_copiedTimer;
    QTimer m_scrollDelay;

    QStackedWidget *m_pages;
    QWidget *m_loadingPage;
    QWidget *m_loadedPage;
    QWidget *m_errorPage;
    QLabel *m_loadingText;
    QLabel *m_errorTitle;
    QLabel *m_error;
    QPlainTextEdit *m_view;
    QVIconButton *m_copy;
    QVIconButton *m_reload;
    QVButton *m_send;
    QVariantAnimation *m_scroll;
};

// Opens the service log viewer over `screen`. It deletes itself when closed.
QVModal *showLogsDialog(QWidget *screen);
