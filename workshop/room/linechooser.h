#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>

class QLabel;
class QListWidget;
class ScreenTable;
struct LineShape;

// The new line's screen, chosen among the thirteen: each shown by a picture of
// its real screen with the example line, its name and what the child does there.
class LineChooser : public QDialog {
    Q_OBJECT

public:
    // `pictures` keeps the screens' pictures, by code, from one chooser to the next:
    // each is drawn once for the folder.
    LineChooser(const ScreenTable &screens, const QString &programFolder,
                QHash<QString, QIcon> &pictures, QWidget *parent = nullptr);

Q_SIGNALS:
    // The line to add: a screen's example line, or an instruction.
    void chosen(const QString &line);

private:
    void describe();
    void take();
    QIcon pictureOf(const LineShape &shape, const QString &programFolder) const;

    const ScreenTable &screens_;
    QListWidget *list_;
    QLabel *description_;
};
