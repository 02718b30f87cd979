#pragma once

#include <QQmlEngine>

/// Makes a QObject class known to QML as a type that views are handed but never create.
#define QML_CONTROLLER                                                                                       \
    QML_ELEMENT                                                                                              \
    QML_UNCREATABLE("Views are handed this object")

namespace platform {

/// Makes `object` the QML singleton of its type in this engine alone, so two games can share a process.
template <typename T>
void provide(QQmlEngine &engine, T &object)
{
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    engine.setProperty(T::staticMetaObject.className(), QVariant::fromValue<QObject *>(&object));
}

template <typename T>
T *provided(const QQmlEngine *engine)
{
    return qobject_cast<T *>(engine->property(T::staticMetaObject.className()).template value<QObject *>());
}

} // namespace platform
