#pragma once

#include "platform/provided.h"

namespace core {

class KeysManger;

/// The text of one field. A controller owns it, a TextField shows it, and the keyboard types into it.
class TextEntry : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY selectedChanged)

public:
    struct Options {
        int maxLength = 200;
        int maxLines = 1;
        bool allowsEmoji = false; ///< Whether the keyboard's emoji page opens.
        bool secret = false;      ///< Shown as dots.
    };

    explicit TextEntry(KeysManger &keyboard) : TextEntry(keyboard, Options()) {}
    TextEntry(KeysManger &keyboard, Options options) : m_keyboard(keyboard), m_options(options) {}
    ~TextEntry() override;

    const Options &options() const { return m_options; }
    const QString &text() const { return m_text; }
    bool isSelected() const;
    Q_INVOKABLE bool isSecret() const { return m_options.secret; }

    /// Cuts what goes beyond the limits.
    void setText(const QString &text);
    void clear() { setText({}); }

    /// Opens the keyboard on this field.
    Q_INVOKABLE void select();
    /// Closes the keyboard, if it is on this field. The text stays.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void submit() { emit submitted(); }

signals:
    void textChanged();
    void selectedChanged();
    void submitted();

private:
    KeysManger &m_keyboard;
    Options m_options;
    QString m_text;
};

} // namespace core
