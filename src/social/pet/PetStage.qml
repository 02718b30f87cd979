import QtQuick
import Velqora.Social
import Velqora.Ui

// The pet on its stage. A tap makes it react; a bottle held over it opens its mouth.
Item {
    id: root

    required property ClanPet controller
    property bool mouthOpen: false
    readonly property Item target: figure

    // Where a bottle eaten at `point` of this item breaks.
    function crunch() {
        shards.play()
    }

    implicitHeight: 240

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: Math.min(parent.width, 280)
        height: 40
        radius: 20
        color: Qt.rgba(0, 0, 0, 0.22)
    }

    Pressable {
        id: figure

        objectName: "pet"
        text: "پت کلن"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(parent.height, 250)
        height: width
        pressedScale: 1
        onClicked: {
            reactions.play(root.controller.clickPet())
            sparks.play()
        }

        PetReactions {
            id: reactions

            anchors.fill: parent

            Picture {
                objectName: root.mouthOpen ? "mouthOpen" : "mouthClosed"
                anchors.fill: parent
                name: Kit.pet(root.controller.pet, root.mouthOpen)
            }
        }
    }

    PetParticles {
        id: sparks

        anchors.centerIn: figure
        pictures: ["pets/heart", "pets/star", "pets/spark"]
        reach: 150
    }

    PetParticles {
        id: shards

        objectName: "particleglass"
        anchors.horizontalCenter: figure.horizontalCenter
        y: figure.y + figure.height * 0.55
        pictures: ["pets/shard"]
        reach: 110
        count: 14
    }
}
