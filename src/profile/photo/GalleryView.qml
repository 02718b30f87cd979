import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property GalleryStep controller

    title: "یک عکس انتخاب کن"
    onBack: controller.cancel()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            visible: grid.count > 0
            value: "عکسی رو که دوست داری بزن تا برش بدیم."
            color: Theme.muted
            centered: true
        }

        GridView {
            id: grid

            objectName: "galleryPictures"
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: Math.floor(width / 3)
            cellHeight: cellWidth
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.controller.pictures

            delegate: Pressable {
                id: cell

                required property url modelData
                required property int index

                objectName: "galleryPicture" + index
                text: "عکس " + (index + 1)
                width: grid.cellWidth
                height: grid.cellHeight
                pressedScale: 0.92
                onClicked: root.controller.choose(modelData)

                Card {
                    id: frame

                    anchors.fill: parent
                    anchors.margins: 5
                    color: Theme.well

                    Spinner { anchors.centerIn: parent; size: 34; visible: thumbnail.status === Image.Loading }

                    Picture {
                        anchors.centerIn: parent
                        visible: thumbnail.status === Image.Error
                        name: "🖼️"
                        size: 40
                        opacity: 0.6
                    }

                    Image {
                        id: thumbnail

                        objectName: "thumbnail"
                        anchors.fill: parent
                        anchors.margins: 6
                        source: cell.modelData
                        sourceSize.width: width * Kit.pixelRatio
                        sourceSize.height: height * Kit.pixelRatio
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        autoTransform: true
                        cache: false
                    }

                    // Rounds the photo's corners without a mask: a band of the card's colour covers them.
                    Rectangle {
                        anchors.fill: parent
                        radius: frame.radius
                        color: "transparent"
                        border.width: thumbnail.anchors.margins
                        border.color: frame.color
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: frame.radius
                        color: "transparent"
                        border.width: 2
                        border.color: cell.pressed ? Theme.gold.top : Theme.outline
                    }
                }
            }
        }

        Spinner {
            parent: grid
            anchors.centerIn: parent
            visible: root.controller.scanning
        }

        Notice {
            objectName: "noPictures"
            parent: grid
            anchors.centerIn: parent
            width: parent.width - 48
            visible: grid.count === 0 && !root.controller.scanning
            picture: "🏞️"
            text: "توی پوشه‌ی عکس‌ها و دانلودهات عکسی پیدا نکردیم. یه عکس اونجا بذار، یا با دوربین یکی بگیر!"
        }

        Button {
            objectName: "galleryCancel"
            Layout.alignment: Qt.AlignHCenter
            text: "بی‌خیال"
            tone: Theme.quiet
            size: 18
            onClicked: root.controller.cancel()
        }
    }
}
