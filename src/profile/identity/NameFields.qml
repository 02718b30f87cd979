import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

ColumnLayout {
    id: root

    required property IdentityEditor editor

    signal shopWanted

    anchors.fill: parent

    Paragraph { value: "یه اسم ۳ تا ۱۵ حرفی که کسی نداشته باشه:"; size: 14 }

    TextField {
        objectName: "inputname"
        Layout.fillWidth: true
        entry: root.editor.inputname
        placeholder: "اسم جدید"
    }

    PaidButton {
        objectName: "btn_name"
        visible: !root.editor.nameNeedsCoins
        caption: "ثبت اسم"
        price: root.editor.namePrice
        onClicked: root.editor.editname()
    }

    ShopButton { objectName: "btn_shop1"; visible: root.editor.nameNeedsCoins; onClicked: root.shopWanted() }
}
