import QtQuick
import Velqora.Ui

// Says that what it lies on is an advert.
Chip {
    value: "آگهی"
    tone: Theme.gold
}
