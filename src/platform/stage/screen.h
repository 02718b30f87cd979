#pragma once

#include "platform/async/scope.h"
#include "platform/provided.h"

#include <QObject>

namespace platform {

class Stage;

/// Bottom to top. Within a layer, the screen shown last is on top.
enum class Layer { Screens, Banner, Notices, Keyboard, Dialog, Advert, Reward, Busy, Toast, System };

/// The controller of one screen. It puts itself on the stage, which loads its view on first use.
class Screen : public QObject
{
    Q_OBJECT
    QML_CONTROLLER

public:
    /// `view` is a path within the QML modules, such as "PartyGame/wheel/WheelView.qml".
    Screen(Stage &stage, QString id, QString view, Layer layer = Layer::Screens);
    ~Screen() override;

    const QString &id() const { return m_id; }

    bool isShown() const;
    void show();
    void hide();

    /// Plays the closing animation and then hides.
    Q_INVOKABLE void close();

protected:
    virtual void onShown() {}
    virtual void onHidden() {}

    /// Whether the screen deals with the back key itself. Only the top one is asked.
    virtual bool onBack() { return false; }

    Stage &m_stage;
    Scope m_life;  ///< For work that must finish even if the player leaves, such as a purchase.
    Scope m_visit; ///< Cancelled when the screen hides, so a late reply for an earlier visit is dropped.

private:
    friend class Stage;

    QString m_id;
};

} // namespace platform
