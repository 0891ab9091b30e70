#pragma once

#include <QString>

class QUrl;

// Opens documents with the program that the desktop associates with them. A code
// above 32 means success; the codes below are the failures that OuvreDocument
// turns into French messages.
class DocumentOpener {
public:
    enum Code {
        FileNotFound = 2,
        PathNotFound = 3,
        AccessDenied = 5,
        NoAssociation = 31,
        Opened = 42,
    };

    virtual ~DocumentOpener() = default;
    virtual int LanceDocument(const QString &path) = 0;
    // Opens a text file (a lesson, an exercise) in the desktop's text editor,
    // whatever its name's extension.
    virtual int LanceTexte(const QString &path) = 0;
    // Opens the document; a failure is shown in a message box titled "Problème".
    void OuvreDocument(const QString &path);
    // Opens the text file in the text editor; a failure is shown, and without an
    // editor (or with one that runs in a terminal only) the message says where the
    // file is, and the line to look at, to open it another way.
    void OuvreTexte(const QString &path, int line = 0);

    static QString messageFor(int code);
    // True when the file would be opened as a document: of a kind that a teacher's
    // document may be (a sheet, a picture, a sound, a web page), and not a program.
    static bool isDocument(const QString &path);
};

// The desktop's associations (xdg-open). A document is opened, never run: a
// program, a script or a launcher is refused.
class DesktopDocumentOpener : public DocumentOpener {
public:
    int LanceDocument(const QString &path) override;
    int LanceTexte(const QString &path) override;

protected:
    // The desktop application that opens this kind of file; empty when there is
    // none. "?" when the desktop cannot be asked.
    virtual QString defaultApplication(const QString &mimeType) const;
    virtual bool launch(const QUrl &url);
    // Starts the desktop entry (its id, "org.gnome.TextEditor.desktop") on the
    // file, as the entry's Exec line says, without a shell; false for an entry that
    // runs in a terminal.
    virtual bool launchWith(const QString &desktopId, const QString &file);
};
