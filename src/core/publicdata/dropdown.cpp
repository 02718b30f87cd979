/*
 * Keeps the chosen position inside the list and signals only real changes.
 */
#include "core/publicdata/dropdown.h"

#include "core/text/fa.h"

namespace core {

QString Dropdown::shapedCaption() const
{
    return Fa::faConvert(caption());
}

void Dropdown::select(int position)
{
    position = std::clamp(position, 0, int(m_options.size()) - 1);
    if (std::exchange(m_value, position) != position)
        emit valueChanged();
}

void Dropdown::setOptions(QStringList options)
{
    // Position 0 exists in both lists, so the chosen index stays valid throughout the swap.
    select(0);
    m_options = std::move(options);
    emit optionsChanged();
}

} // namespace core
