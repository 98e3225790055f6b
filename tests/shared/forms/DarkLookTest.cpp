#include "shared/ThemeColours.h"
#include "shared/forms/About.h"
#include "shared/forms/FrameInput.h"
#include "shared/forms/InfoMsg.h"
#include "shared/forms/KvInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>
#include <memory>

namespace
{

// Sets the application's palette for one test and puts the previous one back.
struct PaletteGuard {
    QPalette saved = QApplication::palette();
    explicit PaletteGuard(const QPalette &palette) { QApplication::setPalette(palette); }
    ~PaletteGuard() { QApplication::setPalette(saved); }
};

// The share of a window's pixels that are light: text is thin, a light panel is not.
double lightShare(QWidget &window)
{
    window.adjustSize();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    qsizetype light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).lightness() > 180)
                ++light;
    return double(light) / (qsizetype(image.width()) * image.height());
}

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
};

} // namespace

TEST(DarkLook, NoDialogShowsALightPatch)
{
    const DialogCase cases[] = {
        {"About", [] { return std::make_unique<Tf_About>(QStringLiteral("Delphi 12 Athens")); }},
        {"kvInput",
         [] {
             auto dialog = std::make_unique<TkvInput>();
             dialog->lbPrompt->setText(QStringLiteral("Neuen Namen eingeben:"));
             dialog->lbMoreInfo->setText(QStringLiteral("Der Name darf nicht leer sein."));
             return dialog;
         }},
        {"FrameInput",
         [] {
             auto dialog = std::make_unique<TFrameInput>();
             dialog->lbPrompt->setText(QStringLiteral("Neuen Namen eingeben:"));
             return dialog;
         }},
        {"Info",
         [] {
             auto dialog = std::make_unique<Tf_Info>();
             dialog->mInfo->setPlainText(QStringLiteral("Ein Hinweis."));
             return dialog;
         }},
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        double dark = 0, light = 0;
        {
            PaletteGuard guard(carbonPalette());
            std::unique_ptr<QWidget> window = c.make();
            dark = lightShare(*window);
        }
        std::unique_ptr<QWidget> window = c.make();
        light = lightShare(*window);
        // in the dark look only the texts are light; the light look shows the measure does see panels
        EXPECT_LT(dark, 0.12) << dark;
        EXPECT_GT(light, 0.5) << light;
    }
}
