pragma Singleton
import QtQuick

QtObject {
    readonly property color skyTop: "#3a1a8c"
    readonly property color skyMiddle: "#24125c"
    readonly property color night: "#150b38"
    readonly property color bar: "#2c1a6b"
    readonly property color card: "#1affffff"
    readonly property color outline: "#26ffffff"
    readonly property color well: "#99150b38"
    readonly property color dim: "#cc0b0520"

    readonly property color text: "white"
    readonly property color muted: "#cfc4f5"
    readonly property color faint: "#9487c9"
    readonly property color paper: "#f4efff"
    readonly property color ink: "#24125c"
    readonly property color positive: "#6ff0bd"
    readonly property color negative: "#ff8fb0"

    readonly property Tone gold: Tone { top: "#ffd95a"; bottom: "#ffab1f"; text: "#4a2500" }
    readonly property Tone pink: Tone { top: "#ff5fa2"; bottom: "#e0256f" }
    readonly property Tone blue: Tone { top: "#3fb6ff"; bottom: "#1f74e8" }
    readonly property Tone orange: Tone { top: "#ffa43d"; bottom: "#ef6a12" }
    readonly property Tone green: Tone { top: "#37d99a"; bottom: "#10a06e" }
    readonly property Tone violet: Tone { top: "#a779ff"; bottom: "#7440e6" }
    readonly property Tone quiet: Tone { top: "#4d3c8f"; bottom: "#41307f" }

    readonly property string titleFont: "Lalezar"
    readonly property string textFont: "Vazirmatn"

    readonly property int margin: 16
    readonly property int gap: 12
    readonly property int radius: 18
    readonly property int largeRadius: 26
    readonly property int touchTarget: 44
    // The strip of a banner advert, at the foot of the canvas.
    readonly property int bannerHeight: 56

    readonly property string coin: "🪙"
    readonly property string plus: "💎"
    readonly property string message: "💬"

    // Cycles through the accent colours, for rows and wheel pieces.
    function accent(index: int): Tone {
        return [pink, blue, green, orange, violet][Math.abs(index) % 5]
    }
}
