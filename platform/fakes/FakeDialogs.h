#pragma once

#include "platform/Dialogs.h"

#include <QQueue>
#include <QStringList>

// Answers questions from queues filled by the test and records every text shown.
class FakeDialogs final : public Dialogs
{
public:
    QStringList shownTexts;           // messages and questions, in order
    QStringList captions;             // the caption of every captioned question, in order
    QQueue<bool> yesNoAnswers;        // empty queue: No
    QQueue<QString> fileAnswers;      // empty queue: cancelled
    QQueue<QString> folderAnswers;    // empty queue: cancelled
    QStringList startFolders;         // the start folder of every file and folder picker, in order
    QStringList fileFilters;          // the filter of every file picker, in order
    QQueue<int> choices;              // empty queue: closed without a choice (-1)
    QList<QStringList> choiceButtons; // the buttons of every choice, in order
    QQueue<QString> saveFileAnswers;  // empty queue: cancelled
    QQueue<int> itemChoices;          // empty queue: cancelled (-1)
    QList<QStringList> choiceItems;   // the items of every list choice, in order

    void showMessage(const QString &text) override { shownTexts << text; }
    bool askYesNo(const QString &text) override
    {
        shownTexts << text;
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    bool askYesNo(const QString &caption, const QString &text) override
    {
        captions << caption;
        return askYesNo(text);
    }
    QString chooseFile(const QString &title, const QString &startFolder, const QString &filter) override
    {
        shownTexts << title;
        startFolders << startFolder;
        fileFilters << filter;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString chooseFolder(const QString &title, const QString &startFolder) override
    {
        shownTexts << title;
        startFolders << startFolder;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
    int choose(const QString &caption, const QString &text, const QStringList &buttons) override
    {
        captions << caption;
        shownTexts << text;
        choiceButtons << buttons;
        return choices.isEmpty() ? -1 : choices.dequeue();
    }
    int chooseItem(const QString &caption, const QString &text, const QStringList &items) override
    {
        captions << caption;
        shownTexts << text;
        choiceItems << items;
        return itemChoices.isEmpty() ? -1 : itemChoices.dequeue();
    }
    QString chooseSaveFile(const QString &title, const QString &startFile, const QString &filter) override
    {
        shownTexts << title;
        startFolders << startFile;
        fileFilters << filter;
        return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
    }
};
