/*
 * Checks a sorting screen after SortingScreen::read and reports what would keep it from being
 * played. The grid's size comes first, since the later checks need a grid that was really read;
 * then come the photo, the cells one by one and the number of pieces.
 */
#include "sortingcheck.h"

#include "exercisereport.h"

void checkScreen(ExerciseReport &report, int n, const SortingScreen &screen, const QSize &picture) {
    const QString columns = ExerciseReport::key(n, QStringLiteral("NB_COL"));
    // read() leaves the cell list empty for such a grid, so going on would add a misleading report
    // that no piece exists.
    if (screen.cellCount() > SortingExercise::kMostCells) {
        report.refuse(columns, QStringLiteral("L'écran %1 coupe sa photo en %2 cases (%3 lignes de "
                                              "%4) : Tamsor n'en montre que %5.")
                                   .arg(n)
                                   .arg(screen.cellCount())
                                   .arg(screen.rows)
                                   .arg(screen.columns)
                                   .arg(SortingExercise::kMostCells));
        return;
    }
    // read() turns negative counts into 0, so they end here too. When both counts are 0, the
    // report goes under NB_COL.
    if (screen.columns < 1 || screen.rows < 1) {
        report.refuse(screen.columns < 1 ? columns
                                         : ExerciseReport::key(n, QStringLiteral("NB_LIGN")),
                      QStringLiteral("la photo est coupée en %1 lignes de %2 cases : il n'y a "
                                     "aucune pièce à placer.")
                          .arg(screen.rows)
                          .arg(screen.columns));
        return;
    }
    report.picture(ExerciseReport::key(n, QStringLiteral("PHOTO")), screen.photo,
                   QStringLiteral("la photo à découper de l'écran %1").arg(n));
    int pieces = 0;
    for (int j = 0; j < screen.cells.size(); ++j) {
        const SortingCell &cell = screen.cells.at(j);
        const QString type = ExerciseReport::key(n, j, QStringLiteral("VUE_TYPE"));
        for (const char *word : {"Active", "Inactive", "Parasite"}) {
            report.kindCase(type, cell.tag, QLatin1String(word));
        }
        // The last two cells picture the bin; any other cell of another kind is
        // left out of the screen: say so, the teacher may have meant a piece.
        if (cell.kind == CellKind::Hidden && !cell.tag.trimmed().isEmpty() &&
            j < screen.cellCount() - 2) {
            // With 4 columns and 3 rows, cells 0 to 9 can be reported here, while 10 and 11 are
            // the bin's two pictures. An empty type is accepted silently as a hidden cell.
            report.fault(type, QStringLiteral("la case %1 a le type « %2 », que Tamsor ne montre "
                                              "pas (Active, Inactive ou Parasite) : elle sera "
                                              "laissée de côté.")
                                   .arg(j)
                                   .arg(cell.tag));
        }
        // The same test as in the SortingModel constructor: the two must agree, or a screen could
        // pass here and start without a piece. A stray piece counts only if there is a bin to take
        // it.
        if (cell.kind == CellKind::Active || (cell.kind == CellKind::Parasite && screen.hasBin())) {
            ++pieces;
        }
        if (cell.kind == CellKind::Active) {
            report.placeOnPicture(ExerciseReport::key(n, j, QStringLiteral("VUE_X")), cell.place,
                                  picture, QStringLiteral("la place de la pièce %1").arg(j));
        }
    }
    if (pieces == 0) {
        report.refuse(columns, QStringLiteral("l'écran %1 n'a aucune pièce à placer (aucune case "
                                              "« Active ») : l'enfant ne pourrait pas le finir.")
                                   .arg(n));
    }
}
