/*
 * Implements the part of the list models that doesn't depend on the row's type: the row's
 * meta-object supplies the role names, and read uses it to get a property from an untyped pointer.
 */
#include "platform/models/listmodel.h"

namespace platform {

RowModel::RowModel(const QMetaObject &rowType) : m_rowType(rowType)
{
    connect(this, &RowModel::rowsInserted, this, &RowModel::countChanged);
    connect(this, &RowModel::rowsRemoved, this, &RowModel::countChanged);
    connect(this, &RowModel::modelReset, this, &RowModel::countChanged);
}

void RowModel::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // A role is Qt::UserRole plus the property's index, so the third property is UserRole + 2.
    // read subtracts the same offset.
    for (int i = 0; i < m_rowType.propertyCount(); ++i)
        names[Qt::UserRole + i] = m_rowType.property(i).name();
    return names;
}

QVariant RowModel::read(const void *row, int role) const
{
    return role >= Qt::UserRole ? m_rowType.property(role - Qt::UserRole).readOnGadget(row) : QVariant();
}

} // namespace platform
