import QtMultimedia
import QtQuick
import Velqora.Profile
import Velqora.Ui

Page {
    id: root

    required property PhotoStep controller
    readonly property bool hasCamera: devices.videoInputs.length > 0

    title: "لبخند بزن!"
    onBack: controller.cancel()

    MediaDevices { id: devices }

    Loader {
        anchors.fill: parent
        active: root.visible && root.hasCamera
        sourceComponent: Viewfinder { step: root.controller }
    }

    Notice {
        objectName: "noCamera"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: !root.hasCamera
        picture: "📷"
        text: "دوربینی پیدا نشد! یه دوربین وصل کن، یا برگرد و عکست رو از گالری بردار."
    }
}
