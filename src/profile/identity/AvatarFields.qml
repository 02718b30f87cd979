import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

ColumnLayout {
    id: root

    required property IdentityEditor editor

    signal shopWanted

    anchors.fill: parent

    AvatarPicker {
        objectName: "avatar"
        Layout.fillWidth: true
        size: 80
        spacing: 0
        current: root.editor.avatar
        currentIndex: current
        preferredHighlightBegin: (width - size) / 2
        preferredHighlightEnd: (width + size) / 2
        highlightRangeMode: ListView.ApplyRange
        highlightMoveDuration: 350
        snapMode: ListView.SnapToItem
        onChosen: index => root.editor.avatar = index
    }

    PaidButton {
        objectName: "btn_avatar"
        visible: !root.editor.avatarNeedsCoins
        caption: "ثبت آواتار"
        price: root.editor.avatarPrice
        onClicked: root.editor.editAvatar()
    }

    ShopButton { objectName: "btn_shop2"; visible: root.editor.avatarNeedsCoins; onClicked: root.shopWanted() }
}
