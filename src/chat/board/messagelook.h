#pragma once

#include "chat/room/catalogue.h"
#include "core/chat/chatrecord.h"

#include <QColor>

namespace core {
class ChatFilter;
struct Profile;
} // namespace core

namespace chat {

inline constexpr int defaultSizefont = 25;
inline constexpr int minSizefont = 20;
inline constexpr int maxSizefont = 40;

/// A message as a view shows it, in the appearance that the viewer had chosen when it came.
struct MessageLook {
    Q_GADGET
    QML_VALUE_TYPE(messageLook)
    Q_PROPERTY(bool own MEMBER own)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString sticker MEMBER sticker)
    Q_PROPERTY(QString quotedName MEMBER quotedName)
    Q_PROPERTY(QString quotedText MEMBER quotedText)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(QString photo MEMBER photo)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(bool vip MEMBER vip)
    Q_PROPERTY(bool framed MEMBER framed)
    Q_PROPERTY(chat::FrameEffect effect READ effect)
    Q_PROPERTY(QColor bubbleColor MEMBER bubbleColor)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(int fontSize MEMBER fontSize)

public:
    bool own = false;
    QString name;
    QString text;
    QString time;
    QString sticker;
    QString quotedName;
    QString quotedText;
    int avatar = 0;
    QString photo;
    QString badge;
    bool vip = false;
    bool framed = false;
    int matVip = 0;
    QColor bubbleColor;
    QColor textColor;
    int fontSize = 0;

    FrameEffect effect() const;
    bool operator==(const MessageLook &) const = default;
};

MessageLook lookOf(const core::Chat &record, const QString &photo, const core::Profile &viewer,
                   const core::ChatFilter &filter);

/// Nothing for a tier that has no badge.
QString supporterBadge(int tier);

/// Invalid when the viewer has chosen none.
QColor chosenTextColor(const core::Profile &viewer);
int chosenSizefont(const core::Profile &viewer);

} // namespace chat
