import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

// The pet is full until the countdown ends.
Card {
    id: root

    required property ClanPet controller

    implicitHeight: 132

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Picture { name: "🧪"; size: 30 }
            Label { value: "پت سیره! معجون بعدی تا"; size: 15 }
            Title {
                objectName: "txt_timer_clan"
                value: root.controller.potion.text
                size: 22
                color: Theme.gold.top
            }
        }

        Button {
            objectName: "Btnopentournament"
            Layout.fillWidth: true
            text: "تا اون موقع بطری جمع کن"
            picture: "🏆"
            tone: Theme.orange
            size: 17
            onClicked: root.controller.Btnopentournament()
        }
    }
}
