#pragma once

#include "core/controller.h"

namespace menu {
class MenuCanvasTransition;
}

namespace economy {

/// Turns coins into chat messages, one for one, once for each opening.
class TarazoController : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int balance READ balance NOTIFY changed)
    Q_PROPERTY(int amount MEMBER coin NOTIFY changed)

public:
    TarazoController(core::Services &services, menu::MenuCanvasTransition &menu);

    int balance() const;

    Q_INVOKABLE void OnSliderValueChanged(double value);
    Q_INVOKABLE void BtnConvert();
    Q_INVOKABLE void BtnShop();
    Q_INVOKABLE void Btnchat();

signals:
    void changed();

private:
    void onShown() override;
    void onHidden() override;

    menu::MenuCanvasTransition &m_menu;
    int coin = 0; ///< As many messages as coins.
    bool converted = false;
    bool goShop = false;
};

} // namespace economy
