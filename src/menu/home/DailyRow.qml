import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Menu

// What a player comes back for every day.
RowLayout {
    id: root

    required property PlayGameCanvas home
    readonly property alias wheel: wheelButton
    readonly property alias missions: missionsButton

    spacing: 8

    SmallDoor {
        id: wheelButton

        objectName: "wheelButton"
        enabled: root.home.progression.started
        opacity: root.home.progression.started ? 1 : 0.5
        text: "گردونه شانس"
        picture: "🎡"
        countdown: root.home.progression.wheel.running ? root.home.progression.wheel.text : ""
        alarm: root.home.progression.isSpin
        onClicked: root.home.progression.onSpinnerButton()
    }

    SmallDoor {
        objectName: "calendarButton"
        visible: root.home.progression.started
        text: "جایزه روزانه"
        picture: "🗓️"
        alarm: root.home.giftWaiting
        onClicked: root.home.doors.open(Doors.Calendar)
    }

    SmallDoor {
        id: missionsButton

        objectName: "missionsButton"
        text: "ماموریت"
        picture: "🎯"
        onClicked: root.home.doors.open(Doors.Missions)
    }

    SmallDoor {
        objectName: "vipButton"
        text: Player.vip ? Player.vipDays + " روز ویژه" : "اشتراک ویژه"
        picture: "👑"
        onClicked: root.home.doors.open(Doors.Vip)
    }
}
