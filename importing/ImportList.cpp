/*
 * A check-list model over file paths. files and the parallel checked vector always have the same
 * length and are replaced together inside a model reset. A check change emits dataChanged for the
 * check-state role only, so views redraw just the marks.
 */
#include "importing/ImportList.h"

ImportList::ImportList(QObject *parent) : QAbstractListModel(parent) {}

void ImportList::setFiles(const QStringList &newFiles)
{
    beginResetModel();
    files = newFiles;
    checked.assign(size_t(files.size()), true);
    endResetModel();
}

void ImportList::setChecked(int row, bool on)
{
    // Out-of-range rows and unchanged marks are ignored, so no signal fires when nothing changes.
    if (row < 0 || row >= count() || checked[size_t(row)] == on)
        return;
    checked[size_t(row)] = on;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

void ImportList::setAllChecked(bool on)
{
    // With no items, index(count() - 1) would be invalid, so an empty list returns before
    // emitting.
    if (files.isEmpty())
        return;
    checked.assign(checked.size(), on);
    emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}

int ImportList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ImportList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return files[index.row()];
    case Qt::CheckStateRole:
        return checked[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ImportList::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, including partially checked, clears the mark; true is
    // returned for every valid index with the check-state role.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ImportList::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}
