/*
 * Turns the children's results into a table that Qt views can show, sort and edit. setClass takes
 * in the children and names and derives the lesson columns from them; the counts, cells and
 * headers then read that stored state, with lessonOf linking a column to its lesson. data answers
 * for the fixed columns itself and passes the rest to lessonData. Names flow the other way:
 * setData stores one and announces it by signal, and saving it is left to the listener.
 */
#include "classtablemodel.h"

#include "classcolours.h"

#include <QLocale>
#include <QSet>

ClassTableModel::ClassTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void ClassTableModel::setClass(const QList<ClassBook::Child> &children,
                               const QHash<QString, QString> &names) {
    // The number of columns can change with the class, so the whole model is reset; views must not
    // read it until endResetModel.
    beginResetModel();
    children_ = children;
    names_ = names;
    // The set drops duplicates and the sort gives the column order: children who tried lessons 3,
    // 12 and 3, 7 give the columns 3, 7, 12.
    QSet<int> numbers;
    titles_.clear();
    for (const ClassBook::Child &child : children_) {
        for (auto lesson = child.lessons.cbegin(); lesson != child.lessons.cend(); ++lesson) {
            numbers.insert(lesson.key());
            // When children carry different titles for one lesson, the last child read wins.
            titles_.insert(lesson.key(), lesson->title);
        }
    }
    lessons_ = QList<int>(numbers.cbegin(), numbers.cend());
    std::sort(lessons_.begin(), lessons_.end());
    endResetModel();
}

// With lessons 3, 7, 12 the first lesson column is 3, so column 4 gives 7; column 2 and column 6
// both give 0.
int ClassTableModel::lessonOf(int column) const {
    return column >= FirstLesson && column - FirstLesson < lessons_.size()
               ? lessons_.at(column - FirstLesson)
               : 0;
}

int ClassTableModel::rowCount(const QModelIndex &parent) const {
    // Cells have no children: a valid parent must count zero rows in a flat table.
    return parent.isValid() ? 0 : int(children_.size());
}

int ClassTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : FirstLesson + int(lessons_.size());
}

QVariant ClassTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const ClassBook::Child &child = children_.at(index.row());
    switch (index.column()) {
    case Code:
        if (role == Qt::DisplayRole || role == kSortRole) {
            return child.code;
        }
        if (role == Qt::ToolTipRole && child.damaged > 0) {
            return QStringLiteral("%1 ligne(s) abîmée(s) dans ses résultats").arg(child.damaged);
        }
        if (role == Qt::ForegroundRole && child.damaged > 0) {
            return ClassColours::damaged();
        }
        return {};
    case Name:
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return names_.value(child.code);
        }
        if (role == kSortRole) {
            const QString name = names_.value(child.code);
            // A child without a name sorts by code among the names; lower case keeps capitals from
            // splitting the order.
            return name.isEmpty() ? child.code : name.toLower();
        }
        return {};
    case LastActivity:
        if (role == Qt::DisplayRole) {
            return QLocale(QLocale::French).toString(child.lastActivity, QLocale::ShortFormat);
        }
        if (role == kSortRole) {
            return child.lastActivity;
        }
        return {};
    default:
        return lessonData(child, lessonOf(index.column()), role);
    }
}

QVariant ClassTableModel::lessonData(const ClassBook::Child &child, int number, int role) const {
    const auto found = child.lessons.constFind(number);
    if (found == child.lessons.cend()) {
        // An untried lesson shows an empty cell but sorts as -1, below a note of 0.
        return role == kSortRole ? QVariant(-1.0) : QVariant();
    }
    const ClassBook::Lesson &lesson = *found;
    switch (role) {
    case Qt::DisplayRole:
        return lesson.tries > 1 ? QStringLiteral("%1 (%2)")
                                      .arg(ClassColours::note(lesson.lastNote))
                                      .arg(lesson.tries)
                                : ClassColours::note(lesson.lastNote);
    case kSortRole:
        return lesson.lastNote;
    case Qt::BackgroundRole:
        return ClassColours::of(lesson);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return QStringLiteral("%1 — %2\nDernière note %3 le %4, %5 essai(s)%6")
            .arg(child.code, lesson.title, ClassColours::note(lesson.lastNote),
                 QLocale(QLocale::French).toString(lesson.lastDate, QLocale::ShortFormat))
            .arg(lesson.tries)
            .arg(lesson.stuck() ? QStringLiteral(", manquée %1 fois").arg(lesson.failures)
                                : QString());
    default:
        return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    const int number = lessonOf(section);
    if (role == Qt::DisplayRole) {
        switch (section) {
        case Code:
            return QStringLiteral("Code");
        case Name:
            return QStringLiteral("Nom");
        case LastActivity:
            return QStringLiteral("Dernière activité");
        default:
            // Lesson 7 is headed 007.
            return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        }
    }
    if (role == Qt::ToolTipRole && number > 0) {
        return titles_.value(number);
    }
    return {};
}

Qt::ItemFlags ClassTableModel::flags(const QModelIndex &index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == Name ? flags | Qt::ItemIsEditable : flags;
}

bool ClassTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.column() != Name || role != Qt::EditRole) {
        return false;
    }
    const QString code = children_.at(index.row()).code;
    const QString name = value.toString().simplified();
    if (name == names_.value(code)) {
        // Nothing changed, so no signal goes out and listeners have nothing to store.
        return false;
    }
    // Stored before the signals, so a listener that calls names() finds the new name. An emptied
    // name stays as an empty entry, which displays and sorts like a missing one.
    names_.insert(code, name);
    Q_EMIT dataChanged(index, index);
    Q_EMIT nameEdited(code, name);
    return true;
}
