/*
 * Builds the two open-in menus of the Delphi and Lazarus IDEs found, the picture lists that go
 * with them and two hidden combo boxes of version names drawn by IdeVersionDelegate. build refills
 * all of them from discovery results, and InitDelphiInfos runs it on the host's sources. Each IDE
 * entry keeps its executable in the status tip and its picture index in its data, which
 * menuItemHint and menuItemImageIndex read back for the other windows. The first two actions of
 * each menu, a disabled title and a separator, are never removed and carry no index, so the
 * triggered signals fire only for IDE entries.
 */
#include "ide/forms/IdeMenus.h"

#include "ide/IdeChoice.h"
#include "ide/IdeVersions.h"
#include "ide/forms/IdeVersionDelegate.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>

#include <algorithm>

namespace
{

// removeIdeItems keeps this many leading actions, and openInIdeButtonState counts the entries
// beyond them.
constexpr int FixedMenuItems = 2; // title and separator
constexpr int VisibleNames = 22;

QComboBox *hiddenNameList(QWidget *owner, const char *name)
{
    auto *box = new QComboBox(owner);
    box->setObjectName(QLatin1String(name));
    // The open list shows up to 22 names before it scrolls.
    box->setMaxVisibleItems(VisibleNames);
    box->hide();
    return box;
}

QIcon iconOf(const QImage &small, const QImage &large)
{
    QIcon icon(QPixmap::fromImage(small));
    // The large image is added only when there is one; the icon then offers both sizes.
    if (!large.isNull())
        icon.addPixmap(QPixmap::fromImage(large));
    return icon;
}

} // namespace

IdeMenus::IdeMenus(QWidget *owner)
    : QObject(owner), pictureOf(fileIconPicture), popDelphi(new QMenu(owner)), popLazarus(new QMenu(owner)),
      delphiNames(hiddenNameList(owner, "cbDVersions")), lazarusNames(hiddenNameList(owner, "CBLVersions"))
{
    popDelphi->setObjectName(QStringLiteral("PopOpenInDelphi"));
    popDelphi->setToolTipsVisible(true);
    delphiTitle = popDelphi->addAction(tr("Öffnen in Delphi-Version:"));
    delphiTitle->setObjectName(QStringLiteral("m_OpenInDelphi"));
    delphiTitle->setEnabled(false);
    delphiSeparator = popDelphi->addSeparator();
    delphiSeparator->setObjectName(QStringLiteral("N17"));

    popLazarus->setObjectName(QStringLiteral("PopOpenInLazarus"));
    popLazarus->setToolTipsVisible(true);
    lazarusTitle = popLazarus->addAction(tr("Öffne in Lazarus Version:"));
    lazarusTitle->setObjectName(QStringLiteral("mOpenInLazarus"));
    lazarusTitle->setEnabled(false);
    lazarusSeparator = popLazarus->addSeparator();
    lazarusSeparator->setObjectName(QStringLiteral("N21"));

    for (int i = 0; i < 2; ++i)
        lazarusPictures.add(lazarusPicture(i, lazarusPictures.size()));
    delphiNames->setItemDelegate(new IdeVersionDelegate(IdeVersionDelegate::Kind::Delphi, smallPictures, delphiNames));
    lazarusNames->setItemDelegate(
        new IdeVersionDelegate(IdeVersionDelegate::Kind::Lazarus, lazarusPictures, lazarusNames));
    lazarusNames->addItems(lazarusVersionNameList());

    connect(popDelphi, &QMenu::triggered, this, [this](QAction *item) {
        // Title and separator have no integer data, so menuItemImageIndex gives -1 and no signal
        // goes out.
        if (menuItemImageIndex(item) >= 0)
            emit delphiIdeChosen(item);
    });
    connect(popLazarus, &QMenu::triggered, this, [this](QAction *item) {
        if (menuItemImageIndex(item) >= 0)
            emit lazarusIdeChosen(item);
    });
}

IdeMenus::~IdeMenus()
{
    // The lists draw with the picture lists held here, so they go with them; the owner may already
    // have deleted them.
    for (QWidget *widget : {static_cast<QWidget *>(delphiNames), static_cast<QWidget *>(lazarusNames),
                            static_cast<QWidget *>(popDelphi), static_cast<QWidget *>(popLazarus)})
        delete widget;
}

void IdeMenus::InitDelphiInfos()
{
    const IdeDiscoverySources sources = hostIdeDiscoverySources();
    build(discoverDelphiIdes(sources), discoverLazarusIdes(sources));
}

void IdeMenus::build(const QList<FoundIde> &delphiIdes, const QList<FoundIde> &lazarusIdes)
{
    removeIdeItems(popDelphi, FixedMenuItems);
    removeIdeItems(popLazarus, FixedMenuItems);
    smallPictures.clear();
    largePictures.clear();
    delphiNames->clear();

    const QStringList names = delphiVersionNameList();
    delphiNames->addItems(names);
    const QImage smallPlaceholder = placeholderIdePicture(smallPictures.size());
    const QImage largePlaceholder = placeholderIdePicture(largePictures.size());
    // One picture slot per version name, so slot i belongs to version i: with 30 names and IDEs
    // found for versions 5 and 29, 28 slots hold the placeholder.
    for (int i = 0; i < names.size(); ++i) {
        const auto found = std::find_if(delphiIdes.cbegin(), delphiIdes.cend(),
                                        [i](const FoundIde &ide) { return ide.versionIndex == i; });
        if (found == delphiIdes.cend()) {
            smallPictures.add(smallPlaceholder);
            largePictures.add(largePlaceholder);
            continue;
        }
        // Every IDE keeps its picture slot, so a missing icon becomes the placeholder rather than
        // shifting the pictures of the later versions.
        const QImage small = pictureOf ? pictureOf(found->executable, smallPictures.size()) : QImage();
        const QImage large = pictureOf ? pictureOf(found->executable, largePictures.size()) : QImage();
        smallPictures.add(small.isNull() ? smallPlaceholder : small);
        largePictures.add(large.isNull() ? largePlaceholder : large);
        // Data i is the version index, which TIDEForm stores on its Delphi list lines as the
        // picture index.
        addIdeItem(popDelphi, {names.at(i), found->executable, i, found->source}, i,
                   iconOf(smallPictures.picture(i), largePictures.picture(i)));
    }

    newestDelphiName = newestDelphiIde(delphiIdes);
    lazarusFound = lazarusIdes;
    lazarusNames->clear();
    lazarusNames->addItems(lazarusChoiceNames(lazarusVersionNameList(), lazarusIdes));
    for (const FoundIde &ide : lazarusIdes) {
        const int picture = lazarusPictureIndex(ide.name);
        addIdeItem(popLazarus, ide, picture, iconOf(lazarusPictures.picture(picture), QImage()));
    }
}

QAction *IdeMenus::addIdeItem(QMenu *menu, const FoundIde &ide, int imageIndex, const QIcon &icon)
{
    // The text is the name exactly: the other windows find an IDE's entry by comparing it.
    auto *item = new QAction(icon, ide.name, menu);
    // The status tip holds the executable that menuItemHint returns; the tool tip shows it on
    // hover.
    item->setToolTip(ide.executable);
    item->setStatusTip(ide.executable);
    item->setData(imageIndex);
    menu->addAction(item);
    return item;
}

void IdeMenus::removeIdeItems(QMenu *menu, int fixedItems)
{
    const QList<QAction *> items = menu->actions();
    // The loop runs over a copy of the action list, so removing an action does not shift the
    // indexes still to visit.
    for (qsizetype i = fixedItems; i < items.size(); ++i) {
        menu->removeAction(items.at(i));
        delete items.at(i);
    }
}

QString IdeMenus::executableOf(const QMenu *menu, const QString &name)
{
    // The first IDE entry whose text equals the name exactly; empty when none matches.
    for (const QAction *item : menu->actions())
        if (menuItemImageIndex(item) >= 0 && item->text() == name)
            return menuItemHint(item);
    return {};
}

QString IdeMenus::delphiExecutable(const QString &name) const
{
    return executableOf(popDelphi, name);
}

QString IdeMenus::lazarusExecutable(const QString &name) const
{
    return executableOf(popLazarus, name);
}

QString IdeMenus::lazarusExecutableFor(const QString &devVersion) const
{
    const std::optional<FoundIde> ide = lazarusIdeFor(lazarusFound, devVersion);
    return ide ? ide->executable : QString();
}

IdeMenus::OpenInIdeButton IdeMenus::openInIdeButtonState() const
{
    // With no Delphi entry and one Lazarus entry the Lazarus menu has 3 actions, giving
    // LazarusGlyph; with no Lazarus entry either, the button is Disabled.
    if (popDelphi->actions().size() > FixedMenuItems)
        return OpenInIdeButton::Enabled;
    return popLazarus->actions().size() < FixedMenuItems + 1 ? OpenInIdeButton::Disabled
                                                             : OpenInIdeButton::LazarusGlyph;
}

QString menuItemHint(const QAction *item)
{
    return item ? item->statusTip() : QString();
}

int menuItemImageIndex(const QAction *item)
{
    // A null item, or one whose data is not an integer like a title or separator, gives -1.
    if (!item)
        return -1;
    bool ok = false;
    const int index = item->data().toInt(&ok);
    return ok ? index : -1;
}
