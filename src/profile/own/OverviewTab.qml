import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Profile
import Velqora.Ui

ScrollColumn {
    id: root

    required property ProfileManager controller
    readonly property Item openSection: [null, name, avatar, photo, publicData, coins][controller.openCategory]

    // Follows a section as it grows, and keeps it above the keyboard.
    function keepSectionInView() {
        if (openSection)
            contentY = Math.max(contentY, Math.min(openSection.y, openSection.y + openSection.height - height))
    }

    spacing: 8
    onContentHeightChanged: keepSectionInView()
    onHeightChanged: keepSectionInView()

    ProfileSummary { Layout.fillWidth: true; controller: root.controller }

    InviteCard { Layout.fillWidth: true; form: root.controller.transfers }

    Category {
        id: name

        controller: root.controller
        number: 1
        title: "تغییر اسم"
        note: "دوست داری چی صدات کنن؟"
        picture: "✏️"

        body: NameFields { editor: root.controller.identity; onShopWanted: root.controller.shop() }
    }

    Category {
        id: avatar

        controller: root.controller
        number: 2
        title: "تغییر آواتار"
        note: "یه قیافه‌ی تازه انتخاب کن"
        picture: "🎭"

        body: AvatarFields { editor: root.controller.identity; onShopWanted: root.controller.shop() }
    }

    Category {
        id: photo

        controller: root.controller
        number: 3
        title: "عکس پروفایل"
        note: "عکس خودت به جای آواتار"
        picture: "📸"

        body: PhotoFields { editor: root.controller.photo }
    }

    Category {
        id: publicData

        controller: root.controller
        number: 4
        title: "اطلاعات عمومی"
        note: "بذار بقیه بیشتر بشناسنت"
        picture: "🪪"
        openHeight: 280
        body: ColumnLayout {
            anchors.fill: parent
            spacing: 5

            PublicDataFields { form: root.controller.publicData; fieldHeight: 40; spacing: 5 }

            RowLayout {
                spacing: 8

                TextField {
                    objectName: "inputInfo"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    entry: root.controller.inputInfo
                    placeholder: "درباره من ..."
                    size: 14
                }

                Button {
                    objectName: "btn_publicData"
                    Layout.preferredWidth: 88
                    Layout.preferredHeight: 42
                    text: "ثبت"
                    size: 18
                    onClicked: root.controller.editPublicData()
                }
            }
        }
    }

    Category {
        id: coins

        controller: root.controller
        number: 5
        title: "ارسال سکه"
        note: "با کد دعوت دوستت بهش هدیه بده"
        picture: "💸"

        body: CoinGiftFields { form: root.controller.transfers }
    }

    Loader {
        Layout.fillWidth: true
        active: root.controller.transfers.superAdmin
        visible: active
        sourceComponent: AdministratorGifts { form: root.controller.transfers }
    }
}
