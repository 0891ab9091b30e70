#pragma once

#include <QList>
#include <QString>

// One thing that a teacher should mend in a lesson or exercise folder.
struct Finding {
    QString path;  // the file, to open it
    QString shown; // the file as the list names it, from the folder checked
    int line = 0;  // from 1; 0 when it is about the whole file
    QString message;
    QString key; // the key of an exercise file it is about, if any: "[01_NB_ZONES]"
    // The program does not play the file (or the line) for it; else it plays what
    // it can make of it.
    bool refuses = false;

    // "parties/formes.dat, ligne 12 : message"
    QString text() const;
};

// By file, then by line, each file's own findings in the order found.
void sortFindings(QList<Finding> &findings);
