#pragma once

#include "platform/provided.h"

#include <QAbstractListModel>
#include <QMetaProperty>

namespace platform {

/// What a view knows of any list: its rows, and whether they are loading or failed to load.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Ready, Loading, Failed };
    Q_ENUM(Status)

    explicit RowModel(const QMetaObject &rowType);

    Status status() const { return m_status; }
    void setStatus(Status status);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void statusChanged();

    // Emitted by the view.
    void retryRequested();
    void endReached();

protected:
    QVariant read(const void *row, int role) const;

private:
    const QMetaObject &m_rowType;
    Status m_status = Ready;
};

/// A list of Q_GADGET rows. Each property of the row is a role, which a delegate declares as `required`.
template <typename Row>
class ListModel : public RowModel
{
public:
    ListModel() : RowModel(Row::staticMetaObject) {}

    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return has(index.row()) ? read(&m_rows[index.row()], role) : QVariant();
    }

    const QList<Row> &rows() const { return m_rows; }
    bool has(int position) const { return position >= 0 && position < m_rows.size(); }

    void reset(QList<Row> rows = {})
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    /// As `reset`, but rows are replaced in place while their number stays, so that a list shown again with
    /// fresh values keeps its delegates rather than making them all again.
    void assign(QList<Row> rows)
    {
        if (rows.size() != m_rows.size())
            return reset(std::move(rows));
        for (int position = 0; position < rows.size(); ++position)
            replace(position, std::move(rows[position]));
    }

    void insert(int position, const QList<Row> &rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, position, position + int(rows.size()) - 1);
        for (const Row &row : rows)
            m_rows.insert(position++, row);
        endInsertRows();
    }

    void append(const Row &row) { insert(rowCount(), {row}); }

    void replace(int position, Row row)
    {
        m_rows[position] = std::move(row);
        emit dataChanged(index(position), index(position));
    }

    void removeAt(int position)
    {
        beginRemoveRows({}, position, position);
        m_rows.removeAt(position);
        endRemoveRows();
    }

    template <typename Predicate>
    void removeIf(Predicate matches)
    {
        for (int position = rowCount() - 1; position >= 0; --position) {
            if (matches(m_rows.at(position)))
                removeAt(position);
        }
    }

private:
    QList<Row> m_rows;
};

} // namespace platform
