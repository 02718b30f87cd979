import QtQuick
import Velqora.Ui

Label {
    size: 22
    font.family: Theme.titleFont
}
