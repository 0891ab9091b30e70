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
    bool dialogsByDefault = false; // made by the factory, not set by the program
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
        r.dialogsByDefault = true;
    }
    return *r.dialogs;
}

RandomSource &random() {
    return registry().random;
}

void setDialogs(std::unique_ptr<Dialogs> dialogs) {
    registry().dialogs = std::move(dialogs);
    registry().dialogsByDefault = false;
}

void setDefaultDialogs(std::function<std::unique_ptr<Dialogs>()> make) {
    Registry &r = registry();
    r.makeDialogs = std::move(make);
    // Message boxes made before the real ones existed give way to them.
    if (r.dialogsByDefault) {
        r.dialogs.reset();
    }
}

} // namespace Services
