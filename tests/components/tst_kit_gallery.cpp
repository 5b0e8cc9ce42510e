/*
 * Renders the component kit into one PNG for a person to inspect. The single test shows the
 * gallery page, puts one input in focus and one list row under a simulated pointer, opens a select
 * dialog, then grabs page and dialog separately and paints the dialog into the slot the page
 * reserves for it. The checks cover the steps needed to get a picture, not how it looks.
 */
#include "kit_gallery.h"
#include "kit_test_support.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_config/config.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QHoverEvent>
#include <QPainter>
#include <QTest>

using namespace std::chrono_literals;

// Not a check of behaviour: draws the whole kit so that a person can look at it. Set
// QUELVANE_GALLERY_DIR to choose where the picture goes.
class TestKitGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initKitForTests();
        Config::Timings timings;
        // Far longer than the waits in this test, so the duration does not run out before the page
        // is grabbed.
        timings.alertDuration = 60s;
        Config::overrideTimingsForTests(timings);
    }

    void rendersEveryComponent()
    {
        KitGallery gallery = buildKitGallery();
        std::unique_ptr<QWidget> page(gallery.page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->activateWindow();
        static_cast<QVInput *>(gallery.focused)->focusInput();
        auto *list = qobject_cast<SelectListView *>(gallery.hovered);
        QVERIFY(list);
        const QPointF over =
            list->visualRect(list->model()->index(list->model()->rowCount() - 1, 0)).center();
        // The event is sent straight to the viewport, so the hover does not depend on where the
        // real pointer is.
        QHoverEvent hover(QEvent::HoverEnter, over, list->viewport()->mapToGlobal(over), QPointF(-1, -1));
        QCoreApplication::sendEvent(list->viewport(), &hover);

        QVModal *dialog = showSelectDialog(
            page.get(), [](int) {},
            {QStringLiteral("Automatic"), QStringLiteral("Chile"), QStringLiteral("Germany"),
             QStringLiteral("Japan"), QStringLiteral("Peru")},
            QStringLiteral("Select target country"), 2);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300); // hover fade, floating labels, spinners under way

        QImage image = page->grab().toImage();
        const QImage modal = dialog->grab().toImage();
        {
            // The inner scope ends the painter before the image is saved.
            QPainter painter(&image);
            const QPoint slot = gallery.dialogSlot->mapTo(page.get(), QPoint(0, 0));
            const QSize room = gallery.dialogSlot->size();
            // QImage::width() counts device pixels while the slot is measured in logical ones,
            // hence the division. A grab 800 wide at ratio 2 is 400 logical, so a slot 600 wide
            // gives an offset of 100.
            painter.drawImage(slot + QPoint((room.width() - modal.width() / modal.devicePixelRatio()) / 2, 0),
                              modal);
        }
        dialog->close();

        const QString directory = qEnvironmentVariableIsSet("QUELVANE_GALLERY_DIR")
                                      ? qEnvironmentVariable("QUELVANE_GALLERY_DIR")
                                      : QStringLiteral(QUELVANE_GALLERY_DEFAULT_DIR);
        QDir().mkpath(directory);
        const QString path = QDir(directory).filePath(QStringLiteral("kit_gallery.png"));
        QVERIFY(image.save(path));
        qInfo("Kit gallery written to %s", qPrintable(path));
    }
};

QUELVANE_TEST_MAIN(TestKitGallery)
#include "tst_kit_gallery.moc"
