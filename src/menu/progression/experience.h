#pragma once

#include "core/controller.h"

namespace menu {

/// Adds XP, and shows it rising over whatever is on screen, followed by the banner of a new level.
class Experience : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    /// Empty while there is no banner.
    Q_PROPERTY(QString levelUpText MEMBER m_levelUpText NOTIFY levelUpChanged)

public:
    explicit Experience(core::Services &services);

    void setXP(int count);

signals:
    void gained(const QString &text);
    void levelUpChanged();

private:
    platform::Task<> showlvlup();

    QString m_levelUpText;
    platform::Scope m_banner;
};

} // namespace menu
