#pragma once

#include "classbook.h"

#include <QWidget>

class QChartView;
class QLabel;
class QTableWidget;

// A child's page of the class room: every lesson line of the child in the order of
// the results file (damaged lines shown as such), and the notes over the tries in
// a chart, the pass mark drawn across and the tries of lessons failed twice or more
// marked.
class ChildPage : public QWidget {
    Q_OBJECT

public:
    explicit ChildPage(QWidget *parent = nullptr);

    void setChild(const ClassBook::Child &child, const QString &name);
    QTableWidget *lines() const { return lines_; }
    QChartView *chart() const { return chart_; }

private:
    void showLines(const ClassBook::Child &child);
    void showChart(const ClassBook::Child &child);

    QLabel *heading_;
    QTableWidget *lines_;
    QChartView *chart_;
};
