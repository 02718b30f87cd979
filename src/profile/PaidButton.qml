import QtQuick
import QtQuick.Layouts
import Velqora.Ui

// The button of an edit that costs coins, with its price unless it is free.
Button {
    required property string caption
    required property int price

    Layout.fillWidth: true
    text: price > 0 ? caption + " با " + price : caption
    picture: price > 0 ? Theme.coin : "👑"
    size: 19
}
