import QtQuick
import QtQuick.Layouts
import Velqora.Core

// The lists of a PublicDataForm.
ColumnLayout {
    id: root

    required property PublicDataForm form
    property real fieldHeight: 48

    spacing: 8

    GridLayout {
        Layout.preferredHeight: root.form.full ? 2 * root.fieldHeight + rowSpacing : root.fieldHeight
        Layout.fillHeight: false
        columns: 2
        columnSpacing: 8
        rowSpacing: root.spacing

        DropdownField { objectName: "gender"; Layout.columnSpan: root.form.full ? 1 : 2; list: root.form.gender }
        DropdownField { objectName: "job"; visible: root.form.full; list: root.form.job }
        DropdownField { objectName: "education"; visible: root.form.full; list: root.form.education }
        DropdownField { objectName: "relationship"; visible: root.form.full; list: root.form.relationship }
    }

    RowLayout {
        Layout.preferredHeight: root.fieldHeight
        Layout.fillHeight: false
        spacing: 8

        DropdownField { objectName: "day"; Layout.preferredWidth: 80; list: root.form.day }
        DropdownField { objectName: "month"; Layout.preferredWidth: 122; list: root.form.month }
        DropdownField { objectName: "year"; Layout.preferredWidth: 96; list: root.form.year }
    }

    RowLayout {
        Layout.preferredHeight: root.fieldHeight
        Layout.fillHeight: false
        spacing: 8

        DropdownField { objectName: "province"; list: root.form.province }
        DropdownField { objectName: "city"; list: root.form.city }
    }
}
