#pragma once

#include "classbook.h"

#include <QAbstractTableModel>
#include <QHash>

// The class at a glance: a row for each child (code, name, last activity), a
// column for each lesson that a child tried, each cell the child's last note in
// that lesson coloured by the pass mark, with the number of tries. Sorted by any
// column: by child, by a lesson's note, by last activity.
class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The columns before the lessons.
    enum Column { Code, Name, LastActivity, FirstLesson };
    // What a column sorts by (a note, a date, a text).
    static constexpr int kSortRole = Qt::UserRole;

    explicit ClassTableModel(QObject *parent = nullptr);

    void setClass(const QList<ClassBook::Child> &children, const QHash<QString, QString> &names);
    const ClassBook::Child &child(int row) const { return children_.at(row); }
    // The names given to the codes, as the table shows them.
    const QHash<QString, QString> &names() const { return names_; }
    // The lesson number of a column, 0 before the lessons.
    int lessonOf(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

Q_SIGNALS:
    // The teacher gave a child a name in the table.
    void nameEdited(const QString &code, const QString &name);

private:
    QVariant lessonData(const ClassBook::Child &child, int number, int role) const;

    QList<ClassBook::Child> children_;
    QHash<QString, QString> names_;
    QList<int> lessons_;
    QHash<int, QString> titles_;
};
