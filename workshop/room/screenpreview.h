#pragma once

#include <memory>
#include <QWidget>

class QDialog;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;
class ScreenTable;
struct TilvanoContext;

// A lesson line tried in the lesson room: its real exercise screen, built inside
// the room's window at the size the room leaves it (never larger than the child
// sees it) and answerable as the child would, then its verdict.
class ScreenPreview : public QWidget {
    Q_OBJECT

public:
    explicit ScreenPreview(const ScreenTable &screens, QWidget *parent = nullptr);
    ~ScreenPreview() override;

    // Shows the line's screen, with the instruction before it in the lesson.
    void play(const QString &programFolder, const QString &instruction, const QString &line);
    // Takes the screen away (the line changed or another one is chosen).
    void clear();
    // The screen being tried; none when no line is tried.
    QDialog *screen() const;

protected:
    // The screen is fitted again whenever its view changes size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ended();
    void fit();

    const ScreenTable &screens_;
    std::unique_ptr<TilvanoContext> context_;
    QLabel *verdict_;
    QPushButton *again_;
    QGraphicsScene *scene_;
    QGraphicsView *view_;
    QGraphicsProxyWidget *shown_ = nullptr;
    QString folder_;
    QString instruction_;
    QString line_;
};
