#pragma once

#include "core/publicdata/dropdown.h"
#include "platform/async/scope.h"

namespace core {

struct Profile;
struct Services;

/// The lists of the public data, and their save. PublicDataFields shows them.
class PublicDataForm : public QObject
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(bool full READ isFull CONSTANT)
    Q_PROPERTY(core::Dropdown *gender READ gender CONSTANT)
    Q_PROPERTY(core::Dropdown *job READ job CONSTANT)
    Q_PROPERTY(core::Dropdown *education READ education CONSTANT)
    Q_PROPERTY(core::Dropdown *relationship READ relationship CONSTANT)
    Q_PROPERTY(core::Dropdown *year READ year CONSTANT)
    Q_PROPERTY(core::Dropdown *month READ month CONSTANT)
    Q_PROPERTY(core::Dropdown *day READ day CONSTANT)
    Q_PROPERTY(core::Dropdown *province READ province CONSTANT)
    Q_PROPERTY(core::Dropdown *city READ city CONSTANT)

public:
    /// Onboarding asks only for gender, birth date and home town.
    enum class Kind { Full, Onboarding };

    PublicDataForm(Services &services, Kind kind);

    /// Selects what the profile has stored.
    void fill();

    /// Checks the lists, publishes the record and stores the choices in the profile.
    /// When it yields false, the player has been told why.
    platform::Task<bool> SavePublicData(QString info = {});

    bool isFull() const { return m_kind == Kind::Full; }
    Dropdown *gender() { return &Dropdown_Gender; }
    Dropdown *job() { return &Dropdown_Job; }
    Dropdown *education() { return &Dropdown_Education; }
    Dropdown *relationship() { return &Dropdown_Relationship; }
    Dropdown *year() { return &yearDropdown; }
    Dropdown *month() { return &monthDropdown; }
    Dropdown *day() { return &dayDropdown; }
    Dropdown *province() { return &provinceDropdown; }
    Dropdown *city() { return &cityDropdown; }

private:
    void UpdateDayDropdown();
    void OnProvinceChanged();
    /// The toast for the first list that is still at its placeholder, or null.
    const char *missingChoice() const;
    QString recordJson(const QString &info) const;
    void store(const QString &info);

    Services &m_services;
    Profile &m_profile;
    Kind m_kind;
    Dropdown Dropdown_Gender;
    Dropdown Dropdown_Job;
    Dropdown Dropdown_Education;
    Dropdown Dropdown_Relationship;
    Dropdown yearDropdown;
    Dropdown monthDropdown;
    Dropdown dayDropdown;
    Dropdown provinceDropdown;
    Dropdown cityDropdown;
    platform::Scope m_life;
};

} // namespace core
