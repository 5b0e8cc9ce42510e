#include "quelvane_app/rpc_client/answer_decoder.h"

#include <QThreadPool>

namespace answer_decoder {

QThreadPool &pool()
{
    static QThreadPool *const decoding = [] {
        auto *threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        // Kept for the life of the process: a new thread per answer would bring the allocator a
        // new arena each time.
        threads->setExpiryTimeout(-1);
        threads->setObjectName(QStringLiteral("answer decoder"));
        return threads;
    }();
    return *decoding;
}

} // namespace answer_decoder
