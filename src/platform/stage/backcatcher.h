#pragma once

#include <QQuickItem>

namespace platform {

/// Sits in what opens over a screen's view, such as a list of choices, a drawer or a panel. While it is
/// active and visible, the back key goes to the one that became active last, and not to the screen.
class BackCatcher : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    /// What to say instead of closing, for what the back key may not close. Empty to close.
    Q_PROPERTY(QString hint MEMBER m_hint NOTIFY hintChanged)

public:
    using QQuickItem::QQuickItem;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    quint64 since() const { return m_since; }
    const QString &hint() const { return m_hint; }

    /// The active catcher within the view that became active last, if any.
    static BackCatcher *topIn(QQuickItem &view);

signals:
    void activeChanged();
    void hintChanged();
    /// The back key came, and there is no hint: close.
    void caught();

private:
    bool m_active = false;
    quint64 m_since = 0;
    QString m_hint;
};

} // namespace platform
