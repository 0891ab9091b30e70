/*
 * Shows one child's results as a heading, a table of lines and a chart of notes. setChild() is the
 * entry: it refills the table and replaces the chart from the same list of lines, then writes the
 * heading. A child with an empty code stands for no child and gives a hint in the heading. Damaged
 * lines keep a row in the table but are left out of the chart, so a row number and a try number
 * can differ.
 */
#include "childpage.h"

#include "classcolours.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

using ClassColours::cell;

// The order is that of the header labels set in the constructor; Columns comes last and so gives
// their number, 6.
enum Column { Date, Number, Title, Items, Errors, Note, Columns };

} // namespace

ChildPage::ChildPage(QWidget *parent)
    : QWidget(parent), heading_(new QLabel(this)), lines_(new QTableWidget(this)),
      chart_(new QChartView(this)) {
    QFont big = heading_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    heading_->setFont(big);
    lines_->setObjectName(QStringLiteral("lignes_enfant"));
    lines_->setColumnCount(Columns);
    lines_->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("N°"),
                                       QStringLiteral("Leçon"), QStringLiteral("Items"),
                                       QStringLiteral("Erreurs"), QStringLiteral("Note")});
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->verticalHeader()->hide();
    lines_->horizontalHeader()->setSectionResizeMode(Title, QHeaderView::Stretch);
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(220);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(lines_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading_);
    layout->addWidget(split, 1);
}

void ChildPage::setChild(const ClassBook::Child &child, const QString &name) {
    // Both are refreshed before the test for an empty code, so that nothing of the child shown
    // before stays on the page.
    showLines(child);
    showChart(child);
    if (child.code.isEmpty()) {
        heading_->setText(QStringLiteral("Double-cliquez sur un enfant du tableau de la classe "
                                         "pour voir sa page."));
        return;
    }
    const int stuck = int(std::count_if(child.lessons.cbegin(), child.lessons.cend(),
                                        [](const ClassBook::Lesson &l) { return l.stuck(); }));
    heading_->setText(
        QStringLiteral(
            "%1%2 : %3 ligne(s), %4 leçon(s) essayée(s), %5 manquée(s) deux fois ou plus")
            .arg(child.code, name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name))
            .arg(child.lines.size())
            .arg(child.lessons.size())
            .arg(stuck));
}

void ChildPage::showLines(const ClassBook::Child &child) {
    // Spans outlast a change of rows; left in place, a damaged line of the previous child would
    // stretch over a whole line of this one.
    lines_->clearSpans();
    lines_->setRowCount(int(child.lines.size()));
    const QLocale french(QLocale::French);
    for (int row = 0; row < child.lines.size(); ++row) {
        const ResultsFile::Line &line = child.lines.at(row);
        // The other fields of a damaged line are not used: its text goes in the Date cell,
        // stretched over the row.
        if (!line.whole) {
            auto *damaged = cell(QStringLiteral("Ligne abîmée : %1").arg(line.text), Qt::AlignLeft);
            damaged->setForeground(ClassColours::damaged());
            lines_->setItem(row, Date, damaged);
            lines_->setSpan(row, Date, 1, Columns);
            continue;
        }
        const ClassBook::Lesson lesson = child.lessons.value(line.number);
        lines_->setItem(row, Date, cell(french.toString(line.date, QLocale::ShortFormat)));
        lines_->setItem(row, Number,
                        cell(QStringLiteral("%1").arg(line.number, 3, 10, QLatin1Char('0'))));
        lines_->setItem(row, Title, cell(line.title, Qt::AlignLeft));
        lines_->setItem(row, Items, cell(QString::number(line.items)));
        lines_->setItem(row, Errors, cell(QString::number(line.errors)));
        auto *note = cell(ClassColours::note(line.note));
        // The line's own note is tested first: a line that reached the pass mark is shown as
        // passed even if its lesson counts as stuck.
        note->setBackground(line.note >= ClassBook::kPassMark ? ClassColours::passed()
                            : lesson.stuck()                  ? ClassColours::stuck()
                                                              : ClassColours::notYet());
        lines_->setItem(row, Note, note);
    }
    lines_->resizeColumnToContents(Date);
    lines_->scrollToBottom();
}

void ChildPage::showChart(const ClassBook::Child &child) {
    auto *chart = new QChart;
    auto *notes = new QLineSeries(chart);
    notes->setName(QStringLiteral("Notes, essai après essai"));
    auto *stuck = new QScatterSeries(chart);
    stuck->setName(QStringLiteral("Leçon manquée deux fois ou plus"));
    stuck->setColor(ClassColours::damaged());
    stuck->setMarkerSize(9);
    auto *mark = new QLineSeries(chart);
    mark->setName(QStringLiteral("Leçon réussie à partir de 9"));
    QPen dashed(ClassColours::passed().darker(150), 2, Qt::DashLine);
    mark->setPen(dashed);
    int tries = 0;
    for (const ResultsFile::Line &line : child.lines) {
        if (!line.whole) {
            continue;
        }
        // Counts whole lines only, from 1: with lines whole, damaged, whole, the points stand at 1
        // and 2.
        ++tries;
        notes->append(tries, line.note);
        // The test is on the lesson, not on this try, so each whole line of a stuck lesson gets a
        // point, whatever its note.
        if (child.lessons.value(line.number).stuck()) {
            stuck->append(tries, line.note);
        }
    }
    // From two tries on, the line starts at 1; with none or one it starts at 0, so that it runs
    // from 0 to 1 instead of shrinking to a point. The axis below uses the same ends.
    mark->append(tries > 1 ? 1 : 0, ClassBook::kPassMark);
    mark->append(std::max(tries, 1), ClassBook::kPassMark);
    for (QAbstractSeries *series : std::initializer_list<QAbstractSeries *>{notes, mark, stuck}) {
        chart->addSeries(series);
    }
    auto *across = new QValueAxis(chart);
    across->setTitleText(QStringLiteral("Essais, dans l'ordre"));
    across->setLabelFormat(QStringLiteral("%d"));
    across->setRange(tries > 1 ? 1 : 0, std::max(tries, 1));
    // A mark on whole tries only, about ten of them.
    across->setTickType(QValueAxis::TicksDynamic);
    across->setTickAnchor(1);
    // Whole-number division, kept at 1 or more: 9 tries give a step of 1, 25 tries a step of 2
    // with marks at 1, 3, 5 up to 25.
    across->setTickInterval(std::max(1, tries / 10));
    auto *up = new QValueAxis(chart);
    up->setTitleText(QStringLiteral("Note sur 10"));
    up->setRange(0, 10);
    up->setTickCount(6);
    up->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(across, Qt::AlignBottom);
    chart->addAxis(up, Qt::AlignLeft);
    // Series and axes must both belong to the chart before they are attached to each other.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(across);
        series->attachAxis(up);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart() leaves the former chart to the caller, so it is deleted here, once the view has
    // let go of it; its series and axes go with it.
    QChart *former = chart_->chart();
    chart_->setChart(chart);
    delete former;
}
