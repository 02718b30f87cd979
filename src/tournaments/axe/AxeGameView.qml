import QtQuick
import QtQuick.Layouts
import Velqora.Tournaments
import Velqora.Ui

Page {
    id: root

    required property EndlessController controller
    readonly property int phase: controller.phase

    title: "تبر"
    margins: 0
    onBack: controller.closePanelaxeGame()
    background: Picture { anchors.fill: parent; name: "axe/backdrop"; fillMode: Image.PreserveAspectCrop }
    actions: Chip {
        objectName: "txtTimer"
        value: "⏰ " + root.controller.dayLeft
        width: 112
        tone: Theme.quiet
        size: 15
    }

    // The panels are made the first time they open, and kept; they open once made, so that they still spring.
    overlay: [
        Loader {
            id: helpLoader

            property bool ready: false

            anchors.fill: parent
            active: root.controller.help || item !== null
            onLoaded: ready = true
            sourceComponent: AxeHelp { controller: root.controller; open: helpLoader.ready && root.controller.help }
        },

        Loader {
            id: loseLoader

            property bool ready: false

            anchors.fill: parent
            active: root.phase === EndlessController.Lost || item !== null
            onLoaded: ready = true
            sourceComponent: Panel {
                objectName: "loosePanel"
                open: loseLoader.ready && root.phase === EndlessController.Lost
                closable: false
                backHint: "برای ادامه، دکمه‌ی «" + submit.text + "» را بزنید."
                title: root.controller.seconds > 0 ? "تبرهات تموم شد!" : "وقت تموم شد!"
                picture: "axe/target_score0"
                onOpenChanged: if (open) burst.play()
                // From the card's top edge and behind it, so that no piece crosses its title or counts.
                behind: Burst { id: burst; anchors.horizontalCenter: parent.horizontalCenter }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    LevelCounter {
                        objectName: "scoreLoseText"
                        Layout.fillWidth: true
                        picture: "🎯"
                        caption: "امتیاز"
                        value: Kit.grouped(root.controller.lostScore)
                        valueColor: Theme.gold.top
                    }

                    LevelCounter {
                        objectName: "coinLoseText"
                        Layout.fillWidth: true
                        picture: Theme.coin
                        caption: "سکه"
                        value: Kit.grouped(root.controller.lostCoins)
                    }
                }

                Paragraph {
                    Layout.fillWidth: true
                    visible: root.controller.doubled
                    value: "شتاب‌دهنده‌ت روشنه، امتیاز و سکه‌ها دو برابر شد!"
                    color: Theme.positive
                    size: 14
                    centered: true
                }

                Button {
                    id: submit

                    objectName: "submitButton"
                    Layout.fillWidth: true
                    text: root.controller.lostScore > 0 ? "ثبت امتیاز" : "باشه"
                    picture: "🏁"
                    onClicked: root.controller.setLeaderboard()
                }
            }
        }
    ]

    Connections {
        target: root.controller

        function onScored(points: int, x: real, y: real) {
            floatingPoints.createObject(field, { x: x * field.unit, y: y * field.unit, value: "+" + points })
        }
        function onEffect(kind: string, x: real, y: real) {
            hitEffect.createObject(field, { x: x * field.unit, y: y * field.unit, kind: kind, unit: field.unit })
        }
        function onPicked(picture: string, x: real, y: real) {
            pickedIcon.createObject(field, { x: x * field.unit, y: y * field.unit, name: picture })
        }
    }

    Component { id: hitEffect; AxeEffect { z: 30 } }

    Component {
        id: floatingPoints

        Item {
            id: floater

            property alias value: points.value

            z: 40
            Title {
                id: points

                x: -width / 2
                y: -height / 2 - 30 * scale
                size: 30
                color: Theme.gold.top
                style: Text.Outline
                styleColor: Theme.gold.lip
                NumberAnimation on scale { from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
            }
            Timer { running: true; interval: 500; onTriggered: floater.destroy() }
        }
    }

    Component {
        id: pickedIcon

        Item {
            id: picked

            property alias name: icon.name

            z: 40
            Picture {
                id: icon

                x: -width / 2
                size: 44
                NumberAnimation on y { from: -22; to: -110; duration: 700; easing.type: Easing.OutCubic }
                NumberAnimation on opacity { from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
            }
            Timer { running: true; interval: 700; onTriggered: picked.destroy() }
        }
    }

    // The stage's lights hang below the counters, whose translucent cards they would cross.
    Picture {
        anchors.top: hud.bottom
        anchors.topMargin: 6
        width: parent.width
        height: width * 72 / 390
        name: "axe/garland"
        fillMode: Image.Stretch
    }

    Item {
        id: field

        readonly property real unit: width / root.controller.fieldWidth

        objectName: "field"
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        onHeightChanged: root.controller.setFieldHeight(height / unit)
        Component.onCompleted: root.controller.setFieldHeight(height / unit)

        MouseArea {
            anchors.fill: parent
            enabled: root.phase === EndlessController.Running
            onPressed: mouse => root.controller.throwAt(mouse.x / field.unit, mouse.y / field.unit)
        }

        AxeScene { anchors.fill: parent; controller: root.controller; unit: field.unit }
    }

    ColumnLayout {
        id: hud

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        anchors.topMargin: 4
        spacing: 8

        RowLayout {
            spacing: Theme.gap

            LevelCounter {
                objectName: "scoreText"
                Layout.fillWidth: true
                picture: "🎯"
                caption: "امتیاز"
                value: Kit.grouped(root.controller.score)
                valueColor: Theme.gold.top
            }
            LevelCounter {
                objectName: "bestScoreText"
                Layout.fillWidth: true
                picture: "🏆"
                caption: "رکورد"
                value: Kit.grouped(root.controller.best)
            }
            LevelCounter {
                objectName: "coinText"
                Layout.fillWidth: true
                picture: Theme.coin
                caption: "سکه"
                value: Kit.grouped(root.controller.coins)
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: 46

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 12
                spacing: 8

                Row {
                    objectName: "axeRow"
                    spacing: 2

                    Repeater {
                        model: 3

                        Picture {
                            required property int index

                            name: "axe/icon_axe"
                            size: 32
                            opacity: index < root.controller.axes ? 1 : 0.3
                            scale: index < root.controller.axes ? 1 : 0.85

                            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                        }
                    }
                }

                Picture {
                    name: "axe/fire"
                    size: 30
                    visible: root.controller.rage
                    SequentialAnimation on scale {
                        running: root.controller.rage
                        loops: Animation.Infinite
                        NumberAnimation { to: 1.15; duration: 300 }
                        NumberAnimation { to: 0.95; duration: 300 }
                    }
                }

                ProgressBar {
                    objectName: "timerSlider"
                    Layout.fillWidth: true
                    value: root.controller.timeLeft
                    tone: root.controller.timeLeft > 0.25 ? Theme.green : Theme.pink
                }

                Title {
                    objectName: "timeText"
                    Layout.preferredWidth: 30
                    value: root.controller.seconds
                    size: 20
                    centered: true
                }
            }
        }
    }

    RowLayout {
        objectName: "PanelGamestart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        visible: root.phase === EndlessController.Ready
        spacing: 10

        Door {
            objectName: "leaderboardButton"
            text: "برترین‌ها"
            picture: "🥇"
            tone: Theme.blue
            onClicked: root.controller.openLeaderboard()
        }

        Button {
            objectName: "axeStartButton"
            Layout.fillWidth: true
            implicitHeight: 72
            text: "شروع با " + root.controller.price + " سکه"
            picture: Theme.coin
            size: 22

            SequentialAnimation on scale {
                running: root.phase === EndlessController.Ready
                loops: Animation.Infinite
                NumberAnimation { to: 1.04; duration: 550; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 550; easing.type: Easing.InOutSine }
            }
            onClicked: root.controller.StartGame()
        }

        Door {
            objectName: "helpButton"
            text: "راهنما"
            picture: "axe/target_score1"
            tone: Theme.violet
            onClicked: root.controller.openHelp()
        }
    }
}
