import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// The number of friends, and the switch that lets requests in.
Rectangle {
    id: root

    property int count
    /// False while the list could not be read, when the count would say nothing.
    property bool known: true
    property bool locked

    signal lockClicked

    implicitHeight: 78
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.blue.top }
        GradientStop { position: 1; color: Theme.blue.bottom }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Picture { name: "🤝"; size: 52 }
        // Ten digits shrink to fit beside the button, rather than push it off the card.
        Title {
            objectName: "Countfreinds"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Layout.minimumWidth: implicitWidth * minimumPixelSize / size
            value: root.known ? Kit.grouped(root.count) : "؟"
            size: 32
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
        }
        Title { Layout.fillWidth: true; Layout.minimumWidth: implicitWidth; value: "دوست"; size: 20 }

        ColumnLayout {
            spacing: 0

            Label { Layout.alignment: Qt.AlignHCenter; value: "دریافت درخواست"; size: 12; bold: true }

            Button {
                objectName: "BtnLockRequest"
                Layout.preferredWidth: 112
                Layout.preferredHeight: Theme.touchTarget
                text: root.locked ? "غیرفعال" : "فعال"
                picture: root.locked ? "🔒" : "🔓"
                tone: root.locked ? Theme.quiet : Theme.green
                size: 16
                onClicked: root.lockClicked()
            }
        }
    }
}
