// libFuzzer entry for the icon readers (built with -DQUARN_FUZZ=ON and clang). Run:
//   build-fuzz/tests/shared/icons/icons_fuzzer -max_total_time=300 CORPUS_DIR tests/fixtures/icons
#include "IconReaderCheck.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // PNG pictures are decoded through Qt's image readers, which want an application object.
    static int argc = 1;
    static char name[] = "icons_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const std::string problem = icon_check::CheckIconReaders(data);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
