// The yardstick of bench_startup: a Qt widget program that does nothing but show one window.
// It prints the time of its first frame as the client's start-up trace does, then ends:
//
//   startup trace:    31.2 ms  first paint of the window  [monotonic 123456789 us]
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

class BareWindow : public QWidget {
public:
    explicit BareWindow(Clock::time_point mainStart) : m_mainStart(mainStart) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        // The frame is done once the event that paints it has been handled.
        QTimer::singleShot(0, this, [this] {
            const Clock::time_point now = Clock::now();
            std::fprintf(stderr, "startup trace: %8.1f ms  first paint of the window  [monotonic %lld us]\n",
                         std::chrono::duration<double, std::milli>(now - m_mainStart).count(),
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count()));
            std::fflush(stderr);
            QCoreApplication::quit();
        });
    }

private:
    Clock::time_point m_mainStart;
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    const Clock::time_point mainStart = Clock::now();
    QApplication app(argc, argv);
    BareWindow window(mainStart);
    window.resize(600, 720);
    window.show();
    return app.exec();
}
