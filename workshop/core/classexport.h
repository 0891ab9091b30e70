#pragma once

#include "classbook.h"

#include <QHash>
#include <QString>

// The class room's views written out: the class table for a spreadsheet, and each
// view as a document to print on A4.
namespace ClassExport {

// The table as the results files are written (a tab between the columns, a line of
// headings, notes with a decimal comma), for a school's spreadsheet: code, name,
// last activity, then the last note of each lesson, empty where not tried.
QString table(const QList<ClassBook::Child> &children, const QHash<QString, QString> &names);
// The class on paper: a line for each child, with the lessons passed, those not yet
// passed and those failed twice or more.
QString classPage(const QString &heading, const QList<ClassBook::Child> &children,
                  const QHash<QString, QString> &names);
// A child's lines, damaged ones marked.
QString childPage(const ClassBook::Child &child, const QString &name);
// Each lesson's average, children and passes, the most failed first.
QString lessonsPage(const QString &heading, const QList<ClassBook::LessonSummary> &lessons);

} // namespace ClassExport
