// libFuzzer entry for the catalogue reader (built with -DQUARN_FUZZ=ON and clang). Run:
//   build-fuzz/tests/catalogue/catalogue_fuzzer -max_total_time=300 CORPUS_DIR
#include "tests/catalogue/CatalogueReaderCheck.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // Picture decoding goes through Qt's image plugins, which want an application object.
    static int argc = 1;
    static char name[] = "catalogue_fuzzer";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const std::string problem = CheckCatalogueReader(data);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
