import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

// The player's bottles. Drawn up out of the strip, a bottle can be dropped into the pet's mouth; drawn
// sideways, the strip scrolls.
Card {
    id: root

    required property ClanPet controller
    required property PetStage stage
    // Where the lifted copy flies, above everything else of the page.
    required property Item dragLayer
    readonly property real liftDistance: 20

    implicitHeight: 150

    Connections {
        target: root.controller
        function onRefused() { shake.restart() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        RowLayout {
            Title { Layout.fillWidth: true; value: "بطری‌هات"; size: 16 }
            Label { value: "بکش بالا و بده به پت 👆"; size: 12; color: Theme.muted }
        }

        Rectangle {
            id: panelbottle

            objectName: "panelbottle"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 16
            color: Theme.well
            transform: Scale { id: squeeze; origin.x: panelbottle.width / 2; origin.y: panelbottle.height / 2 }

            Rectangle {
                id: flash

                anchors.fill: parent
                radius: parent.radius
                color: Theme.negative
                opacity: 0
            }

            ListView {
                id: strip

                objectName: "bottleStrip"
                anchors.fill: parent
                anchors.margins: 4
                orientation: ListView.Horizontal
                spacing: 4
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.controller.bottles
                delegate: cell
            }
        }
    }

    SequentialAnimation {
        id: shake

        ParallelAnimation {
            NumberAnimation { target: flash; property: "opacity"; to: 0.6; duration: 80 }
            // It shakes its head: only the width swings.
            SequentialAnimation {
                loops: 2
                NumberAnimation { target: squeeze; property: "xScale"; to: 1.15; duration: 150 }
                NumberAnimation { target: squeeze; property: "xScale"; to: 0.9; duration: 150 }
            }
        }
        NumberAnimation { target: squeeze; property: "xScale"; to: 1; duration: 200 }
        NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 150 }
    }

    Component {
        id: cell

        Item {
            id: bottle

            required property int index
            required property int bottleId
            required property string picture
            required property int count

            objectName: "bottle" + bottleId
            // As wide as its count, so that a stock of ten digits shows whole.
            width: Math.max(62, countChip.implicitWidth)
            height: ListView.view.height

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2
                name: bottle.picture
                size: 62
                opacity: bottle.count > 0 ? 1 : 0.35
            }

            Chip {
                id: countChip

                objectName: "txt_bot"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                value: Kit.grouped(bottle.count)
                tone: bottle.count > 0 ? Theme.violet : Theme.quiet
            }

            MouseArea {
                id: grip

                property point start
                property bool decided: false
                property bool lifted: false
                property bool overPet: false

                anchors.fill: parent
                // A bottle that is not there neither lifts nor scrolls the strip.
                preventStealing: lifted || bottle.count <= 0
                onPressed: mouse => {
                    start = Qt.point(mouse.x, mouse.y)
                    decided = bottle.count <= 0
                    lifted = false
                }
                onPositionChanged: mouse => {
                    if (!lifted) {
                        if (decided)
                            return
                        const dx = Math.abs(mouse.x - start.x)
                        const dy = Math.abs(mouse.y - start.y)
                        if (dx > dy) {
                            decided = true
                            return
                        }
                        if (dy <= root.liftDistance)
                            return
                        decided = true
                        lifted = true
                        copy.lift(bottle.bottleId, bottle.picture, grip.mapToItem(root.dragLayer, mouse.x, mouse.y))
                    }
                    copy.follow(grip.mapToItem(root.dragLayer, mouse.x, mouse.y))
                    setOverPet(root.isOverPet(grip, mouse))
                }
                onReleased: mouse => {
                    if (!lifted)
                        return
                    lifted = false
                    const over = root.isOverPet(grip, mouse)
                    overPet = false
                    if (over && root.controller.checkbottleExist(bottle.bottleId)) {
                        copy.eat(root.stage)
                    } else {
                        root.stage.mouthOpen = false
                        copy.flyBack(bottle.mapToItem(root.dragLayer, bottle.width / 2, 32))
                    }
                }
                onCanceled: {
                    if (lifted)
                        copy.flyBack(bottle.mapToItem(root.dragLayer, bottle.width / 2, 32))
                    lifted = false
                    setOverPet(false)
                }

                function setOverPet(over) {
                    if (over && !overPet)
                        Kit.soundRequested("pet_mouth")
                    overPet = over
                    root.stage.mouthOpen = over
                }
            }
        }
    }

    function isOverPet(grip, mouse) {
        const target = stage.target
        const point = grip.mapToItem(target, mouse.x, mouse.y)
        return target.contains(point)
    }

    // The see-through bottle that follows the finger.
    Picture {
        id: copy

        property int bottleId: 0

        function lift(id, picture, point) {
            bottleId = id
            name = picture
            fly.stop()
            scale = 0.7
            opacity = 0.6
            follow(point)
            visible = true
        }
        function follow(point) {
            x = point.x - width / 2
            y = point.y - height / 2
        }
        function eat(stage) {
            gulp.restart()
        }
        function swallowed() {
            visible = false
            root.stage.mouthOpen = false
            root.stage.crunch()
        }
        function hide() {
            visible = false
        }
        function flyBack(point) {
            homeX = point.x - width / 2
            homeY = point.y - height / 2
            fly.restart()
        }

        property real homeX: 0
        property real homeY: 0

        objectName: "cloneObject"
        parent: root.dragLayer
        z: 10
        size: 62
        visible: false

        SequentialAnimation {
            id: gulp

            NumberAnimation { target: copy; property: "scale"; to: 0; duration: 250 }
            ScriptAction { script: copy.swallowed() }
        }

        SequentialAnimation {
            id: fly

            ParallelAnimation {
                NumberAnimation { target: copy; property: "x"; to: copy.homeX; duration: 300; easing.type: Easing.InOutQuad }
                NumberAnimation { target: copy; property: "y"; to: copy.homeY; duration: 300; easing.type: Easing.InOutQuad }
                NumberAnimation { target: copy; property: "opacity"; to: 0; duration: 300 }
            }
            ScriptAction { script: copy.hide() }
        }
    }
}
