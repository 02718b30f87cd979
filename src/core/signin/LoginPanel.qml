import QtQuick
import QtQuick.Layouts
import Velqora.Core
import Velqora.Ui

// The three pages by which the owner of a linked account proves it.
Panel {
    id: root

    required property Spalsh controller
    readonly property int step: controller.step
    readonly property bool confirming: step === Spalsh.LoginConfirm

    objectName: "panel_Login"
    open: step === Spalsh.LoginAsk || step === Spalsh.LoginGoogle || confirming
    title: step === Spalsh.LoginAsk ? "خوش برگشتی!" : confirming ? "همین حسابه؟" : "ورود به حساب"
    picture: step === Spalsh.LoginAsk ? "👋" : "🔐"
    closable: false
    backHint: "یکی از دو دکمه‌ی «" + (step === Spalsh.LoginAsk ? "ورود به حسابم" : confirming ? "تأیید و ورود" : "ورود با گوگل")
              + "» یا «شروع با حساب تازه» را بزنید."

    Paragraph {
        visible: !root.confirming
        value: root.step === Spalsh.LoginAsk
               ? "روی این دستگاه یه حساب داری. واردش شو تا سکه‌ها و دوستات برگردن."
               : "با همون جیمیلی وارد شو که به حسابت وصل کرده بودی."
        centered: true
    }

    Field {
        Layout.fillWidth: true
        implicitHeight: 48
        visible: root.confirming

        Label {
            objectName: "text_gmail"
            anchors.fill: parent
            anchors.margins: 10
            value: root.controller.email
            centered: true
            latinDigits: true
        }
    }

    Paragraph {
        objectName: "text_msg1"
        visible: value !== ""
        value: root.controller.error
        color: Theme.negative
        centered: true
    }

    Button {
        objectName: "loginButton"
        Layout.fillWidth: true
        visible: root.step === Spalsh.LoginAsk
        text: "ورود به حسابم"
        onClicked: root.controller.click_login()
    }

    Button {
        objectName: "submitButton"
        Layout.fillWidth: true
        visible: root.confirming
        text: "تأیید و ورود"
        onClicked: root.controller.submit()
    }

    Button {
        objectName: "googleButton"
        Layout.fillWidth: true
        visible: root.step === Spalsh.LoginGoogle || (root.confirming && root.controller.error !== "")
        text: root.confirming ? "یه جیمیل دیگه" : "ورود با گوگل"
        tone: root.confirming ? Theme.blue : Theme.gold
        onClicked: root.controller.okLogin()
    }

    Button {
        objectName: "guestButton"
        Layout.fillWidth: true
        text: "شروع با حساب تازه"
        tone: Theme.quiet
        size: 18
        onClicked: root.controller.clickCancle()
    }
}
