import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Social
import Velqora.Ui

Page {
    id: root

    required property RequestFrensManager controller
    readonly property CardContent known: controller.content

    title: "کارت بازیکن"
    actions: IconButton {
        objectName: "reportButton"
        visible: !root.controller.own
        text: "گزارش تخلف"
        icon: "flag"
        iconColor: Theme.negative
        onClicked: root.controller.onReportButton()
    }
    onBack: controller.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        ScrollColumn {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10

            CardHero { Layout.fillWidth: true; card: root.controller }

            GridLayout {
                columns: 2
                rowSpacing: 6
                columnSpacing: 6

                Fact { objectName: "Request_Age"; picture: "🎂"; caption: "تولد"; value: root.known.facts.age }
                Fact { picture: "🙂"; caption: "جنسیت"; value: root.known.facts.gender }
                Fact { objectName: "Request_City"; picture: "📍"; caption: "شهر"; value: root.known.facts.city }
                Fact { picture: "💼"; caption: "شغل"; value: root.known.facts.job }
                Fact { picture: "🎓"; caption: "تحصیلات"; value: root.known.facts.education }
                Fact { picture: "💍"; caption: "وضعیت تاهل"; value: root.known.facts.relationship }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: about.implicitHeight + 24

                RowLayout {
                    id: about

                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    Picture { Layout.alignment: Qt.AlignTop; name: "💭"; size: 26 }
                    Paragraph { objectName: "Request_Info"; value: root.known.facts.info; size: 14 }
                }
            }

            Flow {
                objectName: "ScrollExtradata"
                Layout.fillWidth: true
                visible: root.known.hasTags
                spacing: 6

                Repeater { model: root.known.tags; TagChip {} }
            }
        }

        CardButtons { Layout.fillWidth: true; Layout.fillHeight: false; card: root.controller }
    }

    Connections {
        target: root.controller
        function onOpened() { scroll.contentY = 0 }
    }
}
