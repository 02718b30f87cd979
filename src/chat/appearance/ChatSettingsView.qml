import QtQuick
import QtQuick.Layouts
import Velqora.Chat
import Velqora.Core
import Velqora.Ui

Page {
    id: root

    required property SettingChatController controller

    title: "تنظیمات چت"
    onBack: controller.close()

    component Heading: Title {
        Layout.fillWidth: true
        Layout.bottomMargin: -8
        size: 18
    }

    component SwitchRow: RowLayout {
        id: row

        property string text
        property bool active

        signal clicked

        spacing: 8

        Label { Layout.fillWidth: true; value: row.text }
        Label { value: row.active ? "فعال" : "غیرفعال"; color: row.active ? Theme.positive : Theme.faint; size: 13 }
        Switch { objectName: "switch"; text: row.text; checked: row.active; onClicked: row.clicked() }
    }

    ScrollColumn {
        anchors.fill: parent

        AppearancePreview { Layout.fillWidth: true; controller: root.controller }

        Heading { value: "پس‌زمینه" }

        RowLayout {
            spacing: 6

            Repeater {
                model: root.controller.backgrounds

                Choice {
                    id: wallpaper

                    objectName: "background" + index
                    text: "پس‌زمینه " + (index + 1)
                    implicitHeight: 100
                    ticked: index === root.controller.background
                    onClicked: root.controller.setBackground(index)

                    Artwork {
                        anchors.fill: parent
                        source: Kit.picture(wallpaper.modelData.picture)
                        sourceSize.width: 64 * Kit.pixelRatio
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
        }

        Heading { value: "قاب آواتار (ویژه و حامی)" }

        RowLayout {
            spacing: 6

            Repeater {
                model: root.controller.effects

                Choice {
                    id: frame

                    objectName: "effect" + index
                    text: modelData.name
                    ticked: index === root.controller.effect
                    onClicked: root.controller.setEffectProf(index)

                    FramedAvatar {
                        anchors.centerIn: parent
                        avatar: Player.avatar
                        effect: frame.modelData
                        framed: true
                    }
                }
            }
        }

        Heading { value: "رنگ و اندازه‌ی متن" }

        ColorPicker {
            Layout.fillWidth: true
            current: root.controller.textColor
            onPicked: color => root.controller.colorChanged(color)
        }

        RowLayout {
            spacing: 8

            Label { Layout.fillWidth: true; value: "اندازه‌ی نوشته" }

            IconButton {
                objectName: "largerButton"
                text: "بزرگ‌تر"
                icon: "add"
                onClicked: root.controller.changeSizefont(true)
            }

            Title {
                objectName: "txtfontcount"
                Layout.preferredWidth: 36
                value: root.controller.sizefont
                centered: true
            }

            IconButton {
                objectName: "smallerButton"
                text: "کوچک‌تر"
                icon: "remove"
                onClicked: root.controller.changeSizefont(false)
            }
        }

        SwitchRow {
            objectName: "BtnLockEnter"
            text: "اعلام ورود من به عنوان حامی"
            active: root.controller.announcesEntry
            onClicked: root.controller.clickEnterhami()
        }

        SwitchRow {
            objectName: "BtnLocknotif"
            text: "دریافت اعلان‌ها"
            active: root.controller.receivesNotices
            onClicked: root.controller.clickNotif()
        }
    }
}
