/*
 * Applies the program's colour style to a window and its controls and owner-draws pop-up menus.
 * ApplyColorStyle sets the window's colours, then walks every child object: in the Terminal style
 * it recolours panels, lists, labels, grids and tool buttons, and in every style it hands each
 * menu to the single Tf_ColorFrm. That module gives the menu a proxy style, which routes menu-item
 * drawing and sizing back into DrawStyle_DrawItem and DrawStyle_MeasureItem; both read the current
 * colours and DPI scale from appColors() on each call. ScaleFormForDPI separately resets fonts and
 * row heights when the scale is above 1.
 */
#include "shared/forms/ColorModule.h"

#include "shared/AppColors.h"
#include "shared/TextTrim.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTableView>
#include <QToolButton>

namespace
{

const QColor WindowColour = Qt::white; // the standard look's window colour, so black text reads on it
const QColor Silver(0xC0, 0xC0, 0xC0); // disabled captions and separators
const QColor TerminalBack = ColorFromBGR(0x322F2D);
const QColor TerminalStrip = ColorFromBGR(0x808080);

bool isTerminal()
{
    return appColors().StyleName == QLatin1String("Terminal");
}

// Multiplies a design size by the DPI factor and rounds it; e.g. 20 at scale 1.25 gives 25.
int scaled(double size)
{
    return RoundHalfEven(size * appColors().DPIScale);
}

// Menu items are drawn and measured by the colour module; everything else as the base style does.
class MenuDrawStyle final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Only real menu-item options are taken over; any other element, or an option that cannot
        // be cast, goes to the base style.
        if (element == CE_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                ColorModule().DrawStyle_DrawItem(*painter, *item);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        // Separators keep the base style's size; only their drawing is taken over.
        if (type == CT_MenuItem)
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
                if (item->menuItemType != QStyleOptionMenuItem::Separator)
                    return ColorModule().DrawStyle_MeasureItem(*item);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// The caption and the shortcut of a menu item's text ("&Open\tCtrl+O").
QPair<QString, QString> captionAndShortcut(const QString &text)
{
    // Only the first tab splits the text: "&Open\tCtrl+O" gives "&Open" and "Ctrl+O", and a text
    // without a tab gives an empty shortcut.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, QString()};
    return {text.left(tab), text.mid(tab + 1)};
}

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

void setFontColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The plain containers of a form, not the inner parts Qt's own widgets are built of.
bool isPanel(const QObject *object)
{
    // Compares the exact meta-object, so subclasses such as QLabel or QListView never count as
    // panels; Qt's internal widgets carry names starting with "qt_".
    const QMetaObject *type = object->metaObject();
    return (type == &QFrame::staticMetaObject || type == &QWidget::staticMetaObject) &&
           !object->objectName().startsWith(QLatin1String("qt_"));
}

void styleHeader(QHeaderView *header)
{
    setColour(header, QPalette::Button, TerminalBack);
    setColour(header, QPalette::Window, TerminalBack);
    setFontColour(header, Qt::white);
}

void styleComponent(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return;
    // Panels get black text in every style; in the Terminal style this is overwritten with white
    // just below.
    if (isPanel(widget))
        setFontColour(widget, Qt::black);
    // Menus return here before the Terminal branch, so they keep their palette and are only
    // owner-drawn.
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        ColorModule().ownerDrawMenu(menu);
        return;
    }
    if (!isTerminal())
        return;
    if (isPanel(widget)) {
        setBackground(widget, TerminalBack);
        setFontColour(widget, Qt::white);
    } else if (auto *list = qobject_cast<QListView *>(widget)) {
        setColour(list, QPalette::Base, TerminalBack);
        setFontColour(list, Qt::white);
    } else if (qobject_cast<QLabel *>(widget)) {
        setFontColour(widget, Qt::white);
    } else if (auto *grid = qobject_cast<QTableView *>(widget)) {
        setColour(grid, QPalette::Base, TerminalBack);
        setFontColour(grid, Qt::white);
        styleHeader(grid->horizontalHeader());
        styleHeader(grid->verticalHeader());
    } else if (auto *button = qobject_cast<QToolButton *>(widget)) {
        // The colour is chosen from the button's state at the moment of styling and is not updated
        // when the button is later checked or released.
        setFontColour(button, button->isChecked() || button->isDown() ? Qt::white : Qt::black);
    }
}

void drawCheckMark(QPainter &painter, const QRect &box, const QColor &colour)
{
    QPainterPath tick;
    // The tick's three points are fractions of the box, so the tick grows with the icon size; the
    // pen is an eighth of the box width, but at least 1.5 pixels.
    tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
    tick.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.28);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.5, box.width() / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.restore();
}

} // namespace

Tf_ColorFrm::Tf_ColorFrm()
{
    DataModuleCreate();
}

void Tf_ColorFrm::DataModuleCreate()
{
    UpdateDPIScale();
}

Tf_ColorFrm &ColorModule()
{
    // Owned by the application, so its menu style goes before the application does.
    static QPointer<Tf_ColorFrm> module;
    // QPointer turns null when the application deletes the module, so a later call builds a new
    // module rather than using a dangling pointer.
    if (!module) {
        module = new Tf_ColorFrm;
        module->setParent(QCoreApplication::instance());
    }
    return *module;
}

void Tf_ColorFrm::ownerDrawMenu(QMenu *menu)
{
    // One proxy style is shared by all owner-drawn menus and parented to the module, so it is
    // deleted together with the module.
    static QPointer<QStyle> style;
    if (!style) {
        style = new MenuDrawStyle;
        style->setParent(this);
    }
    const auto styleMenu = [](QMenu *m) {
        // Menus that already use the shared style are left alone, so repeated ApplyColorStyle
        // calls do not set the style again.
        if (m->style() != style)
            m->setStyle(style);
    };
    styleMenu(menu);
    // Styles only the menu, its sub-menus and their sub-menus; a fourth level keeps its own style.
    for (QAction *action : menu->actions())
        if (QMenu *subMenu = action->menu()) {
            styleMenu(subMenu);
            for (QAction *subAction : subMenu->actions())
                if (QMenu *subSubMenu = subAction->menu())
                    styleMenu(subSubMenu);
        }
}

QSize Tf_ColorFrm::DrawStyle_MeasureItem(const QStyleOptionMenuItem &item) const
{
    const auto [caption, shortcut] = captionAndShortcut(item.text);
    const QFontMetrics metrics(item.font);
    // The mnemonic ampersand is removed before measuring because it is not drawn; e.g. at scale 1,
    // a text 100 pixels wide gives an item of 140 by 20.
    const int textWidth = metrics.horizontalAdvance(withoutMnemonic(caption) + shortcut);
    return {textWidth + scaled(40), scaled(20)};
}

void Tf_ColorFrm::DrawStyle_DrawItem(QPainter &painter, const QStyleOptionMenuItem &item) const
{
    const AppColorValues &colors = appColors();
    const bool terminal = isTerminal();
    const bool selected = item.state & QStyle::State_Selected;
    const bool enabled = item.state & QStyle::State_Enabled;
    const QRect rect = item.rect;

    // The selection colours override both looks; otherwise Terminal uses its menu colours and the
    // standard look uses black on white.
    QColor back = terminal ? colors.StyleMenuBack : WindowColour;
    QColor text = terminal ? colors.StyleMenuText : QColor(Qt::black);
    if (selected) {
        back = colors.StyleMenuSelBack;
        text = colors.StyleMenuSelText;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The fill reaches one pixel above item.rect; the selection frame below is pulled in by one
    // pixel on the right and bottom so its outline stays inside the fill.
    const QRect filled(rect.left(), rect.top() - 1, rect.width(), rect.height() + 1);
    painter.fillRect(filled, back);
    if (selected) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(filled.adjusted(0, 0, -1, -1));
    } else {
        // Unselected items get a 24-pixel scaled strip on the left behind the icon, grey in
        // Terminal and a gradient otherwise.
        const QRect strip(rect.left(), rect.top(), scaled(24), rect.height());
        if (terminal)
            painter.fillRect(strip, TerminalStrip);
        else
            GradientFill(painter, colors.StyleGradientStart, colors.StyleGradientEnd, strip);
    }

    const int iconSize = scaled(16);
    // The icon box sits 4 pixels in and is centred vertically; e.g. a 20-pixel item with a
    // 16-pixel icon leaves 2 pixels above it.
    const QRect iconBox(rect.left() + 4, rect.top() + (rect.height() - iconSize) / 2, iconSize, iconSize);
    if (!item.icon.isNull()) {
        // The device pixel ratio lets the icon supply a pixmap sharp enough for high-DPI screens.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QPixmap pixmap =
            item.icon.pixmap(QSize(iconSize, iconSize), ratio, enabled ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(iconBox, pixmap);
    } else if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
        drawCheckMark(painter, iconBox, enabled ? text : Silver);
    }

    const int textLeft = rect.left() + scaled(32);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        const int middle = rect.top() + rect.height() / 2;
        painter.setPen(Silver);
        painter.drawLine(textLeft, middle, rect.right(), middle);
    } else {
        const auto [caption, shortcut] = captionAndShortcut(item.text);
        painter.setFont(item.font);
        painter.setPen(enabled ? text : Silver);
        const QRect textRect(textLeft, rect.top(), rect.right() - textLeft, rect.height());
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                         caption);
        if (!shortcut.isEmpty())
            painter.drawText(textRect.adjusted(0, 0, -1, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                             shortcut + QStringLiteral("    "));
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
            // the sub-menu arrow Windows adds to owner-drawn items
            const int arrow = std::max(3, scaled(4));
            const int x = rect.right() - scaled(8);
            const int y = rect.top() + rect.height() / 2;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(enabled ? text : Silver);
            painter.drawPolygon(QPolygon({QPoint(x - arrow, y - arrow), QPoint(x, y), QPoint(x - arrow, y + arrow)}));
        }
    }
    painter.restore();
}

void ApplyColorStyle(QWidget *window)
{
    if (!window)
        return;
    const bool terminal = isTerminal();
    // The window's own texts follow its colour, so they read whatever palette the program runs with.
    setBackground(window, terminal ? TerminalBack : appColors().StyleGradientStart);
    setColour(window, QPalette::WindowText, terminal ? Qt::white : Qt::black);

    const QList<QObject *> components = window->findChildren<QObject *>();
    // findChildren searches recursively, so nested controls are styled too; they are visited from
    // the last one found back to the first.
    for (auto it = components.crbegin(); it != components.crend(); ++it)
        styleComponent(*it);
}

void ScaleFormForDPI(QWidget *form)
{
    const double scale = appColors().DPIScale;
    // Nothing changes without a form or at a scale of 1 or below.
    if (!form || scale <= 1)
        return;
    for (QTableView *grid : form->findChildren<QTableView *>()) {
        // Qt's point sizes already grow with the screen's DPI: the application font fits as it is
        QFont font = QApplication::font();
        font.setBold(false);
        grid->setFont(font);
        // E.g. scale 1.5 gives rows of 30 pixels; the minimum section size is set to 1 first so it
        // puts no lower bound on that height.
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setDefaultSectionSize(RoundHalfEven(20 * scale));
    }
    for (QLabel *label : form->findChildren<QLabel *>()) {
        label->setFont(QApplication::font());
    }
}
