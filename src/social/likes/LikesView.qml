import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

Page {
    id: root

    required property LikeController controller
    readonly property bool ownLikes: controller.tab === LikeController.ILiked

    title: "لایک‌ها"
    onBack: controller.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "tab"
            Layout.fillWidth: true
            titles: ["لایک کردم", "لایکم کردن"]
            current: root.controller.tab
            onChosen: index => root.controller.click_tab(index)
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 78
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.pink.top }
                GradientStop { position: 1; color: Theme.pink.bottom }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 18
                spacing: 10

                Picture { name: root.ownLikes ? "😍" : "🥰"; size: 52 }
                Label { Layout.fillWidth: true; value: root.ownLikes ? "محبوب‌های تو" : "طرفدارهای تو"; bold: true }
                Title { objectName: "txtCount"; value: "تعداد : " + root.controller.totalLike; size: 24 }
            }
        }

        StateList {
            objectName: "LikeContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            rows: root.controller.rows
            emptyPicture: "💌"
            emptyText: root.ownLikes ? "هنوز کسی رو لایک نکردی. کارت بازیکن‌ها رو باز کن و قلب رو بزن!"
                                     : "هنوز کسی لایکت نکرده. یه سر به چت‌روم‌ها بزن تا بشناسنت!"
            delegate: PlayerItem {
                id: row

                required property bool iLikedThem
                required property int positionOnPage

                entryPosition: positionOnPage
                // These rows open no card, so only their buttons answer a tap.
                silent: true
                pressedScale: 1

                RowAction {
                    objectName: "removeLike"
                    visible: root.ownLikes
                    text: "پس گرفتن لایک"
                    icon: "close"
                    tone: Theme.quiet
                    onClicked: root.controller.toggleLike(row.index)
                }

                Pressable {
                    objectName: "heart"
                    implicitWidth: Theme.touchTarget
                    implicitHeight: Theme.touchTarget
                    visible: !root.ownLikes
                    text: row.iLikedThem ? "پس گرفتن لایک" : "لایک"
                    onClicked: root.controller.toggleLike(row.index)

                    Heart { anchors.centerIn: parent; liked: row.iLikedThem; size: 36 }
                }
            }
        }
    }
}
