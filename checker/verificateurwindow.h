#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class ScreenTable;

// The checker's window: the findings of the folders checked, grouped by file, each
// opening its file in the text editor when activated; another folder can be chosen
// and the same checked again once mended.
class VerificateurWindow : public QWidget {
    Q_OBJECT

public:
    VerificateurWindow(const ScreenTable &screens, QStringList folders, QWidget *parent = nullptr);

    // Checks the folders again and shows what was found.
    void refresh();

private:
    void chooseFolder();
    void open(QTreeWidgetItem *item);

    const ScreenTable &screens_;
    QStringList folders_;
    QLabel *Etiqu_resume;
    QTreeWidget *Liste_problemes;
};
