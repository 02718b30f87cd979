import QtQuick
import Velqora.Ui

// Flies from where it is made to `goal`, and goes.
Picture {
    id: root

    property point goal
    readonly property int flightTime: 800 + 300 * Math.random()

    size: 70

    component Flight: NumberAnimation { easing.type: Easing.InOutExpo }

    ParallelAnimation {
        running: true
        onFinished: root.destroy()

        Flight { target: root; property: "x"; to: root.goal.x; duration: root.flightTime }
        Flight { target: root; property: "y"; to: root.goal.y; duration: root.flightTime }
    }
}
