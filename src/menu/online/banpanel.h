/*
 * Declares the panel for a ban, which offers fixed texts only, with no countdown and no paid way
 * out.
 */
#pragma once

#include "core/controller.h"
#include "menu/online/ruletexts.h"

namespace menu {

class BanPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::PenaltyTexts texts READ texts CONSTANT)

public:
    explicit BanPanel(core::Services &services);

    PenaltyTexts texts() const { return ruleTexts().ban; }

private:
    void onShown() override;
};

} // namespace menu
