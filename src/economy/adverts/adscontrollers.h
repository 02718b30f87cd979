#pragma once

#include "core/controller.h"
#include "menu/adverts/houseadverts.h"

#include <QImage>

namespace economy {

/// The panel that presents one app from the server's list of house adverts.
class adsControllers : public core::Controller
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AdsControllers)
    QML_UNCREATABLE("Views are handed this object")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString rate READ rate NOTIFY changed)
    // Empty when the app is not in that store.
    Q_PROPERTY(QString cafebazaar READ cafebazaar NOTIFY changed)
    Q_PROPERTY(QString myket READ myket NOTIFY changed)
    Q_PROPERTY(QImage icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(QImage banner MEMBER m_banner NOTIFY changed)

public:
    adsControllers(core::Services &services, menu::HouseAdverts &adverts);

    bool hasAdverts() const { return !m_adverts.AdsList.isEmpty(); }
    /// Shows one of them at random.
    void showAny();

    QString title() const { return m_advert.title; }
    QString description() const { return m_advert.dec; }
    QString rate() const { return m_advert.rate; }
    QString cafebazaar() const;
    QString myket() const;

    Q_INVOKABLE void openlink(const QString &link);

signals:
    void changed();

private:
    platform::Task<> initAsync(menu::Ads advert);
    bool onBack() override;

    menu::HouseAdverts &m_adverts;
    menu::Ads m_advert;
    QImage m_icon;
    QImage m_banner;
};

} // namespace economy
