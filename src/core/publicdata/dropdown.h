#pragma once

#include "platform/provided.h"

namespace core {

/// A single-choice list. A controller owns it and a DropdownField shows it.
class Dropdown : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QStringList options MEMBER m_options NOTIFY optionsChanged)
    Q_PROPERTY(int value READ value WRITE select NOTIFY valueChanged)

public:
    /// A list is never empty.
    explicit Dropdown(QStringList options) : m_options(std::move(options)) {}

    int value() const { return m_value; }
    const QString &caption() const { return m_options.at(m_value); }
    /// The caption in the form that is stored and searched for.
    QString shapedCaption() const;

    /// A position beyond the end selects the last option.
    void select(int position);

    /// Also returns to position 0.
    void setOptions(QStringList options);

signals:
    void optionsChanged();
    void valueChanged();

private:
    QStringList m_options;
    int m_value = 0;
};

} // namespace core
