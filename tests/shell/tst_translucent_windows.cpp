// Dialogs drawn with rounded corners and a shadow on a transparent window: without a compositing
// window manager (the offscreen platform has none) the transparent pixels would show black, so
// the dialog is cut to its rounded box instead.
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/window_translucency.h"
#include "shell_test_support.h"
#include "tests/support/test_main.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

class TestTranslucentWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initShellForTests(); }

    void theOffscreenPlatformComposesNothing()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(!translucentWindowsComposited());
    }

    void aDialogIsCutToItsRoundedBox()
    {
        TestWindow w;
        auto *modal = new QVModal(QStringLiteral("Select target country"), &w.window);
        modal->setAttribute(Qt::WA_DeleteOnClose);
        modal->setContent(new QLabel(QStringLiteral("Germany")));
        modal->open();
        QVERIFY(QTest::qWaitForWindowExposed(modal));

        const QRegion mask = modal->mask();
        QVERIFY(!mask.isEmpty());
        const QRect shown = mask.boundingRect();
        // The shadow's margin is gone, and so are the corners of the box; its middle and the
        // middle of each edge stay.
        QVERIFY(modal->rect().contains(shown));
        QVERIFY(shown.width() < modal->width() && shown.height() < modal->height());
        QVERIFY(!mask.contains(shown.topLeft()));
        QVERIFY(!mask.contains(shown.bottomRight()));
        QVERIFY(mask.contains(shown.center()));
        QVERIFY(mask.contains(QPoint(shown.center().x(), shown.top() + 1)));
        QVERIFY(mask.contains(QPoint(shown.left() + 1, shown.center().y())));
        modal->close();
    }
};

QUELVANE_TEST_MAIN(TestTranslucentWindows)
#include "tst_translucent_windows.moc"
