import QtQuick
import QtQuick.Layouts
import Velqora.Platform
import Velqora.Ui

// A list of `rows` with its loading, empty and failed states.
ListView {
    id: root

    property RowModel rows
    property string emptyPicture: "🍃"
    property string emptyText: "هنوز چیزی اینجا نیست"
    readonly property int status: rows ? rows.status : RowModel.Ready

    model: rows
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onAtYEndChanged: if (atYEnd && count > 0) endReached.restart()

    // Deferred, because the model must not change while the view is laying itself out.
    Timer { id: endReached; interval: 1; onTriggered: if (root.rows && root.atYEnd) root.rows.endReached() }

    footer: Item {
        width: root.width
        height: root.count > 0 && root.status !== RowModel.Ready ? 64 : 0
        visible: height > 0

        Spinner { anchors.centerIn: parent; visible: root.status === RowModel.Loading; size: 30 }

        Button {
            objectName: "retryButton"
            anchors.centerIn: parent
            visible: root.status === RowModel.Failed
            text: "تلاش دوباره"
            tone: Theme.quiet
            size: 16
            onClicked: root.rows.retryRequested()
        }
    }

    Spinner {
        parent: root
        anchors.centerIn: parent
        visible: root.count === 0 && root.status === RowModel.Loading
    }

    Notice {
        readonly property bool failed: root.status === RowModel.Failed

        parent: root
        anchors.centerIn: parent
        width: root.width - 48
        visible: root.count === 0 && root.status !== RowModel.Loading
        picture: failed ? "📡" : root.emptyPicture
        text: failed ? "وصل نشد! اینترنتت رو چک کن." : root.emptyText

        Button {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            visible: root.status === RowModel.Failed
            text: "تلاش دوباره"
            tone: Theme.violet
            size: 18
            onClicked: root.rows.retryRequested()
        }
    }
}
