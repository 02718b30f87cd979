/*
 * Declares the controller of the update dialog. One dialog serves two purposes, and whether
 * m_offer is filled tells QML which of them to show.
 */
#pragma once

#include "core/controller.h"
#include "menu/update/releases.h"

#include <QVariant>

namespace menu {

class MenuCanvasTransition;

/// At each start, offers the store's newer version, or tells what is new in the installed one.
class UpdateManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool offersUpdate READ offersUpdate NOTIFY changed)
    Q_PROPERTY(QString changes READ changes NOTIFY changed)
    Q_PROPERTY(bool forced READ isForced NOTIFY changed)
    Q_PROPERTY(QVariant news READ news CONSTANT)

public:
    UpdateManager(core::Services &services, MenuCanvasTransition &menu);

    bool offersUpdate() const { return m_offer.has_value(); }
    // Empty without an offer, so QML may read it in either mode.
    QString changes() const { return m_offer ? m_offer->changes : QString(); }
    bool isForced() const { return m_offer && m_offer->forced; }
    QVariant news() const;

    Q_INVOKABLE void onUpdateVersionButton();
    Q_INVOKABLE void getCoin();

signals:
    void changed();

private:
    // Overridden so that the back key cannot dismiss a forced update.
    bool onBack() override;

    void UpdateApp();
    platform::Task<> UpdateDirect(QString store);
    platform::Task<> Updatemyket();
    void present(std::optional<UpdateOffer> offer);
    void EndPopup();
    int installed() const;

    // Replaced by present(), which then emits changed() for all three properties read from it.
    // Empty until a reply has brought an offer.
    std::optional<UpdateOffer> m_offer;
};

} // namespace menu
