#pragma once

#include <QDialog>

// A dialog that opens centred on its owner, or on the screen when it has none,
// also where no window manager places it.
class CentredDialog : public QDialog {
    Q_OBJECT

public:
    explicit CentredDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent *event) override;
};
