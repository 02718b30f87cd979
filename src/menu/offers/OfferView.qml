import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property OfferPanel controller

    title: controller.page.title
    picture: controller.page.picture
    onDismissed: controller.close()

    Paragraph { value: root.controller.page.text; centered: true }

    Button {
        objectName: "offerButton"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.controller.page.button
        onClicked: root.controller.act()
    }
}
