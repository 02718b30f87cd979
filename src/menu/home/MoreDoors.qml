import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

// The small games and the prizes.
ColumnLayout {
    id: root

    required property Doors doors
    readonly property var shelves: [
        {
            title: "بازی‌های بیشتر",
            doors: [
                { name: "shooterButton", text: "شکار توپ", picture: "shooter/character0", door: Doors.BallShooter },
                { name: "rpsButton", text: "سنگ و کاغذ", picture: "✌️", door: Doors.RockPaperScissors },
                { name: "webGamesButton", text: "جعبه بازی", picture: "🕹️", door: Doors.WebGames },
                { name: "moreMissionsButton", text: "سرگرمی", picture: "🎲", door: Doors.MoreMissions }
            ]
        },
        {
            title: "جایزه و افتخار",
            doors: [
                { name: "cashButton", text: "مسابقه نقدی", picture: "💰", door: Doors.Cash },
                { name: "plusShopButton", text: "جایزه واقعی", picture: "🎁", door: Doors.PlusShop },
                { name: "supporterButton", text: "حامی شو", picture: "badges/diamond", door: Doors.Supporter },
                { name: "likesButton", text: "لایک‌ها", picture: "❤️", door: Doors.Likes }
            ]
        }
    ]

    spacing: 6

    Repeater {
        model: root.shelves

        ColumnLayout {
            id: shelf

            required property var modelData

            spacing: 2

            Title { value: shelf.modelData.title; size: 19 }

            RowLayout {
                spacing: 8

                Repeater {
                    model: shelf.modelData.doors

                    SmallDoor {
                        required property var modelData

                        objectName: modelData.name
                        text: modelData.text
                        picture: modelData.picture
                        onClicked: root.doors.open(modelData.door)
                    }
                }
            }
        }
    }
}
