#pragma once

#include <QString>
#include <QStringList>

// The few standard dialogs the program shows.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A plain message box with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // A Yes/No question with a warning icon; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // The same with a caption of its own instead of the program's title.
    virtual bool askYesNo(const QString &caption, const QString &text) { return (void)caption, askYesNo(text); }
    // A file-open dialog; empty when cancelled. `filter` is written the Windows way:
    // "Description|*.a;*.b|Other|*.c" (see FileFilter.h).
    virtual QString chooseFile(const QString &title, const QString &startFolder, const QString &filter) = 0;
    // A folder picker; empty when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &startFolder) = 0;
    // A question with a button for each choice; the index of the button pressed, -1 when the box
    // was closed without one (Esc counts as the last button when that is "Cancel"; callers decide).
    virtual int choose(const QString &caption, const QString &text, const QStringList &buttons) = 0;
    // A list to pick one line of `items` from; the index picked, -1 when cancelled or when this
    // kind of dialog cannot be shown.
    virtual int chooseItem(const QString &caption, const QString &text, const QStringList &items)
    {
        return (void)caption, (void)text, (void)items, -1;
    }
    // A file-save dialog starting at `startFile`; empty when cancelled.
    virtual QString chooseSaveFile(const QString &title, const QString &startFile, const QString &filter) = 0;
};
