import QtMultimedia
import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

// The default camera's picture, and its shutter. The camera runs as long as this exists.
ColumnLayout {
    id: root

    required property PhotoStep step

    spacing: Theme.margin

    CaptureSession {
        videoOutput: picture
        camera: Camera { active: true; onErrorOccurred: root.step.cancel() }
        imageCapture: ImageCapture {
            id: shutter

            onImageCaptured: (requestId, photo) => root.step.answer(photo)
            onErrorOccurred: root.step.cancel()
        }
    }

    VideoOutput { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }

    Button {
        objectName: "shutterButton"
        Layout.fillWidth: true
        enabled: shutter.readyForCapture
        text: "عکس بگیر"
        picture: "📸"
        onClicked: shutter.capture()
    }
}
