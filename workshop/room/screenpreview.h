#pragma once

#include <memory>
#include <QWidget>

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class ScreenTable;
struct TilvanoContext;

// A lesson line tried in the lesson room: its real exercise screen, built inside
// the room's window and answerable as the child would, then its verdict.
class ScreenPreview : public QWidget {
    Q_OBJECT

public:
    explicit ScreenPreview(const ScreenTable &screens, QWidget *parent = nullptr);
    ~ScreenPreview() override;

    // Shows the line's screen, with the instruction before it in the lesson.
    void play(const QString &programFolder, const QString &instruction, const QString &line);
    // Takes the screen away (the line changed or another one is chosen).
    void clear();

private:
    void ended();

    const ScreenTable &screens_;
    std::unique_ptr<TilvanoContext> context_;
    std::unique_ptr<QDialog> screen_;
    QLabel *verdict_;
    QPushButton *again_;
    QScrollArea *stage_;
    QString folder_;
    QString instruction_;
    QString line_;
};
