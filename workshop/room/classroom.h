#pragma once

#include "classbook.h"

#include <QWidget>

class ChildPage;
class ClassTableModel;
class QLabel;
class QPagedPaintDevice;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
class QTabWidget;

// The class room of the workshop: the children of a Tilvano program folder at a
// glance (a table of their last notes by lesson, coloured by the pass mark, with a
// name the teacher may give each code), a child's page with every line and a chart
// of the notes, and a page of the lessons, the most failed first. The results files
// are read, never written; the table is exported for a spreadsheet, and each view
// printed or saved as a PDF.
class ClassRoom : public QWidget {
    Q_OBJECT

public:
    explicit ClassRoom(QWidget *parent = nullptr);

    void openFolder(const QString &programFolder);
    // Reads the results again (a class may be working meanwhile).
    void reload();
    void showChild(const QString &code);
    // The current view as a document to print.
    QString currentPage() const;
    // Prints a page of the room (currentPage) on the device's A4 pages.
    static void printPage(const QString &html, QPagedPaintDevice &device);
    // Writes the table for a spreadsheet; false with the reason on failure.
    bool exportTable(const QString &path, QString *error) const;

    QTableView *table() const { return table_; }
    ChildPage *childPage() const { return child_; }
    QTableWidget *lessonsTable() const { return lessons_; }
    QTabWidget *pages() const { return pages_; }

private:
    void chooseFolder();
    void chooseExport();
    void print();
    void showLessons();
    // The child last chosen, if the class still has it.
    const ClassBook::Child *shown() const;
    // The page of the child last chosen, read again; false when there is none.
    bool showChildPage();
    void nameEdited(const QString &code, const QString &name);
    QString heading() const;

    QString folder_;
    QList<ClassBook::Child> children_;
    QString shownChild_;
    QLabel *folderLabel_;
    ClassTableModel *model_;
    QSortFilterProxyModel *sorted_;
    QTableView *table_;
    ChildPage *child_;
    QTableWidget *lessons_;
    QTabWidget *pages_;
};
