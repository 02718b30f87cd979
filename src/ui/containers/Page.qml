import QtQuick
import Velqora.Platform
import Velqora.Ui

// A full screen with a header. Children go below it, within the margins and above keyboard and banner.
View {
    id: root

    default property alias content: body.data
    property alias title: header.title
    property alias actions: header.actions
    property alias backIcon: header.backIcon
    property alias hasBack: header.hasBack
    // For a screen whose back plays a click of its own.
    property alias backSilent: header.backSilent
    property alias hasHeader: header.visible
    // Drawn behind the header and the content, edge to edge.
    property alias background: backdrop.data
    // Drawn over the header and the content, edge to edge: the place for a Panel.
    property alias overlay: front.data
    property real margins: Theme.margin
    // For a screen that shows a banner: its place stays free while it is hidden too, so that the
    // controls above it do not move under the finger when it comes or goes.
    property bool holdsBanner: false
    // For a screen without a back button: names what the player can tap when the back key comes.
    property string backHint

    // Kept free at the foot for the keyboard and the banner. It is held while another screen is over this
    // one, so that a page behind a sheet stays put when the sheet brings either.
    property real footRoom

    signal back

    Binding on footRoom {
        when: root.front
        value: Math.max(Kit.keyboardHeight, root.holdsBanner ? Theme.bannerHeight : Kit.bannerHeight)
        restoreMode: Binding.RestoreNone
    }

    anchors.fill: parent
    opacity: open ? 1 : 0
    covers: opacity === 1

    Behavior on opacity { NumberAnimation { duration: root.open ? 140 : 200 } }

    InputBlocker {}

    BackCatcher { active: root.open && root.backHint !== ""; hint: root.backHint }

    Backdrop { id: backdrop }

    Header {
        id: header

        width: parent.width
        onBack: root.back()
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: root.margins
        anchors.topMargin: header.visible ? header.height : root.margins
        anchors.bottomMargin: root.margins + root.footRoom
        scale: root.open ? 1 : 0.94

        Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }
    }

    Item { id: front; anchors.fill: parent }
}
