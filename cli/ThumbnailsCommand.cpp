/*
 * Runs the file list's thumbnail store without its window. runThumbnailsCommand parses the
 * arguments, then does one of three things: dumps a store's index, opens the file list frame in a
 * window (with --show under a QApplication), or makes a pass. A pass collects the folder's
 * pictures, lets TPicDBObj make or reuse each thumbnail, and prints per file what happened in name
 * order. Records hands the collected FileRecords to LoadMinipics through the MinipicList
 * interface. The store's index is loaded and its data stream opened before LoadMinipics, and the
 * results are read back from the records afterwards.
 */
#include "cli/Commands.h"
#include "cli/ProgramFolders.h"
#include "cli/Report.h"

#include "shared/FileBoxTools.h"
#include "shared/FrameVars.h"
#include "shared/PathTools.h"
#include "shared/PictureStore.h"
#include "shared/TextFields.h"
#include "shared/forms/FileBoxExt1.h"

#include <QApplication>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

void printLine(CommandContext &context, const QJsonObject &object)
{
    context.out << QJsonDocument(object).toJson(QJsonDocument::Compact) << "\n";
}

// quarn thumbnails --dump STORE: the index as read.
int dumpStore(CommandContext &context, const QString &store)
{
    // Opened with the same arguments as in the pass of runThumbnailsCommand.
    TPicDBObj db(store, 128);
    if (!QFileInfo(db.BildDbName).isFile()) {
        reportError(context, db.BildDbName, QStringLiteral("no such index file"));
        return ExitFileError;
    }
    if (!db.Load_sldbBild()) {
        reportError(context, db.BildDbName, QStringLiteral("cannot be read"));
        return ExitFileError;
    }
    for (int i = 0; i < db.sldbBild.count(); ++i) {
        const PictureIndex::Line &line = db.sldbBild.at(i);
        if (line.isFree()) {
            // A free slot keeps its offset and length as the third and fourth comma-separated
            // fields of its text.
            const QString offset = GetField(QLatin1Char(','), line.text, 2);
            const QString length = GetField(QLatin1Char(','), line.text, 3);
            if (context.json)
                printLine(context, {{QStringLiteral("free"), offset.toLongLong()},
                                    {QStringLiteral("length"), length.toLongLong()}});
            else
                context.out << "free slot at " << offset << ", " << length << " bytes\n";
            continue;
        }
        // The slot's length word as stored; -1 when the offset lies outside the data file.
        qint64 length = -1;
        QFile data(db.BildDBDataName);
        // The length word is the four bytes just before the picture's offset, read little-endian
        // as a signed 32-bit number; bytes 10 27 00 00 give 10000. An offset below 4, a data file
        // that does not open or a failed seek leaves -1. The data file is opened anew for each
        // line.
        if (line.info->PicDBOfs >= 4 && data.open(QIODevice::ReadOnly) && data.seek(line.info->PicDBOfs - 4)) {
            const QByteArray word = data.read(4);
            if (word.size() == 4)
                length = qint32(uchar(word[0]) | uchar(word[1]) << 8 | uchar(word[2]) << 16 | uchar(word[3]) << 24);
        }
        if (context.json)
            printLine(context, {{QStringLiteral("key"), line.text},
                                {QStringLiteral("date"), line.info->Date},
                                {QStringLiteral("offset"), line.info->PicDBOfs},
                                {QStringLiteral("length"), length}});
        else
            context.out << line.text << "  " << line.info->Date << "  at " << line.info->PicDBOfs << ", " << length
                        << " bytes\n";
    }
    return ExitOk;
}

// Adapts the collected records to MinipicList. repaintItem does nothing because no view shows
// them.
struct Records final : MinipicList {
    FileRecords records;
    int count() const override { return int(records.size()); }
    TFR_FileInfo *item(int i) override { return records[size_t(i)].get(); }
    void repaintItem(int) override {}
};

} // namespace

int runThumbnailsCommand(CommandContext &context)
{
    QString folder, store, mask = QStringLiteral("*.*"), dump;
    bool show = false;
    for (qsizetype i = 0; i < context.args.size(); ++i) {
        const QString &arg = context.args[i];
        const bool hasValue = i + 1 < context.args.size();
        // An option given last, without its value, falls through to the last branches and is told
        // as unexpected; "--store" alone gives "unexpected '--store'". A second folder is
        // unexpected too.
        if (arg == QLatin1String("--store") && hasValue)
            store = context.args[++i];
        else if (arg == QLatin1String("--mask") && hasValue)
            mask = context.args[++i];
        else if (arg == QLatin1String("--dump") && hasValue)
            dump = context.args[++i];
        else if (arg == QLatin1String("--show"))
            show = true;
        else if (arg.startsWith(QLatin1Char('-')) || !folder.isEmpty())
            return usageError(context, QStringLiteral("unexpected '%1'").arg(arg));
        else
            folder = arg;
    }
    // --dump takes no folder; with both, only the usage is printed.
    if (!dump.isEmpty())
        return folder.isEmpty() ? dumpStore(context, dump) : usageError(context);
    if (folder.isEmpty())
        return usageError(context);
    if (!QFileInfo(folder).isDir()) {
        reportError(context, folder, QStringLiteral("no such folder"));
        return ExitFileError;
    }
    useProgramFolders();
    // --show needs a QApplication instance; without one, the command makes the plain pass instead.
    if (show && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // The file list frame in a window of its own, in its picture view.
        TFrame_FileBoxExt1 frame;
        frame.setWindowTitle(QStringLiteral("quarn thumbnails - ") + folder);
        frame.resize(900, 600);
        frame.SetMask(mask);
        frame.show();
        frame.PopPicSizeItemClick(128);
        frame.SetDirectory(QFileInfo(folder).absoluteFilePath());
        return QApplication::exec();
    }
    if (store.isEmpty())
        store = AddBackslash(FrameDataFolder()) + QStringLiteral("PictureCache");

    // The files as the frame lists them, in its default order.
    Records list;
    const QString path = QFileInfo(folder).absoluteFilePath();
    // MASKS is split at ';' and each part searched in the folder, so "*.jpg;*.png" makes two
    // searches. Files without a picture extension are dropped.
    for (int i = 1; i <= FieldCount(QLatin1Char(';'), mask); ++i)
        for (auto &record : frFindAllFiles(AddBackslash(path) + GetField(QLatin1Char(';'), mask, i), {}))
            if (IsPictureExtension(record->frFileName))
                list.records.push_back(std::move(record));
    // `order` holds pointers into list.records, which is not changed after this point, so they
    // stay valid. Sorting by "Datei" ascending changes only the output order; LoadMinipics gets
    // the records in the order found.
    std::vector<TFR_FileInfo *> order;
    for (auto &record : list.records)
        order.push_back(record.get());
    SortFileRecords(order, QStringLiteral("Datei"), true);

    TPicDBObj db(store, 128);
    db.Load_sldbBild();
    // The data stream must open only when there are pictures; an empty folder still passes through
    // and exits 0.
    if (!list.records.empty() && !db.OpenPicStream()) {
        reportError(context, db.BildDBDataName, QStringLiteral("cannot be opened (no write access, or in use)"));
        return ExitFileError;
    }
    db.LoadMinipics(list, 100000000);
    // With pictures, an index file missing after the pass counts as the store not being written.
    if (!QFileInfo(db.BildDbName).isFile() && !list.records.empty()) {
        reportError(context, db.BildDbName, QStringLiteral("cannot be written"));
        return ExitFileError;
    }
    for (const TFR_FileInfo *record : order) {
        const bool made = !record->minipic.isNull();
        // A thumbnail with empty PixInfo was taken from the store. Stored means made and not
        // reused; no thumbnail at all means the file did not read as a picture.
        const bool reused = made && record->PixInfo.isEmpty();
        const QSize thumb = record->minipic.size();
        if (context.json) {
            QJsonObject line{{QStringLiteral("file"), record->FullName()},
                             {QStringLiteral("stored"), made && !reused},
                             {QStringLiteral("reused"), reused},
                             {QStringLiteral("thumbWidth"), made ? thumb.width() : 0},
                             {QStringLiteral("thumbHeight"), made ? thumb.height() : 0}};
            // A thumbnail taken from the store does not know its picture's size.
            line.insert(QStringLiteral("width"), made && !reused ? QJsonValue(record->picW) : QJsonValue());
            line.insert(QStringLiteral("height"), made && !reused ? QJsonValue(record->picH) : QJsonValue());
            printLine(context, line);
        } else if (!made) {
            context.out << record->FullName() << ": no thumbnail (not readable as a picture)\n";
        } else if (reused) {
            context.out << record->FullName() << ": reused " << thumb.width() << " x " << thumb.height() << "\n";
        } else {
            context.out << record->FullName() << ": stored " << thumb.width() << " x " << thumb.height() << " of "
                        << record->picW << " x " << record->picH << "\n";
        }
    }
    return ExitOk;
}
