import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property LocalAdvert controller

    anchors.fill: parent
    onOpenChanged: Kit.bannerHeight = open ? strip.height : 0

    Pressable {
        id: strip

        objectName: "bannerButton"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.bannerHeight
        text: root.controller.advert.headline
        pressedScale: 1
        onClicked: root.controller.followLink()

        Rectangle { anchors.fill: parent; color: Theme.paper }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: 10

            Picture { name: root.controller.advert.picture; size: 40 }
            Title { Layout.fillWidth: true; value: root.controller.advert.headline; size: 18; color: Theme.ink }
            AdvertMark {}
            Chip { value: root.controller.advert.callToAction; tone: Theme.green; size: 14; implicitHeight: 32 }
        }
    }
}
