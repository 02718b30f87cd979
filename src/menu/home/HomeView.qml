import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Page {
    id: root

    required property PlayGameCanvas controller
    readonly property Doors doors: controller.doors

    hasHeader: false

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: -6
        spacing: 8

        HomeHeader { id: header; home: root.controller; onMenuRequested: sideMenu.open = true }

        ScrollColumn {
            id: page

            objectName: "homeScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            DailyRow { id: dailyRow; Layout.topMargin: 4; home: root.controller }

            PartyCard {
                id: party

                Layout.fillWidth: true
                implicitHeight: Math.min(196, root.height * 0.21)
                rounds: root.controller.roundsTeaser
                onClicked: root.doors.open(Doors.Party)
            }

            MainTiles { id: tiles; home: root.controller; tileHeight: Math.max(128, root.height * 0.158) }
            MoreDoors { doors: root.doors }
        }

        HomeFooter { Layout.fillWidth: true; doors: root.doors; onHomeClicked: toTop.restart() }
    }

    NumberAnimation { id: toTop; target: page; property: "contentY"; to: 0; easing.type: Easing.OutCubic }

    overlay: [
        SideMenu { id: sideMenu; home: root.controller },
        CoachMarksView {
            marks: root.controller.coachMarks
            targets: ({
                party: party,
                balances: header.balances,
                chat: tiles.chat,
                tournament: tiles.tournament,
                missions: dailyRow.missions,
                wheel: dailyRow.wheel,
                profile: header.profile
            })
        }
    ]
}
