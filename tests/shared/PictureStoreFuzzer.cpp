// libFuzzer entry for the thumbnail store's readers (built with -DQUARN_FUZZ=ON and clang): the
// input is split at its first "||" into an index file and a data file, and every entry the index
// names is read back from the data file. Run:
//   build-fuzz/tests/shared/picture_store_fuzzer -max_total_time=60 CORPUS_DIR
#include "shared/PictureStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static int argc = 1;
    static char name[] = "picture_store_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    static QTemporaryDir dir;
    (void)app;

    const QByteArray input(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const qsizetype split = input.indexOf("||");
    const QByteArray index = split < 0 ? input : input.left(split);
    const QByteArray data = split < 0 ? QByteArray() : input.mid(split + 2);
    const QString base = dir.path() + QStringLiteral("/PictureCache");
    for (const auto &[suffix, content] : {std::pair{".index", index}, std::pair{".data", data}}) {
        QFile file(base + QLatin1String(suffix));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return 0;
    }
    TPicDBObj store(base, 128);
    store.Load_sldbBild();
    TFR_FileInfo info;
    info.frFileDate = QStringLiteral("01.01.2020");
    info.frFileTime = QStringLiteral("10:00:00");
    for (int i = 0; i < store.sldbBild.count() && i < 64; ++i)
        if (!store.sldbBild.at(i).isFree())
            (void)store.GetMiniPicByName(store.sldbBild.at(i).text);
    // Writing over what a damaged index names must stay inside the data file.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    if (store.sldbBild.count() > 0 && !store.sldbBild.at(store.sldbBild.count() - 1).isFree())
        store.AddPicToBildStream(store.sldbBild.at(store.sldbBild.count() - 1).text, info, small);
    store.AddPicToBildStream(QStringLiteral("/new.jpg"), info, small);
    return 0;
}
