/*
 * Chooses one of two warning texts by the entry's version picture, each passed through tr so it
 * can be translated.
 */
#include "catalogue/VersionWarning.h"

#include "shared/TextFields.h"

QString VersionWarning::text(int picture)
{
    // Only 17 selects the older-version text; every other value, not only 16, gets the
    // newer-version text.
    if (picture == 17)
        return LineBreaks(1) + tr("Warnung: Das Projekt wurde mit einer älteren Version von Delphi erstellt. ") +
               LineBreaks(2) +
               tr("Bevor Sie das Projekt öffnen: Stellen Sie sicher, dass in Ihrem aktuellen Delphi alle notwendigen "
                  "Komponenten installiert sind, die von diesem Projekt benötigt werden!");
    return LineBreaks(1) + tr("Warnung: Das Projekt wurde mit einer neueren Version von Delphi erstellt. ") +
           LineBreaks(2) +
           tr("Öffnen Sie dieses Projekt nur, wenn dort keine neueren Eigenschaften oder Komponenten vorhanden sind "
              "die auch die gerade von Ihnen benutzte Delphi-Version unterstützt!") +
           LineBreaks(2) + tr("Hier besteht ansonsten die Gefahr, dass Eigenschaften verloren gehen.");
}
