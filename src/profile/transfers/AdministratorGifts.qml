import QtQuick
import QtQuick.Layouts
import Velqora.Profile
import Velqora.Ui

// One button for each kind of gift. They go to the code in the coin gift's field.
Card {
    id: root

    required property TransferForm form

    objectName: "administratorGifts"
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column

        x: 10
        y: 10
        width: root.width - 20

        RowLayout {
            spacing: 10

            Picture { name: "badges/admin"; size: 42 }

            ColumnLayout {
                spacing: -2

                Title { value: "هدیه‌ی ادمین"; size: 18 }

                Paragraph { value: "برای کدی که توی «ارسال سکه» نوشتی"; size: 12 }
            }
        }

        GridLayout {
            columns: 2

            Repeater {
                model: root.form.giftKinds

                Button {
                    required property int index
                    required property var modelData

                    objectName: "giftKind" + index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.columnSpan: index === 0 ? 2 : 1
                    text: modelData.label
                    picture: modelData.picture
                    tone: Theme.violet
                    size: 16
                    onClicked: root.form.senddatausers(index)
                }
            }
        }
    }
}
