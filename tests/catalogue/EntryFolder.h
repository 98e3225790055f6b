#pragma once

#include "catalogue/CatalogueTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A project folder in a temporary directory and a one-heading catalogue whose entries point into it.
class EntryFolderFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CatalogueTree tree;
    CatalogueNode *heading = tree.addTopLevel(QStringLiteral("Aktuelle Projekte"));

    QString path(const QString &name) const { return dir.filePath(name); }

    // Creates the file (and its folders) with the given last-write time, if one is given.
    void touch(const QString &name, const QDateTime &written = {})
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        out.flush(); // written before the time is set, so closing changes nothing
        if (written.isValid()) {
            ASSERT_TRUE(out.setFileTime(written, QFileDevice::FileModificationTime));
        }
    }

    // An entry below the heading; the note's CR LF line breaks are stored as U+0002.
    CatalogueNode *addEntry(const QString &caption, const QString &projFile, const QString &devVersion,
                            const QString &frameWork, const QString &note = {})
    {
        CatalogueNode *node = tree.addChild(heading, caption, NodeKind::Entry);
        auto record = std::make_unique<TDataInfo>();
        record->ProjFile = projFile;
        record->DevVersion = devVersion;
        record->FrameWork = frameWork;
        record->setNote(note);
        node->setData(std::move(record));
        return node;
    }
};
