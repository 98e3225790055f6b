/*
 * Tests the IdeMenus form, which turns the IDEs found into popup entries, picture lists and two
 * hidden combo boxes owned by a widget. Each test gets a fresh fixture: a temporary folder, a
 * FakePlatform rooted there, an owner widget and an IdeMenus made for that owner. build takes one
 * list of entries for each of the two menus and replaces whatever an earlier call made. A picture
 * source set with setPictureSource before build stands in for reading icons from the executables.
 * The tests check entry order, picture slots by version index, the chosen-IDE signals, the
 * line-drawing helpers and which objects go away with whom.
 */
#include "ide/forms/IdeMenus.h"
#include "ide/IdeVersions.h"
#include "ide/forms/IdeVersionDelegate.h"
#include "platform/fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

namespace
{

// Makes a solid size×size picture, so a list slot filled from the picture source can be compared
// pixel for pixel with a known image.
QImage filled(QColor colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

class IdeMenusTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so dir exists before fake takes its path and owner
    // exists before menus gets it as parent. They are destroyed in reverse, so menus goes before
    // owner.
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};
    QWidget owner;
    IdeMenus menus{&owner};
};

} // namespace

TEST_F(IdeMenusTest, NothingInstalled)
{
    // With both lists empty, each menu keeps only its disabled title and its separator.
    menus.build({}, {});

    const QList<QAction *> delphi = menus.PopOpenInDelphi()->actions();
    ASSERT_EQ(delphi.size(), 2);
    EXPECT_EQ(delphi[0], menus.m_OpenInDelphi());
    EXPECT_EQ(delphi[0]->text(), QString::fromUtf8("Öffnen in Delphi-Version:"));
    EXPECT_FALSE(delphi[0]->isEnabled());
    EXPECT_EQ(menuItemHint(delphi[0]), QString());
    EXPECT_EQ(delphi[1], menus.N17());
    EXPECT_TRUE(delphi[1]->isSeparator());

    const QList<QAction *> lazarus = menus.PopOpenInLazarus()->actions();
    ASSERT_EQ(lazarus.size(), 2);
    EXPECT_EQ(lazarus[0]->text(), QString::fromUtf8("Öffne in Lazarus Version:"));
    EXPECT_FALSE(lazarus[0]->isEnabled());
    EXPECT_TRUE(menus.N21()->isSeparator());

    // Both picture lists hold DelphiVersionCount slots even with nothing installed, each slot
    // holding the placeholder at its own size.
    ASSERT_EQ(menus.ilDelphi().count(), DelphiVersionCount);
    ASSERT_EQ(menus.ilDelphi32().count(), DelphiVersionCount);
    for (int i = 0; i < DelphiVersionCount; ++i) {
        EXPECT_EQ(menus.ilDelphi().picture(i), placeholderIdePicture(16)) << i;
        EXPECT_EQ(menus.ilDelphi32().picture(i), placeholderIdePicture(32)) << i;
    }
    // With no IDE of either kind, the open-in-IDE button is disabled.
    EXPECT_EQ(menus.openInIdeButtonState(), IdeMenus::OpenInIdeButton::Disabled);
}

TEST_F(IdeMenusTest, TwoDelphiIdesKeepTheirVersionIndex)
{
    const QString rio = dir.filePath("20.0/bds.exe");
    const QString athens = dir.filePath("23.0/bds.exe");
    // Rio's executable has an icon, Athens' has none: it gets the placeholder in its own slot.
    menus.setPictureSource(
        [&](const QString &executable, int size) { return executable == rio ? filled(Qt::red, size) : QImage(); });
    // The third value is the version index: it picks the picture slot (24 and 27), while the
    // entries themselves follow the title and separator in list order.
    menus.build({{"Delphi 10.3 Rio", rio, 24, IdeSource::CurrentUser},
                 {"Delphi 12 Athens", athens, 27, IdeSource::LocalMachine}},
                {});

    const QList<QAction *> items = menus.PopOpenInDelphi()->actions();
    ASSERT_EQ(items.size(), 4);
    const struct {
        const char *name;
        QString executable;
        int index;
    } expected[] = {{"Delphi 10.3 Rio", rio, 24}, {"Delphi 12 Athens", athens, 27}};
    for (int i = 0; i < 2; ++i) {
        // i + 2 skips the title action and the separator.
        const QAction *item = items[i + 2];
        EXPECT_EQ(item->text(), QLatin1String(expected[i].name));
        EXPECT_EQ(item->toolTip(), expected[i].executable);
        EXPECT_EQ(menuItemHint(item), expected[i].executable);
        EXPECT_EQ(menuItemImageIndex(item), expected[i].index);
        EXPECT_FALSE(item->icon().isNull());
        EXPECT_EQ(menus.delphiExecutable(expected[i].name), expected[i].executable);
    }
    // The lookup is by exact entry text: an unlisted name and the title text both give an empty
    // path.
    EXPECT_EQ(menus.delphiExecutable("Delphi 11 Alexandria"), QString());
    EXPECT_EQ(menus.delphiExecutable(QString::fromUtf8("Öffnen in Delphi-Version:")), QString());

    ASSERT_EQ(menus.ilDelphi().count(), DelphiVersionCount);
    ASSERT_EQ(menus.ilDelphi32().count(), DelphiVersionCount);
    EXPECT_EQ(menus.ilDelphi().picture(24), filled(Qt::red, 16));
    EXPECT_EQ(menus.ilDelphi32().picture(24), filled(Qt::red, 32));
    EXPECT_EQ(menus.ilDelphi().picture(27), placeholderIdePicture(16));
    // Slot 27 belongs to an IDE whose executable gave no image, and slot 23 to no IDE; both show
    // the 16 pixel placeholder.
    EXPECT_EQ(menus.ilDelphi().picture(23), placeholderIdePicture(16));
    EXPECT_EQ(menus.openInIdeButtonState(), IdeMenus::OpenInIdeButton::Enabled);

    // Choosing an IDE reports its entry; the title reports nothing.
    QList<QAction *> chosen;
    QObject::connect(&menus, &IdeMenus::delphiIdeChosen, [&](QAction *item) { chosen << item; });
    items[3]->trigger();
    // The title is enabled before it is triggered, so the check shows that the signal skips the
    // title because of what it is, not because it is disabled.
    menus.m_OpenInDelphi()->setEnabled(true);
    menus.m_OpenInDelphi()->trigger();
    EXPECT_EQ(chosen, QList<QAction *>{items[3]});

    // Building again replaces what was there.
    menus.build({{"Delphi 7", rio, 6, IdeSource::Settings}}, {});
    // One entry after title and separator gives 3 actions, so the two earlier entries were removed
    // rather than kept.
    ASSERT_EQ(menus.PopOpenInDelphi()->actions().size(), 3);
    EXPECT_EQ(menus.ilDelphi().count(), DelphiVersionCount);
    EXPECT_EQ(menus.ilDelphi().picture(6), filled(Qt::red, 16));
    // Rebuilding leaves the picture list and the hidden name list at DelphiVersionCount items
    // each.
    EXPECT_EQ(menus.cbDVersions()->count(), DelphiVersionCount);
}

// No picture source is set here, so build reads the icons from the executable itself.
TEST_F(IdeMenusTest, PicturesAreTheProgramsOwnIcons)
{
    // A Windows program with icons of its own, standing in for an IDE's executable.
    const QString program = QStringLiteral(QUARN_FIXTURES "/icons/program32.exe");
    menus.build({{"Delphi XE", program, 13, IdeSource::Settings}}, {});

    // Runs the same checks on the 16 and the 32 pixel lists.
    for (const auto &[list, size] : {std::pair{&menus.ilDelphi(), 16}, std::pair{&menus.ilDelphi32(), 32}}) {
        ASSERT_EQ(list->count(), DelphiVersionCount);
        const QImage picture = list->picture(13);
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_NE(picture, placeholderIdePicture(size)) << size;
        IdeImageList expected(size);
        // AddFileIcon into a fresh list gives the expected picture at slot 0; the flag is true for
        // the 16 pixel size.
        ASSERT_TRUE(AddFileIcon(expected, program, size == 16));
        EXPECT_EQ(picture, expected.picture(0));
        EXPECT_EQ(list->picture(12), placeholderIdePicture(size));
    }
    IdeImageList none(16);
    // A file that does not exist makes AddFileIcon return false and leaves the list empty.
    EXPECT_FALSE(AddFileIcon(none, dir.filePath("missing.exe"), true));
    EXPECT_EQ(none.count(), 0);
}

TEST_F(IdeMenusTest, LazarusEntries)
{
    // The given indices 3 and -1 do not decide the picture: the checks below expect 0 and 1.
    menus.build({}, {{"Lazarus 0.9.8", "/opt/laz098/lazarus.exe", 3, IdeSource::Settings},
                     {"Lazarus 3.0", "/usr/bin/lazarus-ide", -1, IdeSource::System}});

    const QList<QAction *> items = menus.PopOpenInLazarus()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[2]->text(), "Lazarus 0.9.8");
    EXPECT_EQ(menuItemHint(items[2]), "/opt/laz098/lazarus.exe");
    EXPECT_EQ(menuItemImageIndex(items[2]), 0);
    EXPECT_EQ(items[3]->text(), "Lazarus 3.0");
    EXPECT_EQ(menuItemImageIndex(items[3]), 1);
    EXPECT_EQ(menus.lazarusExecutable("Lazarus 3.0"), "/usr/bin/lazarus-ide");
    // With only this kind of IDE installed, the button shows the Lazarus glyph.
    EXPECT_EQ(menus.openInIdeButtonState(), IdeMenus::OpenInIdeButton::LazarusGlyph);

    QList<QAction *> chosen;
    QObject::connect(&menus, &IdeMenus::lazarusIdeChosen, [&](QAction *item) { chosen << item; });
    items[2]->trigger();
    EXPECT_EQ(chosen, QList<QAction *>{items[2]});
}

TEST_F(IdeMenusTest, HiddenNameLists)
{
    menus.build({}, {});
    // Both hidden combo boxes are checked against the same expectations, each with its own name
    // list and delegate kind.
    const struct {
        QComboBox *box;
        const char *name;
        QStringList items;
        IdeVersionDelegate::Kind kind;
    } lists[] = {
        {menus.cbDVersions(), "cbDVersions", delphiVersionNameList(), IdeVersionDelegate::Kind::Delphi},
        {menus.CBLVersions(), "CBLVersions", lazarusVersionNameList(), IdeVersionDelegate::Kind::Lazarus},
    };
    for (const auto &list : lists) {
        EXPECT_EQ(list.box->objectName(), QLatin1String(list.name));
        EXPECT_EQ(list.box->parentWidget(), &owner);
        EXPECT_TRUE(list.box->isHidden());
        // Up to 22 rows show at once, and the delegate gives every row a height of 18, which
        // matches the lines drawn in the next test.
        EXPECT_EQ(list.box->maxVisibleItems(), 22);
        QStringList items;
        for (int i = 0; i < list.box->count(); ++i)
            items << list.box->itemText(i);
        EXPECT_EQ(items, list.items);
        const auto *delegate = qobject_cast<IdeVersionDelegate *>(list.box->itemDelegate());
        ASSERT_NE(delegate, nullptr) << list.name;
        EXPECT_EQ(delegate->kind(), list.kind);
        EXPECT_EQ(delegate->sizeHint(QStyleOptionViewItem(), list.box->model()->index(0, 0)).height(), 18);
    }
}

TEST_F(IdeMenusTest, LinesDrawPictureAndName)
{
    // Every executable gets solid green pictures, so slot 11 is plain green at both sizes.
    menus.setPictureSource([](const QString &, int size) { return filled(Qt::green, size); });
    menus.build({{"Delphi 2009", "/x/bds.exe", 11, IdeSource::Settings}}, {});

    // Draws one combo line onto a white 200×18 image with a yellow brush and a black pen, so the
    // fill, the picture and the text can be told apart by colour.
    const auto drawn = [](auto draw) {
        QImage line(200, 18, QImage::Format_ARGB32_Premultiplied);
        line.fill(Qt::white);
        QPainter painter(&line);
        painter.setBrush(QColor(Qt::yellow));
        painter.setPen(Qt::black);
        draw(painter, QRect(0, 0, 200, 18));
        return line;
    };
    // Delphi lines: the version's picture at (2, 1), the name from x = 24.
    const QImage delphi =
        drawn([&](QPainter &p, const QRect &r) { cbDVersionsDrawItem(p, r, 11, "Delphi 2009", menus.ilDelphi()); });
    // A 16×16 picture at (2, 1) covers x 2 to 17 and y 1 to 16: (17, 16) is its last pixel and
    // (18, 1) is fill just beside it.
    EXPECT_EQ(delphi.pixelColor(0, 0), QColor(Qt::yellow)); // filled with the brush
    EXPECT_EQ(delphi.pixelColor(2, 1), QColor(Qt::green));
    EXPECT_EQ(delphi.pixelColor(17, 16), QColor(Qt::green));
    EXPECT_EQ(delphi.pixelColor(18, 1), QColor(Qt::yellow));
    // The first 24 columns match a line drawn with no name, so the name never reaches into the
    // picture area.
    EXPECT_EQ(delphi.copy(0, 0, 24, 18), drawn([&](QPainter &p, const QRect &r) {
                                             cbDVersionsDrawItem(p, r, 11, QString(), menus.ilDelphi());
                                         }).copy(0, 0, 24, 18));
    // From x = 24 on, the line differs from one drawn with no name, so the name was drawn there.
    EXPECT_NE(delphi.copy(24, 0, 176, 18), drawn([&](QPainter &p, const QRect &r) {
                                               cbDVersionsDrawItem(p, r, 11, QString(), menus.ilDelphi());
                                           }).copy(24, 0, 176, 18));

    // Lazarus lines: picture 0 for the 0.x names, else picture 1.
    for (const auto &[name, picture] : {std::pair{"Lazarus 0.9.2", 0}, std::pair{"Lazarus 2.0.8", 1}}) {
        const QImage line = drawn([&](QPainter &p, const QRect &r) { CBLVersionsDrawItem(p, r, name, menus.ilLaz()); });
        QImage expected(16, 16, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::yellow);
        // The expected picture is drawn over the yellow fill, because the picture may have
        // transparent pixels that let the brush show through.
        QPainter(&expected).drawImage(0, 0, lazarusPicture(picture, 16));
        EXPECT_EQ(line.copy(2, 1, 16, 16), expected) << name;
    }
    // The two pictures must differ, or the loop above could not tell which one was drawn.
    EXPECT_NE(lazarusPicture(0, 16), lazarusPicture(1, 16));
}

TEST(IdeMenusLifetime, ListsGoWithTheMenusOrTheOwner)
{
    QWidget owner;
    auto *menus = new IdeMenus(&owner);
    menus->build({}, {});
    EXPECT_NE(owner.findChild<QComboBox *>("cbDVersions"), nullptr);
    delete menus; // the lists draw with its pictures: they must not outlive it
    // Deleting the IdeMenus also removes the combo boxes and the popup menus from the owner.
    EXPECT_EQ(owner.findChild<QComboBox *>("cbDVersions"), nullptr);
    EXPECT_EQ(owner.findChild<QMenu *>("PopOpenInDelphi"), nullptr);

    // The reverse order: the IdeMenus is left as a child of the owner, and the test passes when
    // deleting the owner removes everything without a crash.
    auto *owned = new QWidget;
    new IdeMenus(owned);
    delete owned; // the owner's end takes everything with it
}
