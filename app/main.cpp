#include "app/MainForm.h"
#include "platform/Platform.h"
#include "platform/widgets/QtDialogs.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Platform::current().setDialogs(makeQtDialogs());

    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
