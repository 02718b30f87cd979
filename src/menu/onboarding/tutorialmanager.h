/*
 * Declares the controller behind the onboarding pages. The view reads the step, the two text
 * entries and the public data form as properties, and drives them through click and onPasteCode.
 */
#pragma once

#include "core/controller.h"
#include "core/keyboard/textentry.h"
#include "core/publicdata/publicdataform.h"

#include <QVariant>

namespace menu {

class MenuCanvasTransition;

/// Onboarding: six pages behind one Next button.
class TutorialManager : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QVariant massages READ massages CONSTANT)
    Q_PROPERTY(Step step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(bool nameTaken MEMBER m_nameTaken NOTIFY changed)
    Q_PROPERTY(int avatar MEMBER index_avatar NOTIFY changed)
    Q_PROPERTY(core::TextEntry *inputname READ inputname CONSTANT)
    Q_PROPERTY(core::TextEntry *inputInvitCode READ inputInvitCode CONSTANT)
    Q_PROPERTY(core::PublicDataForm *publicData READ publicData CONSTANT)

public:
    // The order of the values is the order of the pages, because nextPage adds one. A step that
    // click has no branch for behaves as a plain page that just advances.
    enum Step { Party, Chat, Rewards, Name, PublicData, Invite };
    Q_ENUM(Step)

    TutorialManager(core::Services &services, MenuCanvasTransition &menu);

    /// The texts and the picture of each step.
    QVariant massages() const;
    // The entries and the form are members, so these pointers stay owned by the controller and
    // last as long as it does.
    core::TextEntry *inputname() { return &m_name; }
    core::TextEntry *inputInvitCode() { return &m_inviteCode; }
    core::PublicDataForm *publicData() { return &m_publicData; }

    Q_INVOKABLE void click();
    Q_INVOKABLE void onPasteCode();

signals:
    // Shared by step, nameTaken and avatar; code that sets one of those members directly has to
    // emit it itself.
    void changed();

private:
    void nextPage();
    void checkName();
    platform::Task<> SetProfile(QString name);
    platform::Task<> SetPublicProfile();
    void finish();
    platform::Task<> onSendCoin(QString code);

    MenuCanvasTransition &m_menu;
    core::TextEntry m_name;
    core::TextEntry m_inviteCode;
    core::PublicDataForm m_publicData;
    Step m_step = Party;
    bool m_nameTaken = false;
    // Set by finish and never cleared, so one instance completes onboarding once.
    bool m_finished = false;
    int index_avatar = 0;
};

} // namespace menu
