/*
 * Guards the fixed tables and small rules that a profile is built from: calendar lengths,
 * provinces and cities, option captions, tags, and the loading of a photo. The tables are compared
 * by position and exact spelling, so reordering or respelling an entry fails here.
 */
#include "core/publicdata/birthdate.h"
#include "core/publicdata/irandata.h"
#include "core/publicdata/publicprofiledata.h"
#include "core/publicdata/tags.h"
#include "core/text/fa.h"
#include "platform/device/files.h"
#include "profile/photo/photofile.h"
#include "support/printing.h"

#include <QImageWriter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace test {

TEST(BirthDate, MonthsHaveTheirSolarHijriLengths)
{
    const auto length = [](int year, int month) {
        // The list has one entry more than the month has days, hence the minus one. Years go in as
        // offsets from 1349, so 1403 is passed as 54.
        return core::birthdate::days(year - 1349, month).size() - 1;
    };
    QList<int> leapYears;
    for (int year = 1349; year <= 1403; ++year) {
        if (length(year, 12) == 30)
            leapYears << year;
    }
    // The step from 1370 to 1375 is five years, as is the one from 1403's cycle start at 1370, so
    // a plain every-fourth-year rule would fail.
    EXPECT_THAT(leapYears, testing::ElementsAre(1350, 1354, 1358, 1362, 1366, 1370, 1375, 1379, 1383, 1387,
                                                1391, 1395, 1399, 1403));
    for (const auto &[month, days] : {std::pair{0, 31}, {6, 31}, {7, 30}, {11, 30}, {12, 29}})
        EXPECT_EQ(length(1402, month), days) << month;
}

TEST(PublicDataTables, KeepTheirStoredPositionsAndSurviveShaping)
{
    QStringList captions;
    for (const auto &province : core::IranData::ProvincesAndCities())
        captions << province.cities;
    EXPECT_EQ(captions.size(), 1145);
    EXPECT_EQ(core::IranData::cityAt(11, 3), "مشهد");
    EXPECT_EQ(core::IranData::cityAt(32, 5), "شهر");
    // Insertion order, not alphabetical, and every spelling as it is stored.
    const std::tuple<int, const char *, qsizetype, const char *> provinces[]{
        {0, "استان", 1, "شهر"},      {4, "ایلام", 21, "ارکواز"},   {5, "آذربایجان شرقی", 58, "اسکو"},
        {17, "فارس", 102, "کازرون"}, {18, "قزوین", 25, "سگزآباد"}, {19, "قم", 6, "کهک"},
        {31, "یزد", 21, "مروست"},
    };
    for (const auto &[position, name, count, first] : provinces) {
        const core::IranData::Province &province = core::IranData::provinceAt(position);
        EXPECT_EQ(province.name, name);
        EXPECT_EQ(province.cities.size(), count) << name;
        EXPECT_EQ(province.cities.value(0), first) << name;
    }
    EXPECT_EQ(core::IranData::cityAt(18, 14), "ضیاڈآباد");

    const core::ProfileOptions &options = core::profileOptions();
    // Each caption is shaped for display and turned back, and must come out exactly as it was
    // stored.
    for (const QString &caption : captions + options.Job + options.Education + options.Relationship)
        EXPECT_EQ(core::Fa::toLogical(core::Fa::faConvert(caption)), caption);
}

TEST(PublicDataTables, NoTagHidesAnother)
{
    QStringList names;
    for (const core::ListTags &tag : core::presetTags())
        names << tag.name;
    // The filter finds every name that contains this one, so a single hit means that no other tag
    // contains it or repeats it.
    for (const QString &name : names)
        EXPECT_EQ(names.filter(name), QStringList{name});
}

TEST(PhotoFile, LoadsUprightAndSmallOrNotAtAll)
{
    const QTemporaryDir folder;
    QImage wide(2000, 1500, QImage::Format_RGB32);
    wide.fill(Qt::red);
    {
        // The inner block ends the writer's life, so the picture is completely written before it
        // is loaded.
        QImageWriter writer(folder.filePath("sideways.jpg"));
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        ASSERT_TRUE(writer.write(wide));
    }
    // Turned upright, 2000 by 1500 becomes 1500 by 2000. Fitting the height to 512 gives a width
    // of 1500 * 512 / 2000 = 384.
    EXPECT_EQ(profile::loadPhoto(folder.filePath("sideways.jpg")).size(), QSize(384, 512));

    platform::writeFile(folder.filePath("text.jpg"), "no picture");
    // Only a header that announces 30000 by 30000 pixels, with no pixel data behind it.
    platform::writeFile(folder.filePath("enormous.pbm"), "P4 30000 30000 ");
    for (const char *name : {"text.jpg", "enormous.pbm", "missing.jpg"})
        EXPECT_TRUE(profile::loadPhoto(folder.filePath(name)).isNull()) << name;
}

} // namespace test
