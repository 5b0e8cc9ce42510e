#include "quelvane_runtime/main_thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// The function travels as an event of its own, made complete before it is posted: after the
// post only the user-interface thread touches it, runs it and deletes it (also when the loop
// ends before it ran). Qt's event queue locks inside Qt, where a thread checker cannot see; under
// one the hand-over is announced by hand, with one token standing for the queue's lock.
#if defined(__SANITIZE_THREAD__)
#define QUELVANE_THREAD_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUELVANE_THREAD_CHECKER 1
#endif
#endif

#ifdef QUELVANE_THREAD_CHECKER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace {

#ifdef QUELVANE_THREAD_CHECKER
char queueToken;
void announcePost() { __tsan_release(&queueToken); }
void announceTakeOver() { __tsan_acquire(&queueToken); }
#else
void announcePost() {}
void announceTakeOver() {}
#endif

class MainThreadCall : public QEvent {
public:
    static QEvent::Type eventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    explicit MainThreadCall(std::function<void()> fn) : QEvent(eventType()), m_fn(std::move(fn)) {}
    ~MainThreadCall() override { announceTakeOver(); }
    void run()
    {
        announceTakeOver();
        m_fn();
    }

private:
    std::function<void()> m_fn;
};

class MainThreadReceiver : public QObject {
public:
    bool event(QEvent *event) override
    {
        announceTakeOver(); // before anything of a posted call is read
        if (event->type() != MainThreadCall::eventType())
            return QObject::event(event);
        static_cast<MainThreadCall *>(event)->run();
        return true;
    }
};

// Lives in the user-interface thread for the rest of the process.
QObject *receiverIn(QCoreApplication *app)
{
    static QObject *const receiver = [app] {
        auto *made = new MainThreadReceiver;
        made->moveToThread(app->thread());
        return made;
    }();
    return receiver;
}

} // namespace

void postToMainThread(std::function<void()> fn)
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;  // no event loop any more: the process is ending
    auto *call = new MainThreadCall(std::move(fn));
    QObject *receiver = receiverIn(app);
    announcePost();
    QCoreApplication::postEvent(receiver, call);
}
