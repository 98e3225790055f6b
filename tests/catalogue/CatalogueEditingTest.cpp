/*
 * Tests the free functions behind the catalogue's editing actions. These decide where a new entry
 * goes, the texts of the add dialog and the remove question, where a drag and drop within a list
 * or across lists places a node, whether a drop is accepted, which entries a filter finds, and
 * what the tree's context menu shows for the selected node. The Lists fixture builds one tree
 * holding each node kind, including an entry above every heading. Texts are checked in German and
 * English by running each call through inLanguage with the english flag.
 */
#include "catalogue/CatalogueEditing.h"
#include "tests/EnglishTexts.h"

#include <gtest/gtest.h>

namespace
{

// Top (an entry above every heading)
// Aktuelle Projekte
//   VCL
//     Billing
//       Billing Tool (sub entry)
//     Ledger VCL
//   FMX
// Archiv
struct Lists {
    CatalogueTree tree;
    // The pointers are owned by the tree and stay valid for as long as the fixture lives.
    CatalogueNode *top, *current, *vcl, *billing, *billingTool, *ledger, *fmx, *archive;
    Lists()
    {
        // Top is an entry at the top level with no heading before it, which is the case where
        // nothing can be found by stepping back.
        top = tree.addTopLevel(QStringLiteral("Top"), NodeKind::Entry);
        current = tree.addTopLevel(QStringLiteral("Aktuelle Projekte"), NodeKind::MainHeading);
        vcl = tree.addChild(current, QStringLiteral("VCL"), NodeKind::SubHeading);
        billing = tree.addChild(vcl, QStringLiteral("Billing"), NodeKind::Entry);
        billingTool = tree.addChild(billing, QStringLiteral("Billing Tool"), NodeKind::EntryWithPicture);
        ledger = tree.addChild(vcl, QStringLiteral("Ledger VCL"), NodeKind::EntryWithPicture);
        fmx = tree.addChild(current, QStringLiteral("FMX"), NodeKind::SubHeading);
        archive = tree.addTopLevel(QStringLiteral("Archiv"), NodeKind::MainHeading);
    }
};

// Builds a record with only a project file, a version text and a framework set.
std::unique_ptr<TDataInfo> record(const QString &file, const QString &ide, const QString &frameWork)
{
    auto info = std::make_unique<TDataInfo>();
    info->ProjFile = file;
    info->DevVersion = ide;
    info->FrameWork = frameWork;
    return info;
}

} // namespace

TEST(CatalogueEditing, NewEntriesGoUnderTheNearestHeadingOrTheSelectedEntry)
{
    Lists l;
    struct Case {
        CatalogueNode *selected;
        bool subEntry;
        CatalogueNode *parent;
    };
    // With nothing selected, or Top, a new entry goes to the top level. A sub entry of Top goes
    // under Top itself. A selected heading takes the entry as its child. A selected entry sends
    // the entry to the nearest heading at or before it, and a sub entry under the selected entry
    // itself.
    const Case cases[] = {
        {nullptr, false, nullptr},     {l.top, false, nullptr}, // at the very top, no heading above: top level
        {l.top, true, l.top},          {l.current, false, l.current},
        {l.current, true, l.current}, // a heading selected: a sub entry is a plain entry
        {l.vcl, false, l.vcl},         {l.vcl, true, l.vcl},
        {l.billing, false, l.vcl},     {l.billing, true, l.billing},
        {l.billingTool, false, l.vcl}, // steps back over the entry above it
        {l.ledger, false, l.vcl},      {l.fmx, false, l.fmx},
        {l.archive, false, l.archive},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE((test.selected ? test.selected->text() : QStringLiteral("none")).toStdString() +
                     (test.subEntry ? " (sub entry)" : ""));
        EXPECT_EQ(NewEntryParent(test.selected, test.subEntry), test.parent);
    }
    // Stepping back from Ledger VCL passes Billing Tool and Billing and stops at VCL. Top has no
    // heading before it.
    EXPECT_EQ(HeadingAtOrBefore(l.ledger), l.vcl);
    EXPECT_EQ(HeadingAtOrBefore(l.top), nullptr);
    EXPECT_EQ(HeadingAtOrBefore(nullptr), nullptr);
}

TEST(CatalogueEditing, AddEntryDialogTitleNamesTheTarget)
{
    Lists l;
    struct Case {
        CatalogueNode *selected;
        bool subEntry, english;
        const char *title;
    };
    // The title names the heading path, with parts joined by backslashes from the main heading
    // down, followed by the selected entry when a sub entry is added. With no heading to name, as
    // for Top or no selection, the German text is expected in both languages.
    const Case cases[] = {
        {l.top, false, false, "Projekt zur Liste hinzufügen"},
        {l.top, false, true, "Projekt zur Liste hinzufügen"},
        {nullptr, true, true, "Sub-Projekt zur Liste hinzufügen"},
        {l.ledger, false, false, "Projekt hinzufügen zu: [ Aktuelle Projekte\\VCL ]"},
        {l.ledger, false, true, "Add project to: [ Aktuelle Projekte\\VCL ]"},
        {l.billing, true, false, "Sub-Projekt hinzufügen zu: [ Aktuelle Projekte\\VCL\\Billing ]"},
        {l.billing, true, true, "Add sub-project to: [ Aktuelle Projekte\\VCL\\Billing ]"},
        {l.archive, false, true, "Add project to: [ Archiv ]"},
    };
    for (const Case &test : cases)
        EXPECT_EQ(inLanguage(test.english, [&] { return AddEntryDialogTitle(test.selected, test.subEntry); }),
                  QString::fromUtf8(test.title));
}

TEST(CatalogueEditing, RemoveQuestionWarnsAboutChildren)
{
    struct Case {
        bool hasChildren, english;
        const char *text;
    };
    // A node with children gets one more paragraph with the warning appended to the same question.
    const Case cases[] = {
        {false, false,
         "Soll der Eintrag \r\n\r\n[ Billing ] aus der Liste [ Delphi-FMX ] \r\n\r\nwirklich entfernt werden?"},
        {true, false,
         "Soll der Eintrag \r\n\r\n[ Billing ] aus der Liste [ Delphi-FMX ] \r\n\r\nwirklich entfernt werden?"
         "\r\n\r\nACHTUNG (!) Der Eintrag hat weitere Untereinträge, die auch entfernt werden."},
        {false, true, "Really remove entry \r\n\r\n[ Billing ] from list [ Delphi-FMX ]  ?"},
        {true, true,
         "Really remove entry \r\n\r\n[ Billing ] from list [ Delphi-FMX ]  ?"
         "\r\n\r\nATTENTION (!) The entry has sub entries, that will be also removed."},
    };
    for (const Case &test : cases)
        EXPECT_EQ(inLanguage(test.english,
                             [&] {
                                 return RemoveEntryQuestion(QStringLiteral("Billing"), QStringLiteral("Delphi-FMX"),
                                                            test.hasChildren);
                             }),
                  QString::fromUtf8(test.text));
    // The caption does not depend on the node and changes only with the language.
    EXPECT_EQ(inLanguage(false, [] { return RemoveEntryCaption(); }), QStringLiteral("Eintrag entfernen"));
    EXPECT_EQ(inLanguage(true, [] { return RemoveEntryCaption(); }), QStringLiteral("Remove entry"));
}

TEST(CatalogueEditing, DropWithinListFollowsTheKindTable)
{
    using P = DropPlace;
    // Rows: dragged kind 0..3; columns: target kind 0..3; each cell without and with Shift.
    const P table[4][4][2] = {
        {{P::Before, P::Before}, {P::None, P::None}, {P::None, P::None}, {P::None, P::None}},
        {{P::LastChild, P::LastChild}, {P::Before, P::LastChild}, {P::Before, P::Before}, {P::None, P::None}},
        {{P::LastChild, P::LastChild},
         {P::LastChild, P::LastChild},
         {P::Before, P::LastChild},
         {P::Before, P::LastChild}},
        {{P::LastChild, P::LastChild},
         {P::LastChild, P::LastChild},
         {P::Before, P::LastChild},
         {P::Before, P::LastChild}},
    };
    // The table is indexed by dragged kind, then target kind, then Shift. For example, dragged 1
    // on target 1 gives Before without Shift and LastChild with Shift.
    for (int dragged = 0; dragged < 4; ++dragged)
        for (int target = 0; target < 4; ++target)
            for (int shift = 0; shift < 2; ++shift)
                EXPECT_EQ(DropWithinList(dragged, target, shift), table[dragged][target][shift])
                    << "dragged " << dragged << " on " << target << (shift ? " with Shift" : "");
    // A dragged kind outside the table gives None, whatever the target.
    EXPECT_EQ(DropWithinList(7, NodeKind::Entry, false), DropPlace::None);
}

TEST(CatalogueEditing, AcceptsDropOnlyWhereANodeCanGo)
{
    Lists l;
    struct Case {
        CatalogueNode *dragged, *target;
        bool accepted;
    };
    // A drop is refused with nothing under the pointer, onto the node itself, into its own branch
    // (VCL onto Billing Tool), and for a main heading over a sub-heading or entry. A sub entry
    // dropped on its own parent is accepted.
    const Case cases[] = {
        {l.current, l.archive, true},     {l.archive, l.vcl, false}, // a main heading over a sub-heading
        {l.archive, l.billing, false},    {l.vcl, l.archive, true},      {l.ledger, l.fmx, true},
        {l.ledger, l.top, true},          {l.ledger, nullptr, false},    // nothing under the pointer
        {l.billing, l.billing, false},    {l.vcl, l.billingTool, false}, // into its own branch
        {l.billingTool, l.billing, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.dragged->text().toStdString());
        EXPECT_EQ(AcceptsDrop(test.dragged, test.target), test.accepted);
    }
}

TEST(CatalogueEditing, CrossListDropsGoUnderTheHeadingOrTheNodeBeforeTheEntry)
{
    Lists l;
    // A heading takes the drop itself. An entry sends it to the node just before it in tree order.
    // For Billing that is VCL, for Ledger VCL it is Billing Tool, and Top has no node before it.
    EXPECT_EQ(CrossListDropParent(l.vcl), l.vcl);
    EXPECT_EQ(CrossListDropParent(l.archive), l.archive);
    EXPECT_EQ(CrossListDropParent(l.billing), l.vcl);
    EXPECT_EQ(CrossListDropParent(l.ledger), l.billingTool);
    EXPECT_EQ(CrossListDropParent(l.top), nullptr);
    EXPECT_EQ(CrossListDropParent(nullptr), nullptr);
}

TEST(CatalogueEditing, FilterListsEntriesOnlyIgnoringCase)
{
    Lists l;
    auto texts = [](const std::vector<CatalogueNode *> &nodes) {
        QStringList out;
        for (const CatalogueNode *node : nodes)
            out << node->text();
        return out;
    };
    // Only entries are searched. "VCL" finds Ledger VCL but not the VCL heading, and "Projekte"
    // finds nothing because only a heading holds it.
    EXPECT_EQ(texts(FilterEntries(l.tree, QStringLiteral("VCL"))), QStringList{QStringLiteral("Ledger VCL")});
    // Case is ignored, and results come in tree order, so Billing comes before its sub entry
    // Billing Tool.
    EXPECT_EQ(texts(FilterEntries(l.tree, QStringLiteral("bIL"))),
              (QStringList{QStringLiteral("Billing"), QStringLiteral("Billing Tool")}));
    EXPECT_EQ(texts(FilterEntries(l.tree, QStringLiteral("Projekte"))), QStringList{});
    EXPECT_EQ(texts(FilterEntries(l.tree, QStringLiteral("ÄÖ"))), QStringList{});
    l.ledger->setText(QStringLiteral("Ökonomie"));
    // Case is ignored for non-ASCII letters too, so "öK" finds "Ökonomie".
    EXPECT_EQ(texts(FilterEntries(l.tree, QStringLiteral("öK"))), QStringList{QStringLiteral("Ökonomie")});
}

TEST(CatalogueEditing, FilterOverFiftyThousandEntries)
{
    CatalogueTree tree;
    int expected = 0;
    CatalogueNode *heading = nullptr;
    // A new main heading is added every 1000 entries, which makes 50 headings. Each has "Needle"
    // in its text, but headings are never returned.
    for (int i = 0; i < 50000; ++i) {
        if (i % 1000 == 0)
            heading = tree.addTopLevel(QStringLiteral("Needle heading %1").arg(i), NodeKind::MainHeading);
        // Every seventh i matches: 0, 7, and so on up to 49994, which is 7 × 7142, giving 7143
        // matches. The kind alternates between Entry and EntryWithPicture, and both count.
        const bool match = i % 7 == 0;
        expected += match;
        tree.addChild(heading, match ? QStringLiteral("Tool nEEdle %1").arg(i) : QStringLiteral("Tool %1").arg(i),
                      i % 2 ? NodeKind::Entry : NodeKind::EntryWithPicture);
    }
    const std::vector<CatalogueNode *> found = FilterEntries(tree, QStringLiteral("NEEDLE"));
    EXPECT_EQ(int(found.size()), expected);
    EXPECT_EQ(found.front()->text(), QStringLiteral("Tool nEEdle 0"));
    EXPECT_EQ(found.back()->text(), QStringLiteral("Tool nEEdle 49994"));
}

TEST(CatalogueEditing, TreeMenuFollowsTheSelectedNode)
{
    Lists l;
    // Entries are given records with different project files, version texts and frameworks. FMX
    // gets a group project record with no version text.
    l.billing->setData(
        record(QStringLiteral("C:\\P\\Billing.dproj"), QStringLiteral("Delphi 11"), QStringLiteral("VCL")));
    l.ledger->setData(record(QStringLiteral("/p/ledger.lpi"), QStringLiteral("Lazarus 2.0"), QStringLiteral("LCL")));
    l.fmx->setData(record(QStringLiteral("C:\\P\\All.GroupProj"), QString(), QString()));
    const QString ide = QStringLiteral("Delphi 12");

    // With no node there is nothing for the menu to act on.
    EXPECT_FALSE(PrepareTreeMenu(nullptr, ide).applies);

    const TreeMenuState heading = PrepareTreeMenu(l.current, ide);
    EXPECT_TRUE(heading.applies);
    EXPECT_TRUE(heading.addMainHeadingVisible);
    EXPECT_FALSE(heading.showFolderVisible || heading.openInEditorVisible || heading.openInIdeVisible ||
                 heading.openInCurrentIdeVisible || heading.changeCaptions);

    // The sub-heading with a group project record can be opened in the IDE and the editor. It has
    // no current-IDE item, no folder item, and no caption change.
    const TreeMenuState group = PrepareTreeMenu(l.fmx, ide);
    EXPECT_FALSE(group.addMainHeadingVisible);
    EXPECT_TRUE(group.openInIdeVisible && group.openInEditorVisible);
    EXPECT_FALSE(group.openInCurrentIdeVisible || group.showFolderVisible || group.changeCaptions);

    struct Case {
        CatalogueNode *node;
        bool english;
        const char *ideCaption;
        int image;
        const char *currentIdeCaption;
    };
    // The IDE item names the record's version text. Its image is 10 for the .dproj record and 11
    // for the .lpi record. The current-IDE item names the version passed in, whatever the record
    // says.
    const Case entries[] = {
        {l.billing, false, "Öffne in Delphi-IDE ( Delphi 11 )", 10, "Öffnen in aktueller Delphi IDE ( Delphi 12 )"},
        {l.billing, true, "Open in Delphi-IDE ( Delphi 11 )", 10, "Open in current Delphi IDE ( Delphi 12 )"},
        {l.ledger, false, "Öffne in Lazarus-IDE ( Lazarus 2.0 )", 11, "Öffnen in aktueller Delphi IDE ( Delphi 12 )"},
        {l.ledger, true, "Open in Lazarus-IDE ( Lazarus 2.0 )", 11, "Open in current Delphi IDE ( Delphi 12 )"},
    };
    for (const Case &test : entries) {
        const TreeMenuState menu = inLanguage(test.english, [&] { return PrepareTreeMenu(test.node, ide); });
        EXPECT_EQ(menu.openInIdeCaption, QString::fromUtf8(test.ideCaption));
        EXPECT_EQ(menu.openInIdeImage, test.image);
        EXPECT_EQ(menu.openInCurrentIdeCaption, QString::fromUtf8(test.currentIdeCaption));
        EXPECT_TRUE(menu.changeCaptions && menu.showFolderVisible && menu.openInEditorVisible &&
                    menu.openInIdeVisible && menu.openInCurrentIdeVisible);
        EXPECT_FALSE(menu.addMainHeadingVisible);
    }
    // Top is an entry, yet adding a main heading is offered there because it stands at the top
    // level.
    EXPECT_TRUE(PrepareTreeMenu(l.top, ide).addMainHeadingVisible);
}
