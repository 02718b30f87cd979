/*
 * Builds each picture table on its first use and keeps it in a function's static, so the returned
 * references stay valid until the program exits.
 */
#include "ui/pictures/sprites.h"

namespace ui {

namespace {

// Counting starts at zero and stops before `count`: a folder "pets" with 6 gives "pets/0" to
// "pets/5".
QStringList numbered(const QString &folder, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << folder + '/' + QString::number(i);
    return names;
}

} // namespace

const QStringList &Avatars()
{
    // clang-format off
    static const QStringList table{
        "🦊", "🐼", "🐸", "🦁", "🐰", "🐯", "🐨", "🐵", "🐱", "🐶", "🦄", "🐻", "🐹", "🐧", "🦉",
        "🐙", "🐲", "🐺", "🐮", "🐥", "😎", "🤠", "🥳", "🤓", "👻", "👽", "🤖", "🥷", "👸", "🧙"};
    // clang-format on
    return table;
}

const QStringList &Bottles()
{
    static const QStringList table = numbered("bottles", 17);
    return table;
}

const QStringList &pets()
{
    static const QStringList table = numbered("pets", 6);
    return table;
}

const QStringList &Hami_sprite()
{
    static const QStringList table{"badges/silver", "badges/gold", "badges/diamond"};
    return table;
}

} // namespace ui
