import QtQuick
import Velqora.Menu
import Velqora.Ui

Sheet {
    id: root

    required property ChoicePanel controller
    // The card whose help is unfolded.
    property ChoiceCard explained

    function toggleHelp(card: ChoiceCard) {
        explained = explained === card ? null : card
    }

    title: "با کی بازی کنیم؟"
    picture: "🏰"
    onDismissed: controller.close()

    ChoiceCard {
        id: own

        name: "ownClansButton"
        text: "کلن من"
        note: "برو پیش رفقا یا کلن بساز"
        help: "تو کلن با هم گپ می‌زنین و با بطری‌های تورنومنت به پتتون غذا می‌دین. ساختن کلن از سطح ۴ باز می‌شه."
        helpOpen: root.explained === own
        picture: Kit.pet(0)
        tone: Theme.orange
        onHelpRequested: root.toggleHelp(own)
        onClicked: root.controller.home.doors.open(Doors.OwnClans)
    }

    ChoiceCard {
        id: all

        name: "allClansButton"
        text: "همه کلن‌ها"
        note: "یه جمع تازه پیدا کن"
        help: "به هر کلنی می‌تونی سر بزنی. اگه خوشت اومد و جا داشت، از سطح ۲ می‌تونی عضوش بشی."
        helpOpen: root.explained === all
        picture: "🌍"
        tone: Theme.blue
        onHelpRequested: root.toggleHelp(all)
        onClicked: root.controller.home.doors.open(Doors.AllClans)
    }

    ChoiceCard {
        id: local

        name: "localGameButton"
        text: "دورهمی"
        note: "۲ تا ۸ نفر با یه گوشی"
        help: "گوشی رو بذارین وسط، بطری رو بچرخونین و بین جرئت و حقیقت یکی رو انتخاب کنین."
        helpOpen: root.explained === local
        picture: Kit.bottle(0)
        tone: Theme.pink
        onHelpRequested: root.toggleHelp(local)
        onClicked: {
            root.controller.close()
            root.controller.home.doors.open(Doors.Party)
        }
    }
}
