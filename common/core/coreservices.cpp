#include "coreservices.h"

#include "dialogs.h"
#include "randomsource.h"

#include <QDebug>

namespace {

// Reports to the error output, for a program that has no windows yet.
class ErrorOutputDialogs : public Dialogs {
public:
    void warning(const QString &title, const QString &text) override {
        qWarning().noquote() << title << ":" << text;
    }
    bool askYesNo(const QString &title, const QString &text) override {
        qWarning().noquote() << title << ":" << text << "(Non)";
        return false;
    }
    void information(const QString &title, const QString &text) override {
        qInfo().noquote() << title << ":" << text;
    }
    QString askText(const QString &, const QString &, bool, bool *accepted) override {
        *accepted = false;
        return {};
    }
};

struct Registry {
    std::unique_ptr<Dialogs> dialogs;
    std::function<std::unique_ptr<Dialogs>()> makeDialogs = [] {
        return std::make_unique<ErrorOutputDialogs>();
    };
    RandomSource random;
};

Registry &registry() {
    static Registry instance;
    return instance;
}

} // namespace

namespace Services {

Dialogs &dialogs() {
    Registry &r = registry();
    if (!r.dialogs) {
        r.dialogs = r.makeDialogs();
    }
    return *r.dialogs;
}

RandomSource &random() {
    return registry().random;
}

void setDialogs(std::unique_ptr<Dialogs> dialogs) {
    registry().dialogs = std::move(dialogs);
}

void setDefaultDialogs(std::function<std::unique_ptr<Dialogs>()> make) {
    registry().makeDialogs = std::move(make);
}

} // namespace Services
