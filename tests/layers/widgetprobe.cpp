// Compiled against each library that must stay on Qt Core alone: the include below
// has to fail there (see CMakeLists.txt beside this file).
#include <QWidget>

int widgetProbe() {
    return QWidget().width();
}
