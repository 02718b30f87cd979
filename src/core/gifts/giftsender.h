#pragma once

#include "platform/async/scope.h"
#include "platform/provided.h"
#include "wire/transfers.h"

namespace core {

struct Services;

/// The amount of a coin gift, which a GiftAmount shows, and the sending of gifts with their toasts.
class GiftSender : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int coin READ amount NOTIFY amountChanged)

public:
    explicit GiftSender(Services &services);

    int amount() const { return coin; }
    void resetAmount() { setAmount(wire::minCoinGift); }
    Q_INVOKABLE void increaseCoin(bool type);

    /// Checks code and balance, files the gift and takes the coins. Yields whether it was filed.
    platform::Task<bool> sendCoins(QString inviteCode);

    /// Delivered at once, and free.
    platform::Task<> sendAsAdministrator(QString inviteCode, wire::TransferKind kind);

signals:
    void amountChanged();

private:
    void setAmount(int amount);
    bool checkCodeLength(const QString &inviteCode);

    Services &m_services;
    int coin = wire::minCoinGift;
    platform::Scope m_life;
};

} // namespace core
