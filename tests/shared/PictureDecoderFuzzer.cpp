// libFuzzer entry for the picture decoders (built with -DQUARN_FUZZ=ON and clang): the first byte
// picks the extension the bytes are read as (JPEG and PNG by their own decoders, the rest by Qt's
// readers), the rest is the picture. Run:
//   build-fuzz/tests/shared/picture_decoder_fuzzer -max_total_time=60 CORPUS_DIR
#include "shared/PictureCodecs.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static int argc = 1;
    static char name[] = "picture_decoder_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size < 1)
        return 0;
    static const char *const extensions[] = {".jpg", ".png", ".bmp", ".gif", ".ico", ".tif"};
    const QString extension = QLatin1String(extensions[bytes[0] % 6]);
    const QByteArray picture(reinterpret_cast<const char *>(bytes + 1), qsizetype(size - 1));
    const Thumbnail thumb = MakeThumbnail(picture, extension, 128);
    if (!thumb.image.isNull() && (thumb.image.width() > 128 || thumb.image.height() > 128))
        std::abort();
    (void)DecodeJpeg(picture);
    return 0;
}
