#pragma once

#include <QWidget>

class BrandedColumn;
class LayoutCentered;

// The frame of the sign-in pages: the background picture, the logo and title above one
// content, and, when asked for, the footer with the client's version and the language link.
class LandingPageLayout : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `content`.
    LandingPageLayout(QWidget *content, bool footer, QWidget *parent = nullptr);

    // Replaces the content (the old one is deleted).
    void setContent(QWidget *content);
    QWidget *content() const;
    LayoutCentered *frame() const { return m_frame; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void renderFooter();

    LayoutCentered *m_frame;
    BrandedColumn *m_column;
};
