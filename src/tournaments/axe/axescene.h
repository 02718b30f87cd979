#pragma once

#include "tournaments/axe/endlesscontroller.h"

#include <QQuickItem>

namespace tournaments::axe {

/// Draws the field's pictures straight into the scene graph: an action game moves too many of them, too
/// often, for an item each.
class AxeScene : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tournaments::axe::EndlessController *controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY unitChanged)

public:
    AxeScene();

    EndlessController *controller() const { return m_controller; }
    void setController(EndlessController *controller);

signals:
    void controllerChanged();
    void unitChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    EndlessController *m_controller = nullptr;
    QMetaObject::Connection m_framed;
    std::vector<AxeSprite> m_sprites;
    double m_unit = 50;
};

} // namespace tournaments::axe
