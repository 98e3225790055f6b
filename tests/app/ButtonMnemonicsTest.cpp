/*
 * Checks that every push button of the dialogs and of the main window carries an Alt mnemonic, in
 * German and in English. For each language it builds a main form and a catalogue document, then
 * makes each window from a table of named factories and lists the buttons whose text has no single
 * "&". A failure names the window, the language and each button by object name and text. Each
 * window is destroyed before the next one is made.
 */
#include "../catalogue/forms/CatalogueViewFixture.h"

#include "app/MainForm.h"
#include "catalogue/forms/ProjectDialog.h"
#include "ide/forms/FindWin.h"
#include "ide/forms/IdeForm.h"
#include "importing/forms/ImportDialog.h"
#include "options/forms/OptionsDialog.h"
#include "search/forms/FindAll.h"
#include "shared/forms/About.h"
#include "shared/forms/FrameInput.h"
#include "shared/forms/InfoMsg.h"
#include "shared/forms/KvInput.h"
#include "shared/forms/MoreInfo.h"
#include "tests/EnglishTexts.h"

#include <QAbstractButton>
#include <QPushButton>

#include <functional>
#include <memory>

namespace
{

class ButtonMnemonicsTest : public CatalogueViewFixture
{
};

// The push buttons of `window` whose text has no "&" to press with Alt. Buttons that only show
// "..." (a picker beside a field) carry no letter to underline.
QStringList buttonsWithoutMnemonic(const QWidget &window)
{
    QStringList missing;
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        const QString text = button->text();
        // Empty texts, "..." and "X" have no letter to underline, so they are skipped.
        if (text.isEmpty() || text == QLatin1String("...") || text == QLatin1String("X"))
            continue;
        // "&&" shows a literal ampersand, so it is removed first: "Save && Close" counts as
        // missing, while "&Save && Close" passes.
        if (!QString(text).remove(QLatin1String("&&")).contains(QLatin1Char('&')))
            missing << button->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
    return missing;
}

} // namespace

TEST_F(ButtonMnemonicsTest, EveryButtonOfTheDialogsHasAMnemonicInBothLanguages)
{
    // inLanguage switches back to German after each round, so the German pass runs first and the
    // English pass does not leak into later tests.
    for (const bool english : {false, true}) {
        inLanguage(english, [&] {
            // The form and every dialog are made inside the lambda so that their texts are built
            // in the language just installed.
            TMainForm form;
            IdeMenus &ides = form.ideMenus();
            CatalogueDocument document(program().DataPath, program().CatalogueFileName,
                                       CatalogueDocument::SavePolicy::AtClosing);
            const std::pair<const char *, std::function<std::unique_ptr<QWidget>()>> windows[] = {
                {"main window", [&] { return std::unique_ptr<QWidget>(); }},
                {"TF_ProjDlg", [&] { return std::make_unique<TF_ProjDlg>(ides); }},
                {"TF_ImportProj", [&] { return std::make_unique<TF_ImportProj>(document, ides); }},
                {"TF_FindAll",
                 [&] {
                     return std::make_unique<TF_FindAll>(FindAllSource{&document.lists(), {}, false, nullptr});
                 }},
                {"Tfrm_Options", [&] { return std::make_unique<Tfrm_Options>(ides, document); }},
                {"TF_FindWin",
                 [&] {
                     return std::make_unique<TF_FindWin>(QList<TopLevelWindow>{},
                                                         [](const QString &) { return QStringList(); });
                 }},
                {"TkvInput", [&] { return std::make_unique<TkvInput>(); }},
                {"TFrameInput", [&] { return std::make_unique<TFrameInput>(); }},
                {"Tf_Info", [&] { return std::make_unique<Tf_Info>(); }},
                {"Tf_MoreInfo", [&] { return std::make_unique<Tf_MoreInfo>(); }},
                {"Tf_About", [&] { return std::make_unique<Tf_About>(QStringLiteral("Delphi 12 Athens")); }},
            };
            for (const auto &[name, make] : windows) {
                const std::unique_ptr<QWidget> window = make();
                EXPECT_EQ(buttonsWithoutMnemonic(window ? *window : form), QStringList())
                    << name << (english ? " EN" : " DE");
            }
            // inLanguage stores what make returns in a variable, so the lambda must return some
            // value; the 0 is discarded.
            return 0;
        });
    }
}
