import QtMultimedia
import QtQuick
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property PhotoStep controller

    title: "لبخند بزن!"
    onBack: controller.cancel()

    // Qt Multimedia is slow to start, so the page opens first and looks for a camera a moment later.
    Loader {
        anchors.fill: parent
        asynchronous: true

        sourceComponent: Item {
            id: camera

            readonly property bool found: devices.videoInputs.length > 0

            MediaDevices { id: devices }

            Loader {
                anchors.fill: parent
                active: root.visible && camera.found
                sourceComponent: Viewfinder { step: root.controller }
            }

            Notice {
                objectName: "noCamera"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: !camera.found
                picture: "📷"
                text: "دوربینی پیدا نشد! یه دوربین وصل کن، یا برگرد و عکست رو از گالری بردار."
            }
        }
    }
}
