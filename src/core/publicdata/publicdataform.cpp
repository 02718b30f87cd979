/*
 * Collects a player's public data from linked lists, publishes it as one JSON record and keeps the
 * choices in the local profile. The profile holds list positions, while the record holds mostly
 * captions. A save checks the lists, builds and sends the record, and stores the choices only once
 * the server has accepted them. A change of year or month rebuilds the day list, and a change of
 * province rebuilds the city list.
 */
#include "core/publicdata/publicdataform.h"

#include "core/notices/busyoverlay.h"
#include "core/notices/toastcanvas.h"
#include "core/publicdata/birthdate.h"
#include "core/publicdata/irandata.h"
#include "core/publicdata/publicprofiledata.h"
#include "core/rest/apimanager.h"
#include "core/rest/extrainfo.h"
#include "core/services.h"
#include "core/state/savesystem.h"

namespace core {

namespace {

QStringList provinceNames()
{
    QStringList names;
    for (const IranData::Province &province : IranData::ProvincesAndCities())
        names << province.name;
    return names;
}

} // namespace

// With no month chosen yet, the day list starts with 31 days, because month 0 counts as one of the
// first six.
PublicDataForm::PublicDataForm(Services &services, Kind kind)
    : m_services(services),
      m_profile(services.save.profile),
      m_kind(kind),
      Dropdown_Gender(profileOptions().Gender),
      Dropdown_Job(profileOptions().Job),
      Dropdown_Education(profileOptions().Education),
      Dropdown_Relationship(profileOptions().Relationship),
      yearDropdown(birthdate::years()),
      monthDropdown(birthdate::months()),
      dayDropdown(birthdate::days(0, 0)),
      provinceDropdown(provinceNames()),
      cityDropdown(IranData::provinceAt(0).cities),
      m_life(services.scheduler)
{
    connect(&yearDropdown, &Dropdown::valueChanged, this, &PublicDataForm::UpdateDayDropdown);
    connect(&monthDropdown, &Dropdown::valueChanged, this, &PublicDataForm::UpdateDayDropdown);
    connect(&provinceDropdown, &Dropdown::valueChanged, this, &PublicDataForm::OnProvinceChanged);
}

void PublicDataForm::fill()
{
    Dropdown_Gender.select(m_profile.Gender);
    Dropdown_Job.select(m_profile.Job);
    Dropdown_Education.select(m_profile.Education);
    Dropdown_Relationship.select(m_profile.Relationship);
    // Year and month come before the day, and the province before the city, because their changes
    // replace the dependent list. A stored day 31 selected while a 30-day list is still in place
    // would be clamped to 30.
    yearDropdown.select(m_profile.Age_Year);
    monthDropdown.select(m_profile.Age_Month);
    dayDropdown.select(m_profile.Age_Day);
    provinceDropdown.select(m_profile.Province);
    cityDropdown.select(m_profile.newCity);
}

platform::Task<bool> PublicDataForm::SavePublicData(QString info)
{
    if (const char *missing = missingChoice()) {
        m_services.toast.negative(missing);
        co_return false;
    }

    info = info.trimmed();
    // The hold is a local of the coroutine, so it lasts across the await until the save ends.
    const auto busy = m_services.busy.hold();
    const Request request = writeExtraInfo(m_profile.profileId, publicDataTitle, recordJson(info));
    const Reply reply = co_await m_life(m_services.api.Post(request));
    if (reply.ok())
        store(info);
    else
        m_services.toast.serverError();
    co_return reply.ok();
}

void PublicDataForm::UpdateDayDropdown()
{
    // A day that the new month still has stays chosen; only one that it lacks has to be chosen again.
    const int day = dayDropdown.value();
    QStringList days = birthdate::days(yearDropdown.value(), monthDropdown.value());
    // Entry 0 is the placeholder, so a 30-day month gives 31 entries. Going from month 6 to month
    // 7 keeps day 30, as 30 < 31, while day 31 falls back to the placeholder.
    const bool kept = day < days.size();
    dayDropdown.setOptions(std::move(days));
    if (kept)
        dayDropdown.select(day);
}

void PublicDataForm::OnProvinceChanged()
{
    cityDropdown.setOptions(IranData::provinceAt(provinceDropdown.value()).cities);
    if (isFull())
        cityDropdown.select(m_profile.newCity);
}

const char *PublicDataForm::missingChoice() const
{
    const struct {
        const Dropdown &list;
        bool isAsked;
        const char *toast;
    } checks[] = {
        {Dropdown_Gender, true, "جنسیت خود را انتخاب کنید"},
        {Dropdown_Job, isFull(), "شغل خود را انتخاب کنید"},
        {Dropdown_Education, isFull(), "تحصیلات خود را انتخاب کنید"},
        {Dropdown_Relationship, isFull(), "وضعیت تاهل خود را انتخاب کنید"},
        {yearDropdown, true, "سال تولد خود را انتخاب کنید"},
        {monthDropdown, true, "ماه تولد خود را انتخاب کنید"},
        {dayDropdown, true, "روز تولد خود را انتخاب کنید"},
        {provinceDropdown, true, "استان خود را انتخاب کنید"},
    };
    // The first row that fails decides the toast, so the order of the rows is the order in which
    // the player is prompted. The city has no row, so position 0 passes there.
    for (const auto &[list, isAsked, toast] : checks) {
        if (isAsked && list.value() == 0)
            return toast;
    }
    return nullptr;
}

QString PublicDataForm::recordJson(const QString &info) const
{
    const auto optional = [this](const Dropdown &list) {
        return isFull() ? list.shapedCaption() : QString();
    };
    // Year position 54 goes out as the caption 1403, though the profile stores 54. Onboarding
    // sends the three optional captions as empty strings. The full form replaces the month's name
    // below with its position, which equals the month's number because the placeholder takes 0.
    wire::Json json = wire::toJson(PublicProfileData{
        .Gender = Dropdown_Gender.shapedCaption(),
        .Job = optional(Dropdown_Job),
        .Education = optional(Dropdown_Education),
        .Relationship = optional(Dropdown_Relationship),
        .Province = provinceDropdown.shapedCaption(),
        .City = cityDropdown.shapedCaption(),
        .Age_Year = yearDropdown.caption(),
        .Age_Month = monthDropdown.shapedCaption(),
        .Age_Day = dayDropdown.caption(),
        .Info = info,
    });
    // Only onboarding names the month.
    if (isFull())
        json["Age_Month"] = monthDropdown.value();
    return QString::fromStdString(wire::dump(json));
}

void PublicDataForm::store(const QString &info)
{
    m_profile.Gender = Dropdown_Gender.value();
    m_profile.Age_Year = yearDropdown.value();
    m_profile.Age_Month = monthDropdown.value();
    m_profile.Age_Day = dayDropdown.value();
    m_profile.Province = provinceDropdown.value();
    m_profile.newCity = cityDropdown.value();
    // Onboarding does not ask for these, so what the profile already holds is left alone.
    if (isFull()) {
        m_profile.Job = Dropdown_Job.value();
        m_profile.Education = Dropdown_Education.value();
        m_profile.Relationship = Dropdown_Relationship.value();
        m_profile.Info = info;
    }
    m_services.save.SetProfile();
}

} // namespace core
