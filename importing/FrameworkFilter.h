#pragma once

#include <QString>
#include <QStringList>

// The framework filter of the import dialog ("cbProTypes"). Its items are stored and compared in
// German in both languages; only their drawing is English.
class FrameworkFilter
{
public:
    // "Alle Framework-Typen", "Nur VCL", "Nur FMX", "Nur LCL".
    static QStringList items();
    // The filter of item `index`; an index that names no item gives the first ("Alle Framework-Typen").
    static FrameworkFilter of(int index);
    // The item that keeps only `framework` ("VCL" gives "Nur VCL"); 0 for an empty name, -1 for a
    // name that no item keeps.
    static int indexOfFramework(const QString &framework);

    int index() const { return itemIndex; }
    // The item's text as stored (German), which the closing message of an import names.
    QString text() const { return items().value(itemIndex); }
    // Whether an entry of `framework` is imported: always with the first item, otherwise when the
    // item's text holds the framework ("VCL" in "Nur VCL"). An entry without a framework passes only
    // the first item.
    bool passes(const QString &framework) const;

private:
    explicit FrameworkFilter(int index) : itemIndex(index) {}
    int itemIndex = 0;
};
