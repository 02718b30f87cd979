#pragma once

#include "core/controller.h"

namespace core {

/// Stands in for a phone's share sheet: it shows a text, to be copied or mailed.
/// A feature that shares owns one, under an id of its own.
class ShareSheet : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)

public:
    ShareSheet(Services &services, QString id);

    void share(const QString &subject, const QString &text);

    /// How every invitation ends: a call to download the game, and its page in the market in use.
    QString downloadFooter() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void mail();

signals:
    void changed();

private:
    bool onBack() override;

    QString m_subject;
    QString m_text;
};

} // namespace core
