<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CatalogueEditing</name>
    <message>
        <source>Sub-Projekt hinzufügen zu: [ %1 ]</source>
        <translation>Add sub-project to: [ %1 ]</translation>
    </message>
    <message>
        <source>Projekt hinzufügen zu: [ %1 ]</source>
        <translation>Add project to: [ %1 ]</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>ACHTUNG (!) Der Eintrag hat weitere Untereinträge, die auch entfernt werden.</source>
        <translation>ATTENTION (!) The entry has sub entries, that will be also removed.</translation>
    </message>
    <message>
        <source>Öffne in Lazarus-IDE </source>
        <translation>Open in Lazarus-IDE </translation>
    </message>
    <message>
        <source>Öffne in Delphi-IDE </source>
        <translation>Open in Delphi-IDE </translation>
    </message>
    <message>
        <source>Soll der Eintrag %1[ %2 ] aus der Liste [ %3 ] %1wirklich entfernt werden?</source>
        <translation>Really remove entry %1[ %2 ] from list [ %3 ]  ?</translation>
    </message>
    <message>
        <source>Öffnen in aktueller Delphi IDE </source>
        <translation>Open in current Delphi IDE </translation>
    </message>
</context>
<context>
    <name>CatalogueImports</name>
    <message>
        <source>Selektieren Sie zunächst ein Ordner-Symbol in der Liste!</source>
        <translation>First select a Folder-Icon in the list!</translation>
    </message>
    <message>
        <source>Kopieren Sie zunächst eine Dateiliste mit Projekten in die Zwischenablage!</source>
        <translation>First copy a list with project filenames into the clipboard</translation>
    </message>
    <message>
        <source>Kopieren Sie zunächst Projektdateien in die Zwischenablage.</source>
        <translation>First copy projectfiles (path and name) into the clipboard.</translation>
    </message>
    <message>
        <source>Dem Ordner [ %1 ] Projekte hinzufügen...</source>
        <translation>Add projects to folder [ %1 ] ...</translation>
    </message>
    <message>
        <source>Selektieren Sie zunächst einen Knoten in einer der Projektlisten.</source>
        <translation>Select first a node in one of the project lists.</translation>
    </message>
    <message>
        <source>Projekte hinzufügen</source>
        <translation>Add projects</translation>
    </message>
    <message>
        <source>Projekte aus wuppdi importieren</source>
        <translation>Import projects from wuppdi</translation>
    </message>
    <message>
        <source>Bitte Ini-Datei wählen ( wuppdiwp.ini ):</source>
        <translation>Please select Ini-file ( wuppdiwp.ini ):</translation>
    </message>
    <message>
        <source>Zu finden unter </source>
        <translation>To find under </translation>
    </message>
    <message>
        <source>Projekte von wuppdi importieren</source>
        <translation>Import projects from wuppdi</translation>
    </message>
</context>
<context>
    <name>CatalogueQuestions</name>
    <message>
        <source>Im Ordner %1 kann der Katalog %2 nicht gespeichert werden: %3.</source>
        <translation>The catalogue %2 cannot be saved in the folder %1: %3.</translation>
    </message>
    <message>
        <source>Im Ordner %1 können die Einstellungen %2 nicht gespeichert werden: %3.</source>
        <translation>The settings %2 cannot be saved in the folder %1: %3.</translation>
    </message>
    <message>
        <source>Änderungen gehen beim Beenden verloren, wenn Sie sie nicht an anderer Stelle speichern.</source>
        <translation>Changes are lost at closing unless you save them elsewhere.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2.

Sie wird nicht überschrieben.</source>
        <translation>The file %1 cannot be read: %2.

It will not be overwritten.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist beschädigt: %2.</source>
        <translation>The file %1 is damaged: %2.</translation>
    </message>
    <message>
        <source>%1 von %2 Einträgen gelesen.</source>
        <translation>%1 of %2 entries read.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei, wie sie war, konnte nicht angelegt werden.</source>
        <translation>A copy of the file as it was could not be made.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei, wie sie war, liegt unter %1.</source>
        <translation>A copy of the file as it was is kept at %1.</translation>
    </message>
    <message>
        <source>Die Sicherung %1 ist vollständig (%2 Einträge). Soll sie statt dessen geladen werden?</source>
        <translation>The backup %1 is whole (%2 entries). Load it instead?</translation>
    </message>
    <message>
        <source>Beschädigte Datei</source>
        <translation>Damaged file</translation>
    </message>
    <message>
        <source>Die Sicherung konnte nicht geladen werden.</source>
        <translation>The backup could not be loaded.</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde von einem anderen Programm geändert, seit sie hier geladen wurde.</source>
        <translation>The file %1 was changed by another program since it was loaded here.</translation>
    </message>
    <message>
        <source>Wenn Sie Ihre Fassung speichern, bleibt die andere als %1 erhalten.</source>
        <translation>If you save your version, the other one is kept as %1.</translation>
    </message>
    <message>
        <source>Katalog geändert</source>
        <translation>Catalogue changed</translation>
    </message>
    <message>
        <source>Andere Fassung laden (eigene Änderungen verwerfen)</source>
        <translation>Load the other version (drop my changes)</translation>
    </message>
    <message>
        <source>Eigene Fassung speichern</source>
        <translation>Save my version</translation>
    </message>
    <message>
        <source>Eigene Fassung speichern unter…</source>
        <translation>Save my version as…</translation>
    </message>
    <message>
        <source>Eigene Fassung speichern unter</source>
        <translation>Save my version as</translation>
    </message>
    <message>
        <source>Katalogdateien|*.dat</source>
        <translation>Catalogue files|*.dat</translation>
    </message>
    <message>
        <source>Der Katalog konnte nicht gespeichert werden:</source>
        <translation>The catalogue could not be saved:</translation>
    </message>
    <message>
        <source>Katalog nicht gespeichert</source>
        <translation>Catalogue not saved</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Ohne Speichern beenden</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Katalog speichern unter</source>
        <translation>Save catalogue as</translation>
    </message>
    <message>
        <source>Der Katalog konnte auch unter %1 nicht gespeichert werden: %2</source>
        <translation>The catalogue could not be saved as %1 either: %2</translation>
    </message>
</context>
<context>
    <name>Directories</name>
    <message>
        <source>Programmverzeichnis standard</source>
        <translation>Program path standard</translation>
    </message>
    <message>
        <source>Programmverzeichnis aktuell</source>
        <translation>Program path current</translation>
    </message>
    <message>
        <source>Programmdatenverzeichnis</source>
        <translation>Program data path</translation>
    </message>
    <message>
        <source>Programm-Ini-Datei</source>
        <translation>Program ini-file</translation>
    </message>
    <message>
        <source>Projekt-Daten-Datei</source>
        <translation>Project-data-file</translation>
    </message>
    <message>
        <source>Information über Verzeichnispfade...</source>
        <translation>Information about used directories...</translation>
    </message>
    <message>
        <source>Klicken Sie rechts auf einen Eintrag mit der rechten Maustaste, um das Verzeichnis anzuzeigen.</source>
        <translation>Right click on an entry on the ride column for more info.</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>not present</translation>
    </message>
</context>
<context>
    <name>EntryDialogs</name>
    <message>
        <source>Projekt hinzufügen zu: </source>
        <translation>Add project to: </translation>
    </message>
</context>
<context>
    <name>EntryInfo</name>
    <message>
        <source>Projekt-Name: </source>
        <translation>Project name: </translation>
    </message>
    <message>
        <source>Entwickelt mit: </source>
        <translation>Developed with: </translation>
    </message>
    <message>
        <source>Projektdatei: </source>
        <translation>Project file: </translation>
    </message>
</context>
<context>
    <name>EntryInfoPage</name>
    <message>
        <source>Datum der Projektdatei (.dproj /.lpi or .dpr/lpr)   </source>
        <translation>Date of the project file (.dproj /.lpi or .dpr/lpr)</translation>
    </message>
    <message>
        <source>Programm-Dokumentation</source>
        <translation>Program documentation</translation>
    </message>
    <message>
        <source>Startet zugehörige Programm-Exe-Datei</source>
        <translation>Start Exe-Program</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Internetlink ausführen</source>
        <translation>Open internet link</translation>
    </message>
    <message>
        <source>Starte &amp;EXE</source>
        <translation>Start &amp;Exe</translation>
    </message>
    <message>
        <source>Kein Eintrag gewählt</source>
        <translation>No entry selected</translation>
    </message>
</context>
<context>
    <name>EntryOpener</name>
    <message>
        <source>Selektieren Sie zunächst ein Projekt in der Liste!</source>
        <translation>First select a project in the list!</translation>
    </message>
    <message>
        <source>Die IDE, die das Programm gestartet hat, antwortet nicht.</source>
        <translation>The IDE that started the program does not answer.</translation>
    </message>
    <message>
        <source>Projekt auswählen und in IDE öffnen...</source>
        <translation>Select a project and open it in an IDE...</translation>
    </message>
    <message>
        <source>Es existiert keine Datei mit dem Namen: </source>
        <translation>It does not exist a file with the name: </translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Die Hilfeseite %1 wurde nicht gefunden.</source>
        <translation>The help page %1 was not found.</translation>
    </message>
    <message>
        <source>Die Hilfeseite %1 konnte nicht geöffnet werden.</source>
        <translation>The help page %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>IdeMenus</name>
    <message>
        <source>Öffnen in Delphi-Version:</source>
        <translation>Open in Delphi version:</translation>
    </message>
    <message>
        <source>Öffne in Lazarus Version:</source>
        <translation>Open in Lazarus version:</translation>
    </message>
</context>
<context>
    <name>ProjectFilesPage</name>
    <message>
        <source>Projektdateien filtern</source>
        <translation>Filter project files</translation>
    </message>
    <message>
        <source>Dateiname in Zw.-Abl. kopieren</source>
        <translation>Copy filename to clipboard</translation>
    </message>
    <message>
        <source>Ordner der Datei im Explorer anzeigen</source>
        <translation>Show folder in Explorer</translation>
    </message>
    <message>
        <source>Datei im Quarn-Editor öffnen</source>
        <translation>Open file in Quarn Editor</translation>
    </message>
    <message>
        <source>DATEI EXISTIERT NICHT</source>
        <translation>FILE DOES NOT EXIST</translation>
    </message>
    <message>
        <source> ( Verzeichnis auch nicht )</source>
        <translation> ( also not Dir )</translation>
    </message>
</context>
<context>
    <name>ProjectFilesTree</name>
    <message>
        <source>Projektdateien</source>
        <translation>Project files</translation>
    </message>
    <message>
        <source>%1 Dateien (%2 .pas, %3 .lfm) </source>
        <translation>%1 files (%2 .pas, %3 .frm) </translation>
    </message>
    <message>
        <source>%1 Dateien (%2 .pas, %3 .frm) </source>
        <translation>%1 files (%2 .pas, %3 .frm) </translation>
    </message>
</context>
<context>
    <name>ProjectLauncher</name>
    <message>
        <source>Das Programm %1 wurde nicht gefunden.</source>
        <translation>The program %1 was not found.</translation>
    </message>
    <message>
        <source>%1 ist ein Windows-Programm, aber Wine ist nicht installiert.</source>
        <translation>%1 is a Windows program, but Wine is not installed.</translation>
    </message>
    <message>
        <source>Der Editor %1 aus der Einstellung EditorCommand wurde nicht gefunden.</source>
        <translation>The editor %1 of the setting EditorCommand was not found.</translation>
    </message>
    <message>
        <source>Kein Editor gefunden: %1 fehlt, die Einstellung EditorCommand ist leer, und kein Programm öffnet Dateien für den Desktop.</source>
        <translation>No editor found: %1 is missing, the setting EditorCommand is empty, and no program opens files for the desktop.</translation>
    </message>
    <message>
        <source>%1 konnte nicht gestartet werden.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <source>Die laufende IDE konnte nicht gebeten werden, das Projekt zu öffnen, denn %1 fehlt.</source>
        <translation>The running IDE could not be asked to open the project, because %1 is missing.</translation>
    </message>
    <message>
        <source>Die laufende IDE konnte nicht gebeten werden, das Projekt zu öffnen, denn %1 fehlt. Es wird in einer weiteren IDE geöffnet.</source>
        <translation>The running IDE could not be asked to open the project, because %1 is missing. It is opened in another IDE.</translation>
    </message>
    <message>
        <source>Die benötigte IDE wurde nicht gefunden. Bitte wählen Sie selber eine aus.</source>
        <translation>Could not find the needed IDE. Select one by yourself.</translation>
    </message>
    <message>
        <source>Kein Eintrag vorhanden oder Datei nicht gefunden!</source>
        <translation>No entry or file not found.</translation>
    </message>
    <message>
        <source>Kein Programm öffnet Ordner für den Desktop.</source>
        <translation>No program opens folders for the desktop.</translation>
    </message>
</context>
<context>
    <name>ProjectListPanel</name>
    <message>
        <source>Keine Treffer</source>
        <translation>No matches</translation>
    </message>
</context>
<context>
    <name>TCatalogueCheck</name>
    <message>
        <source>Katalog prüfen</source>
        <translation>Check catalogue</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Projektdatei</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Suchen in…</source>
        <translation>&amp;Search in…</translation>
    </message>
    <message>
        <source>Projektdateien suchen in</source>
        <translation>Search for project files in</translation>
    </message>
    <message>
        <source>&amp;Eindeutige auswählen</source>
        <translation>Select &amp;unambiguous</translation>
    </message>
    <message>
        <source>Ü&amp;bernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>(%1 weitere Dateien dieses Namens)</source>
        <translation>(%1 more files of this name)</translation>
    </message>
    <message>
        <source>Alle Projektdateien des Katalogs sind vorhanden.</source>
        <translation>Every project file of the catalogue is present.</translation>
    </message>
    <message>
        <source>%1 Einträge mit fehlender Projektdatei, %2 mit gefundenen Dateien gleichen Namens. Wählen Sie je Eintrag eine Datei als neuen Pfad.</source>
        <translation>%1 entries with a missing project file, %2 with files of the same name found. Choose one file per entry as its new path.</translation>
    </message>
    <message>
        <source>%1 Ordner durchsucht: %2</source>
        <translation>%1 folders searched: %2</translation>
    </message>
    <message>
        <source>Die Suche endete nach %1 Ordnern; wählen Sie einen kleineren Ordner für den Rest.</source>
        <translation>The search stopped after %1 folders; choose a smaller folder for the rest.</translation>
    </message>
    <message>
        <source>%1 Ordner konnten nicht gelesen werden.</source>
        <translation>%1 folders could not be read.</translation>
    </message>
</context>
<context>
    <name>TChild_Manager</name>
    <message>
        <source>Eigene Projekte</source>
        <translation>Own projects</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Projektdateien</source>
        <translation>Projectfiles</translation>
    </message>
    <message>
        <source>Haupteintrag hinzufügen</source>
        <translation>Add main header</translation>
    </message>
    <message>
        <source>Haupteintrag</source>
        <translation>Main Header</translation>
    </message>
    <message>
        <source>Neuen Hauptgliederungseintrag hinzufügen</source>
        <translation>Add a main header</translation>
    </message>
    <message>
        <source>Untergliederung einfügen</source>
        <translation>Add sub header</translation>
    </message>
    <message>
        <source>Untergliederung</source>
        <translation>Sub Header</translation>
    </message>
    <message>
        <source>Neuen Untergliederungseintrag hinzufügen</source>
        <translation>Add a sub header</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Add Entry</translation>
    </message>
    <message>
        <source>Projekt oder Datei-Eintrag hinzufügen &lt;F4&gt;</source>
        <translation>Add a project or a Link &lt;F4&gt;</translation>
    </message>
    <message>
        <source>Unter-Programmeintrag einfügen</source>
        <translation>Add sub entry for program</translation>
    </message>
    <message>
        <source>Eintrag bearbeiten</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit entry</translation>
    </message>
    <message>
        <source>Eintrag bearbeiten &lt;F2&gt;</source>
        <translation>Edit the selected entry &lt;F2&gt;</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ausgewählten Eintrag entfernen</source>
        <translation>Remove the selected entry</translation>
    </message>
    <message>
        <source>Eintrag aus Zwischenablage hinzufügen</source>
        <translation>Add Entry from clipboard</translation>
    </message>
    <message>
        <source>Öffne im Quarn Editor</source>
        <translation>Open in Quarn Editor (QE)</translation>
    </message>
    <message>
        <source>Öffne in Editor</source>
        <translation>Open in Editor</translation>
    </message>
    <message>
        <source>Öffne in Delphi-IDE</source>
        <translation>Open in Delphi IDE</translation>
    </message>
    <message>
        <source>Zeige Ordner im Dateimanager an</source>
        <translation>Show folder in file manager</translation>
    </message>
    <message>
        <source>Per Doppelklick in QUARN EDITOR öffnen</source>
        <translation>Double-Click open project in QUARN EDITOR</translation>
    </message>
    <message>
        <source>Per Doppelklick in IDE öffnen</source>
        <translation>Double-Click open project in IDE</translation>
    </message>
    <message>
        <source>Haupteintrag (Liste Projekte) hinzufügen</source>
        <translation>Add main header (List Projects)</translation>
    </message>
    <message>
        <source>Bitte eine kurze Bezeichnung für den neuen Haupteintrag eingeben:</source>
        <translation>Please enter a short description for the new main header:</translation>
    </message>
    <message>
        <source>Gliederungs-Name ändern</source>
        <translation>Change structure node</translation>
    </message>
    <message>
        <source>Bitte eine kurze Bezeichnung eingeben:</source>
        <translation>Enter a short name:</translation>
    </message>
    <message>
        <source>Bearbeite Projekt </source>
        <translation>Edit project </translation>
    </message>
    <message>
        <source>Überschrift umbenennen</source>
        <translation>Rename Header</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen anderen Namen an:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Projekt in Editor öffnen &lt;Strg+E&gt;</source>
        <translation>Open project in Quarn Editor &lt;Strg+E&gt;</translation>
    </message>
</context>
<context>
    <name>TF_ChildDetails</name>
    <message>
        <source>Plattform / Bedingung</source>
        <translation>Platform / condition</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Kopiere Wert in Zwischenablage</source>
        <translation>Copy value to clipboard</translation>
    </message>
    <message>
        <source>Kopiere alle Werte in Zwischenablage</source>
        <translation>Copy all values to clipboard</translation>
    </message>
    <message>
        <source>Ordner im Dateimanager anzeigen</source>
        <translation>Show folder in filemanager</translation>
    </message>
    <message>
        <source>Datei im Quarn-Editor öffnen</source>
        <translation>Open file in Quarn Editor</translation>
    </message>
    <message>
        <source> von </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden: %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>&amp;Validieren</source>
        <translation>&amp;Validate</translation>
    </message>
</context>
<context>
    <name>TF_FindAll</name>
    <message>
        <source>Source-Dateien</source>
        <translation>Source-files</translation>
    </message>
    <message>
        <source>Form-Dateien</source>
        <translation>Form-files</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alle Framework-Typen</source>
        <translation>All framework-types</translation>
    </message>
    <message>
        <source>Nur VCL</source>
        <translation>Only VCL</translation>
    </message>
    <message>
        <source>Nur FMX</source>
        <translation>Only FMX</translation>
    </message>
    <message>
        <source>Nur LCL</source>
        <translation>Only LCL</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Offen halten</source>
        <translation>Keep open</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aktuelles Projekt</source>
        <translation>Current project</translation>
    </message>
    <message>
        <source>Alle Projekte</source>
        <translation>All projects</translation>
    </message>
    <message>
        <source>Suchen in allen Projektdateien...</source>
        <translation>Search in all projects...</translation>
    </message>
    <message>
        <source>Suchen in</source>
        <translation>Search in</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Search-result</translation>
    </message>
    <message>
        <source>&amp;Suche starten</source>
        <translation>&amp;Start search</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Letzten Sucheinträge löschen</source>
        <translation>Delete the last search texts</translation>
    </message>
    <message>
        <source>Groß- / Kleinschreibung berücksichtigen</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <source>Nur ganze Wörter</source>
        <translation>Only whole words</translation>
    </message>
    <message>
        <source>In Projektdateien</source>
        <translation>In project files</translation>
    </message>
    <message>
        <source>In zusätzlichen, mit dem Projekt verbundenen Dateien</source>
        <translation>In additional files that are linked with the project</translation>
    </message>
    <message>
        <source>Netzwerkpfade ausschließen</source>
        <translation>Exclude network paths</translation>
    </message>
    <message>
        <source>Suche nach:</source>
        <translation>Search for:</translation>
    </message>
    <message>
        <source>Suche in:</source>
        <translation>Search in:</translation>
    </message>
    <message>
        <source>Suchumfang:</source>
        <translation>Search range:</translation>
    </message>
    <message>
        <source>Projektspalten:</source>
        <translation>Project columns:</translation>
    </message>
    <message>
        <source>Framework:</source>
        <translation>Framework:</translation>
    </message>
    <message>
        <source>Projekte:</source>
        <translation>Projects:</translation>
    </message>
    <message>
        <source>Nach Öffnen, diesen Dialog:</source>
        <translation>After open, this dialog:</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Suchergebnis entfernen</source>
        <translation>Remove search result</translation>
    </message>
    <message>
        <source>Öffnen in Quarn Editor</source>
        <translation>Open in quarn editor</translation>
    </message>
    <message>
        <source>Öffnen mit...</source>
        <translation>Open with...</translation>
    </message>
    <message>
        <source>Alles zusammenklappen</source>
        <translation>Full collapse</translation>
    </message>
    <message>
        <source>Alles aufklappen</source>
        <translation>Full expand</translation>
    </message>
    <message>
        <source>Alle anwählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Alle abwählen</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <source> Projekte</source>
        <translation> Projects</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datei </source>
        <translation>Error while loading the file </translation>
    </message>
    <message>
        <source>... und %1 weitere Dateien</source>
        <translation>... and %1 more files</translation>
    </message>
    <message>
        <source>Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!</source>
        <translation>Can not open the file, it does not exist or filetype is unknown!</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Fügen Sie hier konkrete Dateinamen, absolut oder relativ zum Projektpfad hinzu (siehe Beispiele in der Hilfe).</source>
        <translation>Add additional filenames here, absolute or relative to the path of the project file</translation>
    </message>
    <message>
        <source>Öffnen im Quarn &amp;Editor</source>
        <translation>Open in Quarn &amp;Editor</translation>
    </message>
</context>
<context>
    <name>TF_FindWin</name>
    <message>
        <source>Aktuell in Delphi bearbeitetes Projekt in Quarn-Editor öffnen... </source>
        <translation>Open the project, currently open in Delphi...</translation>
    </message>
    <message>
        <source>Bitte Delphi-IDE wählen:</source>
        <translation>Select an IDE:</translation>
    </message>
    <message>
        <source>Bitte Projekt wählen:</source>
        <translation>Select a project:</translation>
    </message>
    <message>
        <source>In aktuell geöffneter Unit, gehe zur Zeile:</source>
        <translation>In current open unit, goto line:</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TF_ImportProj</name>
    <message>
        <source>Alle Framework-Typen</source>
        <translation>All framework-types</translation>
    </message>
    <message>
        <source>Nur VCL</source>
        <translation>Only VCL</translation>
    </message>
    <message>
        <source>Nur FMX</source>
        <translation>Only FMX</translation>
    </message>
    <message>
        <source>Nur LCL</source>
        <translation>Only LCL</translation>
    </message>
    <message>
        <source>Importiere Projekte...</source>
        <translation>Import projects...</translation>
    </message>
    <message>
        <source>Projekte:</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Projekte ohne Dialog-Abfrage importieren</source>
        <translation>Import projects without dialog-prompt</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Selektieren Sie zunächst einen Knoten in einer der Projektlisten.</source>
        <translation>Select first a node in one of the project lists.</translation>
    </message>
    <message>
        <source>Projekte importieren</source>
        <translation>Import projects</translation>
    </message>
    <message>
        <source>Es wurden %1 Projekte ( %2 ) importiert!</source>
        <translation>%1 projects ( %2 ) imported!</translation>
    </message>
    <message>
        <source>Alle &amp;wählen</source>
        <translation>&amp;Select all</translation>
    </message>
    <message>
        <source>Alle a&amp;bwählen</source>
        <translation>&amp;Unselect all</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>TF_ProjDlg</name>
    <message>
        <source>Projektdatei (*.dproj, *.dpr, *.lpr):</source>
        <translation>Project file (*.dproj, *.dpr, *.lpr):</translation>
    </message>
    <message>
        <source>Projektbezeichnung</source>
        <translation>Description of Project</translation>
    </message>
    <message>
        <source>Kurzinfo:</source>
        <translation>Short info:</translation>
    </message>
    <message>
        <source>Entwicklungsumgebung</source>
        <translation>Develop-Environment</translation>
    </message>
    <message>
        <source>Anwendungs-Icon</source>
        <translation>Application-Icon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden: </source>
        <translation>The picture could not be loaded: </translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Projekt &amp;wählen...</source>
        <translation>Select &amp;Project...</translation>
    </message>
    <message>
        <source>&amp;Icon auswählen...</source>
        <translation>Select &amp;Icon...</translation>
    </message>
    <message>
        <source>Automatische &amp;Erkennung</source>
        <translation>A&amp;utomatic recognition</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Alles a&amp;bbrechen</source>
        <translation>Cancel a&amp;ll</translation>
    </message>
    <message>
        <source>Projektdateien (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr</source>
        <translation>Project files (*.dpr, *.dproj, *.lpr)|*.dpr;*.dproj;*.lpr</translation>
    </message>
    <message>
        <source>Exe- oder Icon-Dateien|*.exe;*.ico</source>
        <translation>Exe or icon files|*.exe;*.ico</translation>
    </message>
</context>
<context>
    <name>TFrameInput</name>
    <message>
        <source>Bearbeiten...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>&amp;Eingabe:</source>
        <translation>&amp;Input:</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFrame_FileBox</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnen mit...</source>
        <translation>Open with...</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Dateiname mit Pfad in Zwischenablage kopieren</source>
        <translation>Copy file name with path to clipboard</translation>
    </message>
    <message>
        <source>Dateiname (ohne Pfad) in Zwischenablage kopieren</source>
        <translation>Copy file name (without path) to clipboard</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eigenschaften</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Versteckte Dateien anzeigen</source>
        <translation>Show hidden files</translation>
    </message>
    <message>
        <source>Systemdateien anzeigen</source>
        <translation>Show system files</translation>
    </message>
    <message>
        <source>Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!</source>
        <translation>Could not open the file: it does not exist or its type is unknown!</translation>
    </message>
    <message>
        <source>Datei einfügen</source>
        <translation>Paste file</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es hier schon. Soll sie ersetzt werden?</source>
        <translation>The file &quot;%1&quot; already exists here. Replace it?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Überspringen</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht kopiert werden.</source>
        <translation>The file &quot;%1&quot; could not be copied.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein gültiger Dateiname.</source>
        <translation>&quot;%1&quot; is not a valid file name.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; gibt es schon.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht umbenannt werden.</source>
        <translation>The file could not be renamed.</translation>
    </message>
    <message numerus="yes">
        <source>Sollen %n Datei(en) endgültig gelöscht werden?</source>
        <translation>
            <numerusform>Delete %n file permanently?</numerusform>
            <numerusform>Delete %n files permanently?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sollen %n Datei(en) in den Papierkorb verschoben werden?</source>
        <translation>
            <numerusform>Move %n file to the trash?</numerusform>
            <numerusform>Move %n files to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nicht alle Dateien konnten gelöscht werden.</source>
        <translation>Not all files could be deleted.</translation>
    </message>
</context>
<context>
    <name>TFrame_FileBoxExt1</name>
    <message>
        <source>Details zeigen|</source>
        <translation>Show details|</translation>
    </message>
    <message>
        <source>Listenansicht|</source>
        <translation>List view|</translation>
    </message>
    <message>
        <source>Große Symbole|</source>
        <translation>Large icons|</translation>
    </message>
    <message>
        <source>Bildliste|</source>
        <translation>Picture list|</translation>
    </message>
    <message>
        <source>Eingabe löschen</source>
        <translation>Clear input</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Vorgestern</source>
        <translation>Day before yesterday</translation>
    </message>
</context>
<context>
    <name>TIDEForm</name>
    <message>
        <source>Starte IDE</source>
        <translation>Start IDE</translation>
    </message>
    <message>
        <source>Installierte Delphi -IDE&apos;s</source>
        <translation>Installed Delphi -IDE&apos;s</translation>
    </message>
    <message>
        <source>Installierte Lazarus-IDE&apos;s</source>
        <translation>Installed Lazarus-IDE&apos;s</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generally</translation>
    </message>
    <message>
        <source>Pfade</source>
        <translation>Paths</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Installations-Verzeichnis:</source>
        <translation>Installation folder:</translation>
    </message>
    <message>
        <source>Allgemeine Dateien:</source>
        <translation>Common Files:</translation>
    </message>
    <message>
        <source>Standard Projekt Ordner</source>
        <translation>Default Project folder:</translation>
    </message>
    <message>
        <source>Ausgewählte Einträge in Zwischenablage kopieren</source>
        <translation>Copy selected paths to clipboard</translation>
    </message>
    <message>
        <source>Pfad-Art (Plattform):</source>
        <translation>Path-Kind (Platform):</translation>
    </message>
    <message>
        <source>Pfad-Inhalt:</source>
        <translation>Path-Content:</translation>
    </message>
    <message>
        <source>Es wurden %1 Einträge in die Zwischenablage kopiert (Pfade durch &quot;%2&quot; getrennt).</source>
        <translation>%1 entries was copied to the clipboard (paths separated by &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Die IDE, die das Programm gestartet hat, antwortet nicht.</source>
        <translation>The IDE that started the program does not answer.</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zeige &amp;Ordner</source>
        <translation>Show &amp;Dir</translation>
    </message>
</context>
<context>
    <name>TIDEGeneralTools</name>
    <message>
        <source>Dateien &amp;zählen &amp;&amp;  Speicherplatz</source>
        <translation>C&amp;ount files &amp;&amp; Used space</translation>
    </message>
    <message>
        <source>Setze IDE - &amp;Sprache</source>
        <translation>Set IDE &amp;Language</translation>
    </message>
    <message>
        <source>( Änderung der IDE- und / oder Bibliothekssprache )</source>
        <translation>( Changing the IDE-Language )</translation>
    </message>
    <message>
        <source>Starte &amp;Migration Tool</source>
        <translation>Start &amp;Migration Tool</translation>
    </message>
    <message>
        <source>( Bei Update einer Delphi-Hauptversion )</source>
        <translation>( Update a major Delphi version )</translation>
    </message>
    <message>
        <source>Zählen abgebrochen nach %1 Dateien.</source>
        <translation>Counting stopped after %1 files.</translation>
    </message>
    <message>
        <source>Zählen &amp;abbrechen</source>
        <translation>Stop c&amp;ounting</translation>
    </message>
    <message>
        <source>Zähle Dateien ...</source>
        <translation>Counting files ...</translation>
    </message>
    <message>
        <source>Zähle Dateien ... %1</source>
        <translation>Counting files ... %1</translation>
    </message>
    <message>
        <source>Der Ordner %1 wurde nicht gefunden.</source>
        <translation>The folder %1 was not found.</translation>
    </message>
    <message>
        <source>Projekt Ordner enthält %1 Dateien; Benötigter Platz: %2.</source>
        <translation>Project folder contains %1 files; Used space: %2.</translation>
    </message>
    <message>
        <source>(%1 Ordner nicht lesbar)</source>
        <translation>(%1 folders not readable)</translation>
    </message>
    <message>
        <source>Diese Delphi-Version kann die Sprache nicht mit dem Language-Tool (BDSSetLang.exe) ändern!</source>
        <translation>This Version of Delphi does not have the capability to set the language with the BDSSetLang.exe - Tool!</translation>
    </message>
    <message>
        <source>Diese Delphi kann mit dem Migrationtool nicht verwendet werden!</source>
        <translation>This Version of Delphi does not have the migrationtool - use a newer Delphi-Version!</translation>
    </message>
</context>
<context>
    <name>TIDEProjectsPage</name>
    <message>
        <source>Letzte</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>In Delphi öffnen</source>
        <translation>Open in Delphi</translation>
    </message>
    <message>
        <source>In Quarn Editor öffnen</source>
        <translation>Open in Quarn Editor</translation>
    </message>
    <message>
        <source>Kopiere Projektpfad in Zwischenablage</source>
        <translation>Copy projectpath to clipboard</translation>
    </message>
    <message>
        <source>Kopiere selektierte Projektpfade in Zwischenablage</source>
        <translation>Copy all selected project paths to clipboard</translation>
    </message>
    <message>
        <source>%1 Projekte</source>
        <translation>%1 projects</translation>
    </message>
    <message>
        <source>Nr. %1 von %2 (%3) Projekten</source>
        <translation>Nr. %1 of %2 (%3) projects</translation>
    </message>
    <message>
        <source>Öffnen in Delphi -</source>
        <translation>Open in Delphi -</translation>
    </message>
    <message>
        <source>%1 Projektpfade wurden in die Zwischenablage kopiert.</source>
        <translation>%1 projects was copied to clipboard.</translation>
    </message>
</context>
<context>
    <name>TIDEServerPage</name>
    <message>
        <source>Quelle:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Ziel-Pfad:</source>
        <translation>Destination-Folder:</translation>
    </message>
    <message>
        <source>Verzeichnis wählen...</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>&amp;Kopiere nach Ziel</source>
        <translation>&amp;Copy to destination</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden</source>
        <translation>Can not copy file</translation>
    </message>
    <message>
        <source>Datei wurde nach %1 kopiert.</source>
        <translation>File was copied to: %1</translation>
    </message>
</context>
<context>
    <name>TIDEStylesPage</name>
    <message>
        <source>KSDEV-Pfad (DelphiStyles)</source>
        <translation>KSDEV-Path (DelphiStyles)</translation>
    </message>
    <message>
        <source>Verzeichnis wählen...</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Zeige &amp;Dateien</source>
        <translation>Show &amp;Files</translation>
    </message>
    <message>
        <source>FMX Dokumentenverzeichnis</source>
        <translation>FMX Documents folder</translation>
    </message>
    <message>
        <source>FMX Installationsverzeichnis</source>
        <translation>FMX Installation folder</translation>
    </message>
    <message>
        <source>Plattform-Verzeichnis wählen</source>
        <translation>Choose a platform folder</translation>
    </message>
    <message>
        <source>Zeige &amp;Ordner</source>
        <translation>Show &amp;Dir</translation>
    </message>
    <message>
        <source>VCL Dokumentenverzeichnis</source>
        <translation>VCL Documents Folder</translation>
    </message>
    <message>
        <source>VCL Installationsverzeichnis</source>
        <translation>VCL Installation Folder</translation>
    </message>
    <message>
        <source>Stil-Dateien:</source>
        <translation>Style-Files:</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
</context>
<context>
    <name>TIDETargetsPage</name>
    <message>
        <source>Wenn Sie Delphi 2007 unter Windows 10 installiert haben, löscht Windows 10 bei jedem größeren Update jedesmal bestimmte von Delphi 2007 benötigte Dateien aus dem Windows-Verzeichnis. Hier können Sie einfach die Dateien in einem Verzeichnis Ihrer Wahl sichern und bei Bedarf mit einem Klick wieder in das richtige Windows-Verzeichnis zurück kopieren.</source>
        <translation>If you have Delphi 2007 installed on Windows 10, Windows 10 deletes certain files required by Delphi 2007 from the Windows directory each time a major update is carried out. Here you can simply save the files in a directory of your choice and, if necessary, copy them back to the correct Windows directory with one click.</translation>
    </message>
    <message>
        <source>Sicherungsverzeichnis:</source>
        <translation>Backup-Directory:</translation>
    </message>
    <message>
        <source>Verzeichnis wählen...</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>&amp;Kopiere nach Ziel</source>
        <translation>&amp;Save To Dest.</translation>
    </message>
    <message>
        <source>Um die Dateien aus der Sicherung wieder in das Windows .net Verzeichnis zurück zu kopieren drücken Sie auf den Schalter &quot;Wiederherstellen&quot;.</source>
        <translation>To copy the files from the backup back into the Windows .net directory, press the &quot;Restore&quot; button.</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Geben Sie ein (gültiges) Verzeichnis als Sicherungsziel an!</source>
        <translation>Enter a (valid) directory as backup-destination!</translation>
    </message>
    <message>
        <source>Kein Wine-Präfix gefunden, in dem die Dateien liegen könnten.</source>
        <translation>No Wine prefix found that could hold the files.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gesichert werden: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <source>Es wurden %1 Dateien kopiert.</source>
        <translation>%1 files saved</translation>
    </message>
    <message>
        <source>Es wurden keine Dateien zum kopieren gefunden!</source>
        <translation>No files found for copy!</translation>
    </message>
    <message>
        <source>Kein Wine-Präfix gefunden, in das die Dateien kopiert werden könnten.</source>
        <translation>No Wine prefix found to copy the files into.</translation>
    </message>
    <message>
        <source>Die Auftragsdatei konnte nicht geschrieben werden: %1</source>
        <translation>The job file could not be written: %1</translation>
    </message>
    <message>
        <source>Es wurden %1 Dateien nach %2 kopiert:</source>
        <translation>%1 files were copied to %2:</translation>
    </message>
    <message>
        <source>Nicht kopiert: %1</source>
        <translation>Not copied: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Öffne Projekt (mit Auswahl IDE)</source>
        <translation>Open project and selecting IDE...</translation>
    </message>
    <message>
        <source>Öffne In Delphi geladenes Projekt in Editor</source>
        <translation>Open current in Delphi edited project...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Projekte</source>
        <translation>&amp;Projects</translation>
    </message>
    <message>
        <source>A&amp;ktionen</source>
        <translation>A&amp;ctions</translation>
    </message>
    <message>
        <source>Suchen in Projekten...</source>
        <translation>Search in projects...</translation>
    </message>
    <message>
        <source>Starte Programm</source>
        <translation>Start compiled EXE</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>I&amp;nfo...</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Info über Verzeichnispfade...</source>
        <translation>Info about used paths...</translation>
    </message>
    <message>
        <source>Projekte von wuppdi importieren...</source>
        <translation>Import projects from wuppdi...</translation>
    </message>
    <message>
        <source>Information über Verzeichnisse...</source>
        <translation>Info about used paths...</translation>
    </message>
    <message>
        <source>Eigene Projekte</source>
        <translation>Own Projects</translation>
    </message>
    <message>
        <source>Demos &amp;&amp; mehr</source>
        <translation>Demos &amp;&amp; more</translation>
    </message>
    <message>
        <source>Öffne in IDE</source>
        <translation>Start IDE</translation>
    </message>
    <message>
        <source>Projekt in IDE öffnen</source>
        <translation>Open project in IDE</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>From Clipboard</translation>
    </message>
    <message>
        <source>Projekte aus Zwischenablage (Dateiliste) hinzufügen &lt;F4&gt;</source>
        <translation>Add projects from clipboard (file list) &lt;F4&gt;</translation>
    </message>
    <message>
        <source>Untereintrag</source>
        <translation>Add Subentry</translation>
    </message>
    <message>
        <source>Neuen Unter-Programm-Eintrag hinzufügen</source>
        <translation>Add a sub entry for the program</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Der Katalog konnte nicht gespeichert werden: </source>
        <translation>The catalogue could not be saved to </translation>
    </message>
    <message>
        <source>Verzeichnis anzeigen</source>
        <translation>Show Dir in Explorer</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>In Projekten suchen &lt;Strg+F&gt;</source>
        <translation>Search in projects</translation>
    </message>
    <message>
        <source>&amp;Hilfethemen</source>
        <translation>Help &amp;topics</translation>
    </message>
    <message>
        <source>Katalog prüfen…</source>
        <translation>Check catalogue…</translation>
    </message>
    <message>
        <source>Diese Dateien können nicht in den Katalog aufgenommen werden (nicht gefunden oder keine Projektdatei):</source>
        <translation>These files cannot be added to the catalogue (not found or not a project file):</translation>
    </message>
</context>
<context>
    <name>Tf_About</name>
    <message>
        <source>Info über...</source>
        <translation>Info about...</translation>
    </message>
    <message>
        <source>Kompiliert mit: </source>
        <translation>Compiled with:</translation>
    </message>
    <message>
        <source>Ausgeführt in: </source>
        <translation>Running in: </translation>
    </message>
</context>
<context>
    <name>Tf_MoreInfo</name>
    <message>
        <source>Eigenschaften (erweiterte Informationen)...</source>
        <translation>Properties (extended information)...</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Verzeichnis anzeigen</source>
        <translation>Show folder</translation>
    </message>
</context>
<context>
    <name>Tfrm_Options</name>
    <message>
        <source>Hilfsprogramme</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Program language</translation>
    </message>
    <message>
        <source>Oberflächendesign</source>
        <translation>Program style</translation>
    </message>
    <message>
        <source>Delphi-Programmpfade</source>
        <translation>Delphi program paths</translation>
    </message>
    <message>
        <source>Lazarus-Programmpfade</source>
        <translation>Lazarus program paths</translation>
    </message>
    <message>
        <source>Projekt-Spalten</source>
        <translation>Project-Columns</translation>
    </message>
    <message>
        <source>Programmverhalten</source>
        <translation>Behavior of program</translation>
    </message>
    <message>
        <source>Programm-Datenverzeichnis</source>
        <translation>Program data path</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Programm-Pfade für Delphi-Versionen:</source>
        <translation>Program-paths for Delphi-IDE&apos;s</translation>
    </message>
    <message>
        <source>Normalerweise findet das Programm die Programm-Pfade von Delphi automatisch. Falls das einmal nicht gelingen sollte, oder das ermittelte Ergebnis nicht stimmt, können Sie das hier korrigieren. Geben Sie dazu den Namen der gewünschten Delphi-Exedatei beim passenden Eintrag ein. Alle Änderungen werden erst durch Bestätigung des Dialogs übernommen.</source>
        <translation>Normally, the program finds the program paths of Delphi automatically. If this does not work out, or the result is not correct, you can correct this here. Enter the name of the desired Delphi Exe file for the appropriate entry. All changes are only accepted by confirming the dialog.</translation>
    </message>
    <message>
        <source>Programm-Pfade für Lazarus-Versionen:</source>
        <translation>Program-paths for Lazarus-IDE&apos;s</translation>
    </message>
    <message>
        <source>Hinweis: Wenn Sie hier IDE&apos;s hinzufügen, Löschen oder Ändern wird ein Neustart des Programms empfohlen.</source>
        <translation>If the change or edit IDE&apos;s here, then restart the program</translation>
    </message>
    <message>
        <source>Standard Programm-Datenverzeichnis</source>
        <translation>Standard folder for programdata savings</translation>
    </message>
    <message>
        <source>Im Systemordner &quot;Dokumente&quot;</source>
        <translation>In the systemfolder &quot;documents&quot;</translation>
    </message>
    <message>
        <source>Freie Verzeichnisauswahl</source>
        <translation>Free directory choice</translation>
    </message>
    <message>
        <source>Programm-Datenverzeichnis ändern</source>
        <translation>Change the path where the programdata will be saved</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um die Änderungen zu übernehmen. Daten werden nur kopiert und bleiben an der alten Stelle erhalten.</source>
        <translation>Click here to apply the changes. Data is only copied and kept in the old place.</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um nur das geänderte Datenverzeichnis zu übernehmen.  Programm wird dann beendet.</source>
        <translation>Click here to only apply the changed data directory. The program is then ended.</translation>
    </message>
    <message>
        <source>Achtung: Lesen Sie sich auch den Hilfetext hierzu durch!</source>
        <translation>Attention: Read also the info the help-file!</translation>
    </message>
    <message>
        <source>Dunkles Design</source>
        <translation>Use Dark Design</translation>
    </message>
    <message>
        <source>Änderungen erst beim nächsten Start der IDE wirksam</source>
        <translation>Changes become valid after restart the IDE</translation>
    </message>
    <message>
        <source>Dateimanager:</source>
        <translation>File manager</translation>
    </message>
    <message>
        <source>Ersetzt Aufrufe des Windows-Explorers</source>
        <translation>Replaces the call to windows file explorer.</translation>
    </message>
    <message>
        <source>PDF-Betrachter:</source>
        <translation>PDF-Viewer</translation>
    </message>
    <message>
        <source>Geben Sie hier das Programm zur Anzeige von PDF-Dateien an</source>
        <translation>Enter here the program to view PDF-files</translation>
    </message>
    <message>
        <source>Editor-Befehlszeile:</source>
        <translation>Editor command line:</translation>
    </message>
    <message>
        <source>Öffnet Dateien, wenn der Quarn-Editor fehlt. %f steht für die Datei, %l für die Zeile, zum Beispiel: kate %f --line %l</source>
        <translation>Opens files when the Quarn editor is missing. %f stands for the file, %l for the line, for example: kate %f --line %l</translation>
    </message>
    <message>
        <source>Programm automatisch beenden</source>
        <translation>Stop program automatically</translation>
    </message>
    <message>
        <source>Verhalten nach Befehl zum Öffnen in IDE oder Editor</source>
        <translation>Behavior after command to open a project in editor or IDE</translation>
    </message>
    <message>
        <source>Aktivieren Sie diese Option, wenn das Programm direkt wieder geschlossen werden soll, wenn Sie ein Projekt zum Öffnen in der IDE oder im Editor gestartet haben</source>
        <translation>Activate this option, if the program shall directly stop, after open a project.</translation>
    </message>
    <message>
        <source>Doppelklick auf Projekt öffnet dieses in:</source>
        <translation>Double-Click on a project open it in:</translation>
    </message>
    <message>
        <source>Delphi nutzt englische IDE</source>
        <translation>Delphi uses the english-IDE</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Anzeigesprache für das Programm. ACHTUNG: eine Änderung ergibt sich erst nach Programmstart ( ! ).</source>
        <translation>Select the display language for the program here. 

ATTENTION: a change will only occur after program start (!).</translation>
    </message>
    <message>
        <source>Aktivieren Sie diese Option, wenn Sie eine englisch-sprachige Delphi-IDE verwenden, damit das Öffnen von Dateien in der gleichen Delphi-Instanz funktioniert</source>
        <translation>Activate this option, if you use an english-IDE, so that open in the same Delphi instance will work.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>The settings could not be saved:</translation>
    </message>
    <message>
        <source>Delphi-Programmdatei</source>
        <translation>Delphi - program file</translation>
    </message>
    <message>
        <source>Bitte den Exe-Namen angeben</source>
        <translation>Please enter the exe-name</translation>
    </message>
    <message>
        <source>Lazarus-Programmdatei</source>
        <translation>Lazarus- program file</translation>
    </message>
    <message>
        <source>Bitte Eintrag in Form &quot;Lazarus 1.x.x.#PfadZuExe&quot; angeben</source>
        <comment>add</comment>
        <translation>Please enter like &quot;Lazarus 1.x.x.#PfadToExe&quot;</translation>
    </message>
    <message>
        <source>Lazarus - Programmdatei</source>
        <translation>Lazarus - program file</translation>
    </message>
    <message>
        <source>Bitte Eintrag in Form &quot;Lazarus 1.x.x.#PfadZuExe&quot; angeben</source>
        <comment>edit</comment>
        <translation>Please enter like &quot;Lazarus 1.x.x.#PfadToExe&quot;</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose a program</translation>
    </message>
    <message>
        <source>Wählen Sie ein Verzeichnis aus:</source>
        <translation>Select a directory:</translation>
    </message>
    <message>
        <source>Im neuen Verzeichnis liegt bereits ein Katalog:</source>
        <translation>The new folder already holds a catalogue:</translation>
    </message>
    <message>
        <source>Soll er durch den aktuellen Katalog ersetzt werden?</source>
        <translation>Replace it by the current catalogue?</translation>
    </message>
    <message>
        <source>Aktion abgebrochen. Der Katalog im neuen Verzeichnis bleibt unverändert.</source>
        <translation>Action cancelled. The catalogue in the new folder stays as it is.</translation>
    </message>
    <message>
        <source>Der Katalog konnte nicht in das neue Verzeichnis kopiert werden. Aktion abgebrochen.</source>
        <translation>The catalogue could not be copied into the new folder. Action cancelled.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden. Aktion abgebrochen.</source>
        <translation>The settings could not be saved. Action cancelled.</translation>
    </message>
    <message>
        <source>Der Katalog konnte nicht gespeichert werden. Aktion abgebrochen.</source>
        <translation>The catalogue could not be saved. Action cancelled.</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Hin&amp;zufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Ändern oder ergänzen Sie hier die Programmpfade für Lazarus. Insbesondere, wenn Sie mehrere Lazarus-Versionen auf dem PC haben, können Sie hier die entsprechenden Einträge ergänzen oder korrigieren. Erfassen Sie die Einträge in der Form &quot;Lazarus-Version#Programmpfad.exe&quot;.</source>
        <translation>Change or complete the program paths for Lazarus here. In particular, if you have several versions of Lazarus on the PC, you can add or correct the corresponding entries here. Enter the entries in the form &quot;Lazarus-Version # Programmpfad.exe&quot;.</translation>
    </message>
    <message>
        <source>Aus&amp;wählen...</source>
        <translation>&amp;Select...</translation>
    </message>
    <message>
        <source>&amp;1. Änderungen mit Datenmitnahme übernehmen</source>
        <translation>&amp;1. Save changes and data</translation>
    </message>
    <message>
        <source>&amp;2. Nur Datenverzeichnis ändern</source>
        <translation>&amp;2. Change Data-Dir only</translation>
    </message>
    <message>
        <source>In bestimmten Fällen (z.B. arbeiten im Team über Netzwerk, etc) möchten Sie evtl. das Programm-Datenverzeichnis ändern. Diese Änderung bezieht sich z.B. auf die Inhalte der verwalteten Projektlisten, etc. Die Ini-Datei wird immer im Standard-Programmdatenverzeichnis gespeichert.</source>
        <translation>In some cases (for example, working in a team over a network, etc) you may want to change the program&apos;s data directory. This change relates e.g. on the contents of the managed project lists, etc. The ini file is always stored in the standard program data directory.</translation>
    </message>
    <message>
        <source>Anzahl der zu verwendenden Projektspalten</source>
        <translation>Number of columns to use</translation>
    </message>
    <message>
        <source>Standardmäßig werden im Projekt Manager alle 5 Spalten angezeigt, um dort Ihre Projekte zu verwalten. Wollen Sie die Spalten reduzieren, können Sie hier eine geringere Anzahl der Spalten  wählen, so haben Sie z.B. mehr Platz um die Spalten breiter anzeigen zu lassen.</source>
        <translation>By default, Project Manager displays all 5 columns to manage your projects. If you want to reduce the number of columns, you can choose a smaller number of columns here. So you have more space to make the columns wider.</translation>
    </message>
    <message>
        <source>Programme|*|EXE-Dateien|*.EXE|Alle Dateien|*.*</source>
        <translation>Programs|*|EXE files|*.EXE|All files|*.*</translation>
    </message>
</context>
<context>
    <name>TkvInput</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>?  &amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>VersionWarning</name>
    <message>
        <source>Warnung: Das Projekt wurde mit einer älteren Version von Delphi erstellt. </source>
        <translation>Warning: The project was created using an older version of Delphi. </translation>
    </message>
    <message>
        <source>Warnung: Das Projekt wurde mit einer neueren Version von Delphi erstellt. </source>
        <translation>Warning: The project was created with a newer version of Delphi. </translation>
    </message>
    <message>
        <source>Hier besteht ansonsten die Gefahr, dass Eigenschaften verloren gehen.</source>
        <translation>Otherwise there is a risk that properties will be lost.</translation>
    </message>
    <message>
        <source>Bevor Sie das Projekt öffnen: Stellen Sie sicher, dass in Ihrem aktuellen Delphi alle notwendigen Komponenten installiert sind, die von diesem Projekt benötigt werden!</source>
        <translation>Before opening the project: Make sure that in your current Delphi all necessary components required by this project are installed!</translation>
    </message>
    <message>
        <source>Öffnen Sie dieses Projekt nur, wenn dort keine neueren Eigenschaften oder Komponenten vorhanden sind die auch die gerade von Ihnen benutzte Delphi-Version unterstützt!</source>
        <translation>Only open this project if there are no newer properties or components there which also supports the Delphi version you are currently using!</translation>
    </message>
</context>
</TS>
