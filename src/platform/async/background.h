#pragma once

#include "platform/async/task.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <type_traits>

namespace platform {

/// Runs `work` on Qt's thread pool and yields what it returns on the main thread, for blocking work such as
/// reading a folder. `work` owns what it reads: it must share nothing that the main thread may change.
template <typename Work>
Task<std::invoke_result_t<Work>> inBackground(Work work)
{
    using Result = std::invoke_result_t<Work>;
    Promise<Result> promise;
    Task<Result> task = promise.task();
    QThreadPool::globalInstance()->start([work = std::move(work), promise = std::move(promise)]() mutable {
        auto value = work();
        // The promise moves on with the value, so that whoever waits is resumed on the main thread alone.
        // When the application has gone, so has whoever waited.
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [promise = std::move(promise), value = std::move(value)]() mutable {
                    promise.resolve(std::move(value));
                },
                Qt::QueuedConnection);
    });
    return task;
}

} // namespace platform
