/*
 * Finds and parses the files that ship with the game, ending the program if one is unusable.
 */
#include "platform/content.h"

#include "platform/device/files.h"
#include "wire/machine.h"

namespace platform {

QString resourcePath(const QString &name)
{
    return QString::fromStdString(wire::resourceDirectory().string()) + '/' + name;
}

wire::Json loadJson(const QString &name)
{
    // An unreadable file goes on as empty text, which is no valid JSON, and so meets the same
    // fatal error.
    auto json = wire::parse(readFile(resourcePath(name)).value_or(QByteArray()).toStdString());
    if (!json)
        qFatal("The installation is damaged: cannot read %s", qPrintable(resourcePath(name)));
    return std::move(*json);
}

} // namespace platform
