import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// A native advert as a card. It takes no room until one has loaded.
Card {
    id: root

    required property NativeAdListItem item

    objectName: "nativeAdvert"
    visible: item.loaded
    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Picture { name: root.item.advert.picture; size: 56 }

        ColumnLayout {
            spacing: 1

            Title { Layout.fillWidth: true; visible: root.item.hasHeadline; value: root.item.advert.headline; size: 17 }

            Paragraph {
                visible: root.item.hasDescription
                value: root.item.advert.description
                size: 12
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            RowLayout {
                spacing: 5

                AdvertMark {}
                Picture { name: root.item.advert.icon; size: 18 }
                Label { Layout.fillWidth: true; value: root.item.advert.advertiser; size: 12; color: Theme.faint }
            }
        }

        Button {
            objectName: "ctaButton"
            text: root.item.advert.callToAction
            tone: Theme.green
            size: 15
            onClicked: root.item.onClickAd()
        }
    }
}
