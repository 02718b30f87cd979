import QtQuick
import Velqora.Economy
import Velqora.Platform
import Velqora.Ui

View {
    id: root

    required property CoinManager controller
    readonly property string symbol: controller.plus ? Theme.plus : Theme.coin

    anchors.fill: parent
    opacity: open ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 160 } }

    Scrim { color: "#eb0b0520" }

    // Made anew for each reward, so that it does not count from the balance of the one before.
    Loader {
        id: counter

        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        active: root.open

        sourceComponent: BalancePill {
            objectName: "rewardCounter"
            enabled: false
            scale: 1.25
            text: root.controller.plus ? "پلاس" : "سکه"
            picture: root.symbol
            amount: root.controller.value
        }
    }

    Item {
        id: prize

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        scale: root.open ? 1 : 0.3

        Behavior on scale { NumberAnimation { duration: 380; easing.type: Easing.OutBack } }

        Rays { anchors.centerIn: parent; size: 400 }
        Picture { x: -112; y: -10; name: root.symbol; size: 76; rotation: -20 }
        Picture { x: 38; y: -6; name: root.symbol; size: 72; rotation: 18 }
        Picture { anchors.centerIn: parent; name: root.symbol; size: 150 }
        Burst { id: burst }

        Title {
            objectName: "txt_title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -190
            value: root.controller.plus ? "دریافت پلاس" : "دریافت سکه"
            size: 38
        }

        Title {
            id: amount

            objectName: "txt_coin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            // Across the screen, smaller where ten digits would not fit.
            width: root.width - 2 * Theme.margin
            visible: root.controller.phase !== CoinManager.Opening
            value: Kit.grouped(root.controller.amount)
            color: Theme.gold.top
            size: 64
            centered: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
        }
    }

    Button {
        objectName: "collectButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: prize.y + 210
        width: 240
        visible: root.controller.phase === CoinManager.Offered
        text: "بگیرش!"
        size: 28
        onClicked: root.controller.closePanel()
    }

    Punch { id: amountPunch; item: amount; peak: 1.5 }
    Punch { id: counterPunch; item: counter; peak: 1.15; length: 160 }

    Component {
        id: particle

        RewardParticle {
            name: root.symbol
            start: Qt.point(prize.x, prize.y)
            end: Qt.point(counter.x + counter.width - 10, counter.y + counter.height / 2)
            onArrived: counterPunch.restart()
        }
    }

    Connections {
        target: root.controller

        function onAmountShown() {
            burst.play()
            amountPunch.restart()
        }

        function onParticleLaunched(index: int, milliseconds: int) {
            particle.createObject(root, { swing: 120 * Math.sin(index * 2.4), duration: milliseconds })
        }
    }
}
