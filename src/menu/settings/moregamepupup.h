#pragma once

#include "core/services.h"
#include "platform/provided.h"
#include "wire/record.h"

#include <QObject>
#include <QVariantList>

namespace menu {

struct MoreGameData {
    QString GameName;
    QString emoji;
    WIRE_RECORD(GameName, emoji)
};

/// The strip of the maker's other games, one list per store. It scrolls by itself until the player first
/// touches the screen.
class MoreGamePupUp : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    /// Each {GameName, emoji}.
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(bool isAutoScroll MEMBER isAutoScroll NOTIFY autoScrollStopped)

public:
    explicit MoreGamePupUp(const core::Services &services);

    QVariantList games() const;

    /// While the strip is shown, any press stops its scrolling for good.
    void watchTouches(bool watching);

    Q_INVOKABLE void OnGameClick(int index) const;

signals:
    void autoScrollStopped();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QList<MoreGameData> moreGameData;
    QString moreGameUrl;
    bool isAutoScroll = true;
};

} // namespace menu
