import QtQuick
import Velqora.Social
import Velqora.Ui

PlayerItem {
    id: root

    required property RequestFresItems list
    required property bool incoming
    required property string statusText

    showsLevel: false
    onClicked: list.detailUser(index)

    details: Label {
        objectName: "massageText"
        width: parent ? parent.width : 0
        value: root.statusText
        size: 12
        color: root.incoming ? Theme.gold.top : Theme.muted
    }

    RowAction {
        objectName: "btn_submit"
        visible: root.incoming
        text: "قبول"
        icon: "check"
        tone: Theme.green
        onClicked: root.list.submitItem(root.index)
    }

    RowAction {
        objectName: root.incoming ? "btn_delete" : "btn_cancle"
        text: root.incoming ? "رد" : "پس گرفتن"
        icon: root.incoming ? "close" : "undo"
        tone: root.incoming ? Theme.pink : Theme.quiet
        onClicked: root.list.removeItem(root.index)
    }
}
