#pragma once

#include "ide/IdeDiscovery.h"
#include "ide/IdePictures.h"

#include <QComboBox>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

// The main window's IDE menus, picture lists and hidden name lists, made once when the window is
// created. The menus and combo boxes are children of the owner widget.
//
// A menu entry of an IDE: text = the IDE's name, tool tip and status tip (its hint) = the full path
// of the executable, icon = its picture, data = its image index (for Delphi the version index).
// Both menus begin with a disabled title and a separator, which have no hint.
class IdeMenus final : public QObject
{
    Q_OBJECT
public:
    explicit IdeMenus(QWidget *owner);
    ~IdeMenus() override;
    IdeMenus(const IdeMenus &) = delete;
    IdeMenus &operator=(const IdeMenus &) = delete;

    // The picture of an executable at a size (16 or 32); a null image gives the placeholder.
    using PictureSource = std::function<QImage(const QString &executable, int size)>;
    void setPictureSource(PictureSource source) { pictureOf = std::move(source); }

    // Finds the installed IDEs of this machine and builds everything from them.
    void InitDelphiInfos();
    // Builds the name lists, menus and picture lists from IDEs already found, replacing what an
    // earlier call built.
    void build(const QList<FoundIde> &delphiIdes, const QList<FoundIde> &lazarusIdes);

    QMenu *PopOpenInDelphi() const { return popDelphi; }
    QAction *m_OpenInDelphi() const { return delphiTitle; }
    QAction *N17() const { return delphiSeparator; }
    QMenu *PopOpenInLazarus() const { return popLazarus; }
    QAction *mOpenInLazarus() const { return lazarusTitle; }
    QAction *N21() const { return lazarusSeparator; }

    // One picture per known Delphi IDE, in version order: the executable's icon or a placeholder.
    const IdeImageList &ilDelphi() const { return smallPictures; }
    const IdeImageList &ilDelphi32() const { return largePictures; }
    // The two Lazarus pictures (see lazarusPicture()).
    const IdeImageList &ilLaz() const { return lazarusPictures; }

    // Hidden, owner-drawn lists of the 28 Delphi names, and of the 14 fixed Lazarus names followed by
    // every other Lazarus IDE found.
    QComboBox *cbDVersions() const { return delphiNames; }
    QComboBox *CBLVersions() const { return lazarusNames; }

    // The newest Delphi IDE found; empty when none was.
    QString newestDelphi() const { return newestDelphiName; }

    // The executable of the menu entry whose text is `name`; empty when there is none.
    QString delphiExecutable(const QString &name) const;
    QString lazarusExecutable(const QString &name) const;
    // The Lazarus IDE for a project made with `devVersion`: the last menu entry whose name, without
    // its dots, is contained in `devVersion` without its dots ("Lazarus 2.0" serves "Lazarus 2.0.4"
    // when no later entry does). Empty when none is.
    QString lazarusExecutableFor(const QString &devVersion) const;

    // What the toolbar button "Öffne in IDE" shows: enabled as it is when a Delphi IDE is found,
    // otherwise the Lazarus picture when a Lazarus IDE is, otherwise disabled.
    enum class OpenInIdeButton { Enabled, LazarusGlyph, Disabled };
    OpenInIdeButton openInIdeButtonState() const;

signals:
    // An IDE entry of a menu was chosen (m_OpenInDelphiClick, mOpenInLazarusClick).
    void delphiIdeChosen(QAction *item);
    void lazarusIdeChosen(QAction *item);

private:
    QAction *addIdeItem(QMenu *menu, const FoundIde &ide, int imageIndex, const QIcon &icon);
    static void removeIdeItems(QMenu *menu, int fixedItems);
    static QString executableOf(const QMenu *menu, const QString &name);

    PictureSource pictureOf;
    QList<FoundIde> lazarusFound; // in menu order
    QString newestDelphiName;
    IdeImageList smallPictures{16};
    IdeImageList largePictures{32};
    IdeImageList lazarusPictures{16};
    QPointer<QMenu> popDelphi;
    QAction *delphiTitle;
    QAction *delphiSeparator;
    QPointer<QMenu> popLazarus;
    QAction *lazarusTitle;
    QAction *lazarusSeparator;
    QPointer<QComboBox> delphiNames;
    QPointer<QComboBox> lazarusNames;
};

// The hint of a menu entry: the IDE's executable; empty for the fixed items.
QString menuItemHint(const QAction *item);
// The image index of a menu entry; -1 for the fixed items.
int menuItemImageIndex(const QAction *item);
