import QtQuick
import QtQuick.Layouts
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property OfferPanel controller
    readonly property offerPage page: controller.page
    readonly property bool asksForPhone: page.action === "phone"
    // A text of several lines is a list, with perhaps a sentence before and after it.
    readonly property var lines: page.text.split("\n")

    title: page.title
    picture: page.picture
    onDismissed: controller.close()

    PhoneSteps { visible: root.asksForPhone; phone: root.controller.phone; page: root.page }

    Paragraph { visible: !root.asksForPhone && root.lines.length === 1; value: root.page.text; centered: true }

    Column {
        id: list

        Layout.fillWidth: true
        visible: root.lines.length > 1
        spacing: 6

        Repeater {
            model: root.lines.length > 1 ? root.lines : []

            Card {
                required property string modelData

                width: list.width
                height: line.implicitHeight + 14
                radius: 14

                Paragraph {
                    id: line

                    anchors.centerIn: parent
                    width: parent.width - 20
                    value: parent.modelData
                    size: 14
                    color: Theme.text
                    centered: true
                }
            }
        }
    }

    Chip {
        objectName: "offerPrice"
        Layout.alignment: Qt.AlignHCenter
        visible: root.controller.price > 0
        value: Kit.grouped(root.controller.price) + " تومان"
        tone: Theme.green
        size: 16
    }

    Button {
        objectName: "offerButton"
        Layout.fillWidth: true
        visible: text !== "" && !root.asksForPhone
        text: root.page.button
        onClicked: root.controller.act()
    }

    Button {
        objectName: "offerCancelButton"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.page.cancel
        tone: Theme.quiet
        onClicked: root.controller.close()
    }
}
