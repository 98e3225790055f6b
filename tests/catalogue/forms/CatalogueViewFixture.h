#pragma once

#include "../../ModalAnswer.h"

#include "catalogue/CatalogueDocument.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/NodePath.h"
#include "catalogue/forms/ChildManager.h"
#include "catalogue/forms/ProjectDialog.h"
#include "ide/forms/IdeMenus.h"
#include "platform/fakes/FakePlatform.h"
#include "settings/Language.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "shared/ToolsUnit.h"
#include "shared/forms/KvInput.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

// Program values pointing at a temporary data folder and settings file, with the fake platform.
class CatalogueViewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = program();
        savedSettings = SettingsFileName();
        program() = ProgramValues();
        program().DataPath = root.path() + QStringLiteral("/data");
        QDir().mkpath(program().DataPath);
        program().CatalogueFileName = QStringLiteral("WPProjekteD12.dat");
        setSettingsFileName(root.path() + QStringLiteral("/quarn-manager.INI"));
    }
    void TearDown() override
    {
        program() = saved;
        setSettingsFileName(savedSettings);
        applyUiLanguage(QStringLiteral("DE"));
    }

    QString cataloguePath() const { return program().DataPath + QStringLiteral("/") + program().CatalogueFileName; }

    // The catalogue file as a tree of "path" lines, or empty when missing.
    QStringList storedPaths() const
    {
        CatalogueTree stored;
        if (!LoadTreeFromFile(stored, cataloguePath()).fileRead)
            return {};
        QStringList paths;
        for (CatalogueNode *node : stored.nodes())
            paths << NodePath(node);
        return paths;
    }

    // Answers the next one-line input dialog with `text` and OK.
    static void typeIntoNextInput(const QString &text, QString *caption = nullptr, QString *moreInfo = nullptr)
    {
        answerNext<TkvInput>([text, caption, moreInfo](TkvInput *dialog) {
            ASSERT_NE(dialog, nullptr);
            if (caption)
                *caption = dialog->windowTitle();
            if (moreInfo)
                *moreInfo = dialog->lbMoreInfo->text();
            dialog->edInput->setCurrentText(text);
            dialog->bnOK->click();
        });
    }

    // Answers the next entry dialog: file, name and note typed, then OK.
    static void fillNextEntryDialog(const QString &file, const QString &name, const QString &note = QString(),
                                    QString *title = nullptr)
    {
        answerNext<TF_ProjDlg>([=](TF_ProjDlg *dialog) {
            ASSERT_NE(dialog, nullptr);
            if (title)
                *title = dialog->windowTitle();
            dialog->edProjFile->setText(file);
            dialog->edProjName->setText(name);
            dialog->mInfo->setPlainText(note);
            dialog->bnOK->click();
        });
    }

    QTemporaryDir root;
    FakePlatform fake{root.path()};
    ProgramValues saved;
    QString savedSettings;
};

// The same with a catalogue view over the program's lists and no IDEs installed.
class CatalogueListsFixture : public CatalogueViewFixture
{
protected:
    void SetUp() override
    {
        CatalogueViewFixture::SetUp();
        ides.build({}, {});
    }

    // Made on first use, so a test can set program values first: the catalogue read from the data
    // folder, saved as the main window has it saved, and shown.
    TChild_Manager &view()
    {
        if (!manager) {
            document = std::make_unique<CatalogueDocument>(program().DataPath, program().CatalogueFileName,
                                                           program().SlaveMode
                                                               ? CatalogueDocument::SavePolicy::AfterEveryChange
                                                               : CatalogueDocument::SavePolicy::AtClosing);
            document->load();
            manager = std::make_unique<TChild_Manager>(*document, ides, &owner);
            manager->resize(1200, 700);
            manager->firstShow();
        }
        return *manager;
    }

    QWidget owner;
    IdeMenus ides{&owner};
    std::unique_ptr<CatalogueDocument> document;
    std::unique_ptr<TChild_Manager> manager;
};
