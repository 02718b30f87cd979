import QtQuick
import Velqora.Core
import "layouts.js" as Layouts

Column {
    id: root

    enum Language { English, Farsi }
    enum Page { Small, Cabitalized, Special_And_Calculator }

    required property KeysManger controller
    property color letterFace
    property color otherFace
    property int language: KeyPages.Farsi
    property int view: KeyPages.Small
    readonly property bool farsi: language === KeyPages.Farsi
    readonly property var rows: Layouts.pages[language][view].map(row => row.split(" "))
    readonly property real unit: width / 11

    function toggleView(page: int) {
        view = view === page ? KeyPages.Small : page
    }

    // Keys lie where they do on any keyboard, whatever the script.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: 3

        Row {
            id: row

            required property int index
            readonly property var keys: root.rows[index]

            Repeater {
                model: row.keys

                Key {
                    required property string modelData

                    width: (root.width - (erase.visible ? erase.width : 0)) / row.keys.length
                    character: modelData[0]
                    alternate: modelData.slice(1)
                    face: root.letterFace
                    onSent: text => root.controller.appendCharcter(text)
                }
            }

            Key {
                id: erase

                visible: row.index === 2
                width: root.unit * 1.3
                caption: "پاک کردن"
                icon: "backspace"
                repeats: true
                face: root.otherFace
                onSent: root.controller.deleteCharcter()
            }
        }
    }

    Row {
        Key {
            objectName: "key_symbols"
            width: root.unit * 1.4
            caption: root.view === KeyPages.Special_And_Calculator ? (root.farsi ? "ا‌ب‌پ" : "abc") : (root.farsi ? "۱۲۳" : "123")
            face: root.otherFace
            onSent: root.toggleView(KeyPages.Special_And_Calculator)
        }

        Key {
            width: root.unit * 1.2
            caption: "حروف بیشتر"
            icon: "keyboard_capslock"
            face: root.view === KeyPages.Cabitalized ? root.letterFace : root.otherFace
            onSent: root.toggleView(KeyPages.Cabitalized)
        }

        Key {
            width: root.unit * 1.2
            caption: "زبان"
            icon: "language"
            face: root.otherFace
            onSent: {
                root.view = KeyPages.Small
                root.language = root.farsi ? KeyPages.English : KeyPages.Farsi
            }
        }

        Key {
            objectName: "key_space"
            width: root.unit * 3.8
            character: " "
            caption: root.farsi ? "فاصله" : "English"
            face: root.letterFace
            onSent: text => root.controller.appendCharcter(text)
        }

        Key {
            width: root.unit
            character: root.farsi ? "\u200c" : ","
            caption: root.farsi ? "نیم‌فاصله" : ","
            icon: root.farsi ? "space_bar" : ""
            face: root.otherFace
            onSent: text => root.controller.appendCharcter(text)
        }

        Key {
            width: root.unit
            character: "."
            alternate: root.farsi ? "؟" : "?"
            face: root.otherFace
            onSent: text => root.controller.appendCharcter(text)
        }

        Key {
            width: root.unit * 1.4
            character: "\n"
            caption: "خط بعد"
            icon: "keyboard_return"
            face: root.otherFace
            onSent: text => root.controller.appendCharcter(text)
        }
    }
}
