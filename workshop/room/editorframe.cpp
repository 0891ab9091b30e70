#include "editorframe.h"

#include "picturecanvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace EditorFrame {

void layOut(QWidget *editor, const QString &hint, PictureCanvas *canvas,
            const QList<QWidget *> &controls, QLabel *count) {
    auto *sentence = new QLabel(hint, editor);
    sentence->setWordWrap(true);
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls) {
        row->addWidget(control);
    }
    row->addStretch(1);
    row->addWidget(count);
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sentence);
    layout->addWidget(canvas, 1);
    layout->addLayout(row);
}

QPushButton *addPictureButton(QWidget *editor) {
    auto *add = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                                QStringLiteral("Ajouter une image…"), editor);
    add->setObjectName(QStringLiteral("btn_ajouter_image"));
    return add;
}

} // namespace EditorFrame
