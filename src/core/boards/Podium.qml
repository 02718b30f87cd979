import QtQuick
import Velqora.Core
import Velqora.Platform
import Velqora.Ui

// The first three of a board, from a list of BoardRow. Place n is named "rank<n>".
Item {
    id: root

    property RowModel places
    // The plus of each place, where the board pays any.
    property var prizes: []
    property string unit
    readonly property real placeWidth: (width - 12) / 3

    signal chosen(int rank)

    function placeX(index: int): real {
        return [1, 2, 0][index] * (placeWidth + 6)
    }

    function stepHeight(index: int): real {
        return [112, 94, 80][index]
    }

    implicitHeight: 246

    Repeater {
        model: 3

        Rectangle {
            id: step

            required property int index
            readonly property Tone tone: [Theme.gold, Theme.blue, Theme.orange][index]

            x: root.placeX(index)
            anchors.bottom: parent.bottom
            width: root.placeWidth
            height: root.stepHeight(index)
            radius: Theme.radius
            color: tone.lip

            Rectangle {
                width: parent.width
                height: parent.height - 5
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: step.tone.top }
                    GradientStop { position: 1; color: step.tone.bottom }
                }
            }

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: prize.visible ? -18 : -2
                name: "badges/rank" + (step.index + 1)
                size: parent.height - (prize.visible ? 44 : 28)
            }

            BoardScore {
                id: prize

                objectName: "prize" + (step.index + 1)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                height: 26
                visible: step.index < root.prizes.length
                score: root.prizes[step.index] ?? 0
                unit: Theme.plus

                SequentialAnimation on scale {
                    running: prize.visible && root.places.count > step.index
                    loops: 4
                    alwaysRunToEnd: true

                    NumberAnimation { to: 1.14; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
                }
            }
        }
    }

    Repeater {
        model: root.places

        Pressable {
            id: place

            required property int index
            required property string name
            required property int score
            required property int avatar
            required property string photo
            required property bool clan

            objectName: "rank" + (index + 1)
            text: name
            x: root.placeX(index)
            y: root.height - root.stepHeight(index) - height - 4
            width: root.placeWidth
            height: winner.height
            enabled: !clan
            onClicked: root.chosen(index + 1)

            Column {
                id: winner

                width: parent.width
                transformOrigin: Item.Bottom

                NumberAnimation on scale { from: 0.3; to: 1; duration: 400; easing.type: Easing.OutBack }

                BoardFace {
                    anchors.horizontalCenter: parent.horizontalCenter
                    clan: place.clan
                    avatar: place.avatar
                    photo: place.photo
                    ring: [Theme.gold, Theme.blue, Theme.orange][place.index]?.top ?? Theme.outline
                    size: place.index === 0 ? 70 : 60

                    Picture { x: -8; y: -14; visible: place.index === 0; name: "👑"; size: 34; rotation: -28 }
                }

                Label {
                    objectName: "name"
                    width: parent.width
                    value: place.name
                    isName: true
                    size: 14
                    bold: true
                    centered: true
                }

                BoardScore {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 26
                    score: place.score
                    unit: root.unit
                }
            }
        }
    }
}
