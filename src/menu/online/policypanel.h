#pragma once

#include "core/controller.h"
#include "menu/online/ruletexts.h"

namespace menu {

/// The rules, which the player accepts once before going online.
class PolicyPanel : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::RuleTexts texts READ texts CONSTANT)

public:
    explicit PolicyPanel(core::Services &services);

    RuleTexts texts() const { return ruleTexts(); }

    Q_INVOKABLE void onPolicyButton(bool ticked);
};

} // namespace menu
