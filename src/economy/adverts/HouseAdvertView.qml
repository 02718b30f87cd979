import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Economy
import Velqora.Ui

// The linter does not know QImage, so it is off where the two pictures are bound.
Sheet {
    id: root

    required property AdsControllers controller

    title: "پیشنهاد ما"
    onDismissed: controller.close()

    Card {
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16

        Picture { anchors.centerIn: parent; visible: !banner.loaded; name: "🎮"; size: 72 }

        RemotePicture {
            id: banner

            objectName: "banner"
            anchors.fill: parent
            image: root.controller.banner // qmllint disable
            radius: Theme.radius
        }

        AdvertMark { anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 8 }
    }

    RowLayout {
        spacing: Theme.gap

        RemotePicture {
            objectName: "icon"
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            visible: loaded
            image: root.controller.icon // qmllint disable
            radius: 15
        }

        Title { objectName: "titleText"; Layout.fillWidth: true; value: root.controller.title }

        Chip {
            visible: root.controller.rate !== ""
            value: "⭐ " + root.controller.rate
            tone: Theme.quiet
            size: 15
        }
    }

    Paragraph { value: root.controller.description; maximumLineCount: 6; elide: Text.ElideRight }

    RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "cafebazaar"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.controller.cafebazaar !== ""
            text: "نصب از بازار"
            tone: Theme.green
            size: 18
            onClicked: root.controller.openlink(root.controller.cafebazaar)
        }

        Button {
            objectName: "myket"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.controller.myket !== ""
            text: "نصب از مایکت"
            tone: Theme.blue
            size: 18
            onClicked: root.controller.openlink(root.controller.myket)
        }
    }
}
