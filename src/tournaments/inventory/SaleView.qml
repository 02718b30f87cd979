import QtQuick
import QtQuick.Layouts
import Velqora.Tournaments
import Velqora.Ui

Sheet {
    id: root

    required property SalePanel controller
    readonly property string currency: controller.paysPlus ? "پلاس" : "سکه"

    title: "فروش بطری"
    picture: controller.picture
    onDismissed: controller.close()

    Paragraph {
        value: "<color=#FFE000>" + root.controller.rate + "</color> بطری معادل  1  " + root.currency
        size: 16
        centered: true
        colorTags: true
    }

    RowLayout {
        AmountCard {
            objectName: "txt_count_bot"
            picture: root.controller.picture
            value: Kit.grouped(root.controller.bottlesLeft)
        }
        Icon { name: "arrow_back"; size: 30; color: Theme.gold.top }

        AmountCard {
            objectName: "txt_count_coin"
            picture: root.controller.paysPlus ? Theme.plus : Theme.coin
            value: Kit.grouped(root.controller.amount)
        }
    }

    Slider {
        objectName: "slider"
        Layout.fillWidth: true
        text: "مقدار فروش"
        to: root.controller.maxAmount
        value: root.controller.amount
        onMoved: amount => root.controller.onSliderValueChanged(amount)

        SwipeFinger {
            y: 20
            x: parent.width - width
            width: 140
            height: 32
            visible: parent.to > 0 && parent.value === 0
        }
    }

    Button {
        objectName: "receiveButton"
        Layout.fillWidth: true
        text: "دریافت " + root.currency
        onClicked: root.controller.clickSaleInventory()
    }
}
