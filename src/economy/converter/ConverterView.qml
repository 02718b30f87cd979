import QtQuick
import QtQuick.Layouts
import Velqora.Economy
import Velqora.Ui

Sheet {
    id: root

    required property TarazoController controller

    title: "سکه‌هات رو پیام کن"
    picture: "⚖️"
    onDismissed: controller.close()

    Paragraph { value: "هر سکه می‌شه یه پیام چت"; size: 16; centered: true }

    RowLayout {
        AmountCard {
            objectName: "Count_coin"
            picture: Theme.coin
            value: Kit.grouped(root.controller.balance - root.controller.amount)
            caption: "سکه‌ی باقی‌مونده"
        }
        Icon { name: "arrow_back"; size: 30; color: Theme.gold.top }

        AmountCard {
            objectName: "Count_chat"
            picture: "💬"
            value: Kit.grouped(root.controller.amount)
            caption: "پیام می‌گیری"
        }
    }

    Slider {
        objectName: "slider"
        Layout.fillWidth: true
        text: "چند تا پیام؟"
        to: root.controller.balance
        value: root.controller.amount
        onMoved: amount => root.controller.OnSliderValueChanged(amount)
    }

    Button {
        objectName: "BtnConvert"
        Layout.fillWidth: true
        text: "تبدیل کن"
        onClicked: root.controller.BtnConvert()
    }

    RowLayout {
        spacing: 10

        Button {
            objectName: "BtnShop"
            Layout.fillWidth: true
            text: "سکه بیشتر"
            picture: Theme.coin
            tone: Theme.blue
            size: 17
            onClicked: root.controller.BtnShop()
        }
        Button {
            objectName: "Btnchat"
            Layout.fillWidth: true
            text: "پیام‌ها چطوری کم می‌شن؟"
            tone: Theme.quiet
            size: 15
            onClicked: root.controller.Btnchat()
        }
    }
}
