import QtQuick
import Velqora.Ui

// Shows `value`, which is logical text and never markup. Known emoji become pictures.
Text {
    id: root

    property string value
    property int size: 15
    property bool bold: false
    property bool centered: false
    property bool latinDigits: false
    // A player's or clan's own text: isolated, so that its Latin letters and digits never trade places with the
    // text beside it. Its digits follow the one rule of every label, so a name reads the same inside a sentence.
    property bool isName: false
    // Honours <color=#rrggbb> tags. Only for the game's own texts.
    property bool colorTags: false
    readonly property string logical: isName ? Kit.isolated(value) : value
    readonly property string markup: Kit.markup(logical, latinDigits, colorTags, size * 1.25)

    // The format must never say rich while the text is still unescaped, so both change in one place.
    readonly property string shown: markup || Kit.plainText(logical, latinDigits)
    // Plain text that wraps to a few lines is cut here rather than by Qt, whose cut last line would lose the
    // isolates and the direction of the lines above it.
    readonly property bool cutsLines: wrapMode !== Text.NoWrap && elide === Text.ElideRight
                                      && maximumLineCount < 2147483647 && fontSizeMode === Text.FixedSize
    onShownChanged: fill()
    // Not a binding: the width of a label may follow the width of its text, which the cut changes; so the cut
    // follows a change of its width once that change is done.
    onCutsLinesChanged: recut.restart()
    onWidthChanged: if (cutsLines) recut.restart()
    onFontChanged: if (cutsLines) recut.restart()
    onMaximumLineCountChanged: if (cutsLines) recut.restart()
    Timer { id: recut; interval: 0; onTriggered: root.fill() }

    function fill() {
        const drawn = cutsLines && !markup ? Kit.cutToLines(shown, font, width - leftPadding - rightPadding, maximumLineCount,
                                                            wrapMode)
                                           : shown
        const format = markup ? Text.RichText : Text.PlainText
        if (format !== textFormat) {
            text = ""
            textFormat = format
        }
        if (text !== drawn)
            text = drawn
    }

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: size
    font.bold: bold
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: value
    // Rich text is never elided.
    clip: markup !== "" && contentWidth > width + 1

    // A price, balance, score or count shows whole. The journeys fail on a label that cuts one short at rest.
    readonly property bool overflows: (markup !== "" || elide === Text.ElideNone) && contentWidth > width + 1
    readonly property bool cutsNumber: visible && width > 0 && wrapMode === Text.NoWrap && (truncated || overflows)
                                       && Kit.cutsNumber(markup ? Kit.plainText(logical, latinDigits) : text, font, width,
                                                        truncated && !markup)

    EmojiPlaces {}
}
