/*
 * Declares the keypad's controller, in which one signal refreshes both the typed and the stored
 * number.
 */
#pragma once

#include "core/controller.h"

namespace menu {

/// Stores a number typed on a keypad, without a code.
class PhoneKeypad : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString currentText MEMBER currentText NOTIFY changed)
    Q_PROPERTY(QString storedNumber READ storedNumber NOTIFY changed)

public:
    explicit PhoneKeypad(core::Services &services);

    QString storedNumber() const;

    Q_INVOKABLE void clicknumber(int digit);
    // With an empty text this asks for left(-1), which returns the whole string, still empty.
    Q_INVOKABLE void removeLastCharacter() { setText(currentText.left(currentText.size() - 1)); }
    Q_INVOKABLE void clearText() { setText({}); }
    Q_INVOKABLE void submitmobile() { submit(); }

signals:
    void changed();

private:
    // The stored number can change elsewhere, as in PhoneVerification, so QML reads it again.
    void onShown() override { emit changed(); }
    void setText(const QString &text);
    platform::Task<> submit();

    QString currentText;
};

} // namespace menu
