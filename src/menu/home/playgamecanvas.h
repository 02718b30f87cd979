/*
 * Declares what the home screen offers to QML. It owns only the tour and the teasers; the doors
 * belong to the caller, and the progression and online counts to the menu. Values that vary share
 * one signal, while the helper objects are constant pointers.
 */
#pragma once

#include "core/controller.h"
#include "menu/help/coachmarks.h"
#include "menu/home/doors.h"
#include "menu/online/onlinecounts.h"
#include "menu/progression/progression.h"

namespace menu {

// A forward declaration is enough here, which is why the accessors that reach into the menu are
// defined in the source file.
class MenuCanvasTransition;

/// The home screen.
class PlayGameCanvas : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(menu::Doors *doors READ doors CONSTANT)
    Q_PROPERTY(menu::Progression *progression READ progression CONSTANT)
    Q_PROPERTY(menu::OnlineCounts *online READ online CONSTANT)
    Q_PROPERTY(menu::CoachMarks *coachMarks READ coachMarks CONSTANT)
    Q_PROPERTY(int levelXp READ levelXp NOTIFY changed)
    Q_PROPERTY(bool giftWaiting READ isGiftWaiting NOTIFY changed)
    Q_PROPERTY(bool administrator READ isAdministrator NOTIFY changed)
    // Two playful targets, drawn anew at each showing.
    Q_PROPERTY(int roundsTeaser MEMBER m_roundsTeaser NOTIFY changed)
    Q_PROPERTY(int scoreTeaser MEMBER m_scoreTeaser NOTIFY changed)

public:
    // The menu and the doors are kept by reference and must outlive this screen.
    PlayGameCanvas(core::Services &services, MenuCanvasTransition &menu, Doors &doors);

    Doors *doors() const { return &m_doors; }
    Progression *progression() const;
    OnlineCounts *online() const;
    // Not const, as it hands out a mutable pointer to a member held by value.
    CoachMarks *coachMarks() { return &m_coachMarks; }

    int levelXp() const;
    bool isGiftWaiting() const;
    bool isAdministrator() const;

    Q_INVOKABLE void onClickOnline();
    // Starts the coroutine and returns at once; QML gets no result.
    Q_INVOKABLE void cleanchatrooms() { cleanchat(); }

signals:
    void changed();

private:
    void onShown() override;
    platform::Task<> cleanchat();

    MenuCanvasTransition &m_menu;
    Doors &m_doors;
    CoachMarks m_coachMarks;
    int m_roundsTeaser = 0;
    int m_scoreTeaser = 0;
};

} // namespace menu
