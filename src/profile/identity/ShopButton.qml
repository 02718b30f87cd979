import QtQuick
import QtQuick.Layouts
import Velqora.Ui

Button {
    Layout.fillWidth: true
    text: "برو فروشگاه"
    picture: "🛍️"
    tone: Theme.green
    size: 19
}
