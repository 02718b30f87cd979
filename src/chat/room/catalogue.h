#pragma once

#include "platform/json.h"

#include <QQmlEngine>

namespace chat {

struct PublicRoomLook {
    Q_GADGET
    QML_VALUE_TYPE(publicRoomLook)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString note MEMBER note)

public:
    QString title;
    QString picture;
    QString note;
    WIRE_RECORD(title, picture, note)
};

struct StickerEntry {
    Q_GADGET
    QML_VALUE_TYPE(stickerEntry)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString image MEMBER image)

public:
    int id = 0; ///< Its position, counted from 1.
    QString image;
    int price = 0; ///< Above 0, it needs the sticker pack or VIP.
    WIRE_RECORD(id, image, price)
};

/// A wallpaper, with the colours of the bubbles on it.
struct Background {
    Q_GADGET
    QML_VALUE_TYPE(chatBackground)
    Q_PROPERTY(QString picture MEMBER picture)

public:
    QString picture;
    QString colornormal;
    QString colorown;
    QString colorvip;
    WIRE_RECORD(picture, colornormal, colorown, colorvip)
};

/// The frame around the avatar of a supporter or VIP.
struct FrameEffect {
    Q_GADGET
    QML_VALUE_TYPE(frameEffect)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString light MEMBER light)
    Q_PROPERTY(QString dark MEMBER dark)

public:
    QString name;
    QString picture;
    QString light;
    QString dark;
    WIRE_RECORD(name, picture, light, dark)
};

/// What the chat's stored and received numbers stand for.
struct Catalogue {
    QList<PublicRoomLook> rooms;
    QStringList emoji;
    QList<Background> backgrounds;
    QList<FrameEffect> effects;
    QList<StickerEntry> StickerList;
    WIRE_RECORD(rooms, emoji, backgrounds, effects, StickerList)
};

const Catalogue &catalogue();

/// Views get lists of gadgets in this form.
template <typename List>
QVariantList toVariants(const List &list)
{
    QVariantList variants;
    for (const auto &entry : list)
        variants.append(QVariant::fromValue(entry));
    return variants;
}

} // namespace chat
