import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property InfoPanel controller

    title: "ولکورا چه‌جوریه؟"
    onDismissed: controller.close()

    Field {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: (implicitHeight - 12) * 9 / 16 + 12
        implicitHeight: Math.min(520, root.height - 230)

        Picture { anchors.centerIn: parent; name: "icon"; size: 120 }

        // Qt Multimedia is slow to start and large, so it is loaded only for as long as the panel is open.
        Loader {
            anchors.fill: parent
            anchors.margins: 6
            active: root.open
            asynchronous: true
            source: "InfoVideo.qml"
        }
    }

    Paragraph { value: "رفقات رو جمع کن، بطری رو بچرخون و ببین نوبت کیه: جرئت یا حقیقت؟"; centered: true }
}
