import QtQuick
import QtQuick.Layouts
import Velqora.Social
import Velqora.Ui

Page {
    id: root

    required property ClanPet controller

    readonly property bool waiting: controller.potion.running

    title: controller.clanName
    actions: IconButton {
        objectName: "membersButton"
        text: "اعضای کلن"
        icon: "groups"
        onClicked: root.controller.showmemberClan()
    }
    overlay: LevelUpNotice {
        anchors.fill: parent
        shown: root.controller.levelUp
        level: root.controller.level
        chats: root.controller.levelUpChats
    }
    onBack: controller.close()

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        MissionStrip {
            Layout.fillWidth: true
            missions: root.controller.missions
            level: root.controller.level
        }

        PetStage {
            id: stage

            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
        }

        BottleStrip {
            Layout.fillWidth: true
            visible: !root.waiting
            controller: root.controller
            stage: stage
            dragLayer: root
        }

        // Made the first time the pet is full, and kept.
        Loader {
            Layout.fillWidth: true
            visible: root.waiting
            active: visible || item !== null
            sourceComponent: PotionWait { controller: root.controller }
        }
    }
}
