<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left (Arabic, Hebrew): Qt lays the window out by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>notes_export::DeckHeroSection</name>
    <message>
        <source>No deck selected</source>
        <extracomment>The header&apos;s title while no deck is loaded.</extracomment>
        <translation>Keine Präsentation ausgewählt</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the file dialog to choose a deck (the platform&apos;s &quot;Browse...&quot;).</extracomment>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>The Browse button once a deck is loaded: choose another deck.</extracomment>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The header&apos;s subtitle while the deck (%1, its file name) is read.</extracomment>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Open a PowerPoint deck (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+O).</extracomment>
        <translation>Eine PowerPoint-Präsentation öffnen (%1)</translation>
    </message>
    <message>
        <source>Preview...</source>
        <extracomment>Opens the notes preview window.</extracomment>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>See every slide&apos;s notes before exporting</source>
        <translation>Die Notizen jeder Folie vor dem Exportieren ansehen</translation>
    </message>
    <message>
        <source>PowerPoint presentations (%1)</source>
        <extracomment>A file type in the open dialog; %1 is the list of patterns.</extracomment>
        <translation>PowerPoint-Präsentationen (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>The open dialog&apos;s filter that shows every file; %1 is its pattern.</extracomment>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Select PowerPoint File</source>
        <translation>PowerPoint-Datei auswählen</translation>
    </message>
    <message>
        <source>Could not read this file</source>
        <extracomment>The header&apos;s subtitle for a file that is no readable deck; the banner says why.</extracomment>
        <translation>Diese Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Browse or drag a .pptx file onto the window</source>
        <translation>Durchsuchen oder eine .pptx-Datei auf das Fenster ziehen</translation>
    </message>
    <message>
        <source>Moved or deleted since it was loaded</source>
        <extracomment>The header&apos;s subtitle once the loaded deck&apos;s file is no longer where it was loaded from.</extracomment>
        <translation>Seit dem Laden verschoben oder gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The header&apos;s subtitle while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>%n Präsentation wird gelesen...</numerusform>
            <numerusform>%n Präsentationen werden gelesen...</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck</source>
        <extracomment>Column of the header&apos;s list of loaded decks: the deck&apos;s file name.</extracomment>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Slides</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides.</extracomment>
        <translation>Folien</translation>
    </message>
    <message>
        <source>With notes</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides that have speaker notes.</extracomment>
        <translation>Mit Notizen</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its notes&apos; reading time.</extracomment>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>notes_export::ExportPanel</name>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1, but none has speaker notes</source>
        <extracomment>The banner after an export of a deck without speaker notes: the file (%1) was written all the same. %n is the slides written.</extracomment>
        <translation>
            <numerusform>%Ln Folie nach %1 exportiert, sie hat aber keine Notizen</numerusform>
            <numerusform>%Ln Folien nach %1 exportiert, aber keine hat Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1 (%2 with notes)</source>
        <extracomment>The banner after an export: %n slides written to the file %1, %2 of them with notes.</extracomment>
        <translation>
            <numerusform>%Ln Folie nach %1 exportiert (%2 mit Notizen)</numerusform>
            <numerusform>%Ln Folien nach %1 exportiert (%2 mit Notizen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s), %1 with notes</source>
        <extracomment>The status bar after an export: %n slides written, %1 of them with notes.</extracomment>
        <translation>
            <numerusform>%Ln Folie exportiert, %1 mit Notizen</numerusform>
            <numerusform>%Ln Folien exportiert, %1 mit Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was moved or deleted since it was loaded</source>
        <extracomment>The banner and the status bar when the loaded deck (%1, its file name) is no longer there.</extracomment>
        <translation>%1 wurde seit dem Laden verschoben oder gelöscht</translation>
    </message>
    <message>
        <source>Could not open %1: no program is set up to open it</source>
        <extracomment>After Open or Show in Folder, when the desktop has no program for it; %1 is the file or folder name.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Kein Programm ist zum Öffnen eingerichtet</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <extracomment>The save dialog&apos;s title.
----------
The card&apos;s title.</extracomment>
        <translation>Notizen exportieren</translation>
    </message>
    <message>
        <source>Word Document</source>
        <extracomment>An export format: a Word (.docx) document.</extracomment>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <extracomment>An export format: a plain text (.txt) file.</extracomment>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Markdown</source>
        <extracomment>An export format: a Markdown (.md) file. Markdown is a name.</extracomment>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Export Format</source>
        <extracomment>Above the format choices.</extracomment>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Export Notes...</source>
        <extracomment>The button that asks where to save, then exports (the platform&apos;s &quot;Export...&quot;).</extracomment>
        <translation>Notizen exportieren...</translation>
    </message>
    <message>
        <source>Export the notes (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+E).</extracomment>
        <translation>Die Notizen exportieren (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the exported file in its program (the platform&apos;s &quot;Open&quot;).</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>Shows the exported file in the file manager (the platform&apos;s &quot;Show in Folder&quot;).</extracomment>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Read out by screen readers in place of the banner&apos;s sign.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box shown when Export is pressed without a deck.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Browse for a .pptx file first.</source>
        <translation>Bitte zuerst eine .pptx-Datei auswählen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before an export replaces a file; %1 is its name.</extracomment>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Extracting notes...</source>
        <extracomment>The status bar while the deck is read again before the export.</extracomment>
        <translation>Notizen werden gelesen...</translation>
    </message>
    <message>
        <source>Writing file...</source>
        <extracomment>The status bar while the file is written.</extracomment>
        <translation>Datei wird geschrieben...</translation>
    </message>
    <message>
        <source>Export failed</source>
        <extracomment>The status bar after a failed export; the banner says why.</extracomment>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>The banner when two loaded decks (%1, %2: their file names) have the same name, so both scripts would be one file (%3).
----------
The banner after a failed export; %1 is the reason.</extracomment>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1; %Ln slide(s) could not be read</source>
        <extracomment>Follows the status bar&apos;s export summary (%1) when the titles or notes of %n slides could not be read (a damaged file).</extracomment>
        <translation>
            <numerusform>%1; %Ln Folie konnte nicht gelesen werden</numerusform>
            <numerusform>%1; %Ln Folien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s) could not be read; the script marks them</source>
        <extracomment>Under the export banner when the titles or notes of %n slides could not be read (a damaged file): the script says &quot;[Notes could not be read]&quot; there.</extracomment>
        <translation>
            <numerusform>%Ln Folie konnte nicht gelesen werden; das Skript kennzeichnet sie</numerusform>
            <numerusform>%Ln Folien konnten nicht gelesen werden; das Skript kennzeichnet sie</numerusform>
        </translation>
    </message>
    <message>
        <source>JSON</source>
        <extracomment>An export format: a JSON (.json) file, the notes as data for other programs. JSON is a name.</extracomment>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Drawing the slides with %1...</source>
        <extracomment>The status bar while a storyboard&apos;s slides are drawn; %1 is the program that draws them (LibreOffice or PowerPoint).</extracomment>
        <translation>Die Folien werden mit %1 gezeichnet...</translation>
    </message>
    <message>
        <source>LibreOffice was not found: the storyboard shows each slide&apos;s text. Install LibreOffice for pictures.</source>
        <extracomment>Under the export banner when no LibreOffice was found to draw a storyboard&apos;s slides.</extracomment>
        <translation>LibreOffice wurde nicht gefunden: Das Bildskript zeigt den Text jeder Folie. Installieren Sie LibreOffice für Bilder.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) was stopped after %2 seconds (&quot;s&quot;: seconds, abbreviated).</extracomment>
        <translation>%1 wurde nicht innerhalb von %2 s fertig: Das Bildskript zeigt den Text jeder Folie.</translation>
    </message>
    <message>
        <source>%1 could not convert the deck: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) failed to convert the deck.</extracomment>
        <translation>%1 konnte die Präsentation nicht umwandeln: Das Bildskript zeigt den Text jeder Folie.</translation>
    </message>
    <message>
        <source>%1 did not draw one page for each slide: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) drew more or fewer pages than the deck has slides.</extracomment>
        <translation>%1 hat nicht für jede Folie eine Seite gezeichnet: Das Bildskript zeigt den Text jeder Folie.</translation>
    </message>
    <message>
        <source>A storyboard is a Word document: name a .docx file</source>
        <extracomment>The banner when a storyboard is to be saved under a .txt or .md name.</extracomment>
        <translation>Ein Bildskript ist ein Word-Dokument: Geben Sie eine .docx-Datei an</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops LibreOffice drawing a storyboard&apos;s slides; nothing is written.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <extracomment>The status bar after a storyboard&apos;s drawing was cancelled; nothing was written.</extracomment>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <extracomment>The status bar while a storyboard&apos;s drawing is being stopped.</extracomment>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no slides</source>
        <extracomment>The banner after exporting a deck without slides; %1 is the file written.</extracomment>
        <translation>%1 wurde geschrieben, enthält aber keine Folien: Die Präsentation hat keine Folien</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no speaker notes</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; a deck without speaker notes; %1 is the file written.</extracomment>
        <translation>%1 wurde geschrieben, enthält aber keine Folien: Die Präsentation hat keine Notizen</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides are all hidden</source>
        <extracomment>The banner after exporting with hidden slides left out a deck whose slides are all hidden; %1 is the file written.</extracomment>
        <translation>%1 wurde geschrieben, enthält aber keine Folien: Alle Folien der Präsentation sind ausgeblendet</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides with notes are all hidden</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; and hidden slides left out a deck whose slides with notes are all hidden; %1 is the file written.</extracomment>
        <translation>%1 wurde geschrieben, enthält aber keine Folien: Alle Folien mit Notizen sind ausgeblendet</translation>
    </message>
    <message>
        <source>Export Notes to a Folder</source>
        <extracomment>The title of the folder dialog that asks where the scripts of several decks go.</extracomment>
        <translation>Notizen in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: export them to different folders</source>
        <translation>%1 und %2 würden beide nach %3 geschrieben: exportieren Sie sie in verschiedene Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%n of the scripts already exist in %1.
Do you want to replace them?</source>
        <extracomment>Asked before an export of several decks replaces their scripts: %n of them are in the chosen folder (%1, its name) already.</extracomment>
        <translation>
            <numerusform>%n der Skripte ist in %1 schon vorhanden.
Möchten Sie es ersetzen?</numerusform>
            <numerusform>%n der Skripte sind in %1 schon vorhanden.
Möchten Sie sie ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 could not be read: %2</source>
        <extracomment>Follows the banner&apos;s count of decks exported, for each deck (%1, its file name) that could not be read; %2 is why.</extracomment>
        <translation>; %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>; %1 could not be written: %2</source>
        <translation>; %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <extracomment>Follows the failed decks the banner names: %n more could not be exported.</extracomment>
        <translation>
            <numerusform>; und %n weitere</numerusform>
            <numerusform>; und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>one script</comment>
        <extracomment>The banner after several decks (%n of them) were exported as one script: %1 of them are in it, %2 is its file name.</extracomment>
        <translation>
            <numerusform>%1 von %n Präsentation nach %2 exportiert</numerusform>
            <numerusform>%1 von %n Präsentationen nach %2 exportiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>folder</comment>
        <extracomment>The banner after several decks (%n of them) were exported to a folder, a script each: %1 of them were written into the folder %2.</extracomment>
        <translation>
            <numerusform>%1 von %n Präsentation nach %2 exportiert</numerusform>
            <numerusform>%1 von %n Präsentationen nach %2 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing deck %1 of %2: %3...</source>
        <extracomment>The status bar while several decks are exported: deck %1 of %2, %3 its file name.</extracomment>
        <translation>Präsentation %1 von %2 wird geschrieben: %3...</translation>
    </message>
</context>
<context>
    <name>notes_export::FooterWidget</name>
    <message>
        <source>%1 (free)</source>
        <extracomment>Follows a product&apos;s name (%1) in the suite line: the product costs nothing.</extracomment>
        <translation>%1 (kostenlos)</translation>
    </message>
    <message>
        <source>Podiary - PowerPoint tools for content production</source>
        <extracomment>The footer&apos;s link to the full product&apos;s web page. Podiary and PowerPoint are names: keep them.</extracomment>
        <translation>Podiary - PowerPoint-Werkzeuge für die Content-Produktion</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <extracomment>What the footer&apos;s link does, for screen readers; %1 is the web address.</extracomment>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedCourse</name>
    <message>
        <source>%1 · %2 · %3 with notes · %4</source>
        <extracomment>The header&apos;s subtitle with several decks loaded: %1 the decks (&quot;12 decks&quot;), %2 their slides (&quot;140 slides&quot;), %3 how many have notes, %4 the reading time (&quot;about 2 h 10 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 · %3 mit Notizen · %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln deck(s)</source>
        <extracomment>A number of decks loaded together (a course).</extracomment>
        <translation>
            <numerusform>%Ln Präsentation</numerusform>
            <numerusform>%Ln Präsentationen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedDeck</name>
    <message>
        <source>Could not read this file</source>
        <extracomment>Why a deck cannot be exported when the reader gave no reason.</extracomment>
        <translation>Diese Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>PowerPoint file not found: %1</source>
        <extracomment>%1 is the deck&apos;s file name.</extracomment>
        <translation>PowerPoint-Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>under 1 min</source>
        <extracomment>The notes&apos; reading time, below a minute (&quot;min&quot;: minute, abbreviated).</extracomment>
        <translation>unter 1 Min.</translation>
    </message>
    <message>
        <source>%1 · %2 with notes · %3</source>
        <extracomment>The header&apos;s subtitle: %1 the slides (&quot;12 slides&quot;), %2 how many have notes, %3 the reading time (&quot;about 4 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 mit Notizen · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s)</source>
        <extracomment>A deck&apos;s number of slides.</extracomment>
        <translation>
            <numerusform>%Ln Folie</numerusform>
            <numerusform>%Ln Folien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min</source>
        <extracomment>The notes&apos; reading time in whole minutes (&quot;min&quot;: minutes, abbreviated).</extracomment>
        <translation>
            <numerusform>etwa %Ln Min.</numerusform>
            <numerusform>etwa %Ln Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h</source>
        <extracomment>The notes&apos; reading time in whole hours, %1 of them (&quot;h&quot;: hours, abbreviated).</extracomment>
        <translation>etwa %1 Std.</translation>
    </message>
    <message>
        <source>about %1 h %2 min</source>
        <extracomment>The notes&apos; reading time from an hour on: %1 hours and %2 minutes (&quot;h&quot;, &quot;min&quot;: hours and minutes, abbreviated).</extracomment>
        <translation>etwa %1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>notes_export::PodiaryNotesExportWindow</name>
    <message>
        <source>Ready</source>
        <extracomment>The status bar when the window waits for the user.</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The status bar while a deck is read; %1 is its file name.</extracomment>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>The status bar once a deck is read; %1 is its file name.</extracomment>
        <translation>%1 geladen</translation>
    </message>
    <message>
        <source>Drop to read %1</source>
        <extracomment>The status bar while a file that is no deck is dragged over the window; %1 is its file name.</extracomment>
        <translation>Ablegen, um %1 zu lesen</translation>
    </message>
    <message>
        <source>Drop to load this deck</source>
        <extracomment>The status bar while a deck is dragged over the window.</extracomment>
        <translation>Ablegen, um diese Präsentation zu laden</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1; %Ln slide(s) could not be read</source>
        <extracomment>The status bar once a deck is read some of whose slides&apos; titles or notes could not be read (a damaged file); %1 is its file name, %n the slides.</extracomment>
        <translation>
            <numerusform>%1 geladen; %Ln Folie konnte nicht gelesen werden</numerusform>
            <numerusform>%1 geladen; %Ln Folien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Read again: %1 changed</source>
        <extracomment>The status bar once the loaded deck (%1, its file name), saved again since it was read, has been read again.</extracomment>
        <translation>Erneut gelesen: %1 wurde geändert</translation>
    </message>
    <message>
        <source>%1 is still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the deck loaded before (%1, its file name) is still the one shown and exported.</extracomment>
        <translation>%1 bleibt geladen</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The status bar while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>%n Präsentation wird gelesen...</numerusform>
            <numerusform>%n Präsentationen werden gelesen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks</source>
        <extracomment>The status bar once several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>%n Präsentation geladen</numerusform>
            <numerusform>%n Präsentationen geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks; %1 could not be read</source>
        <extracomment>The status bar once several decks (%n of them) are read, %1 of which could not be (the header&apos;s list says why).</extracomment>
        <translation>
            <numerusform>%n Präsentation geladen; %1 konnte nicht gelesen werden</numerusform>
            <numerusform>%n Präsentationen geladen; %1 konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n decks are still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the decks loaded before (%n of them) are still the ones shown and exported.</extracomment>
        <translation>
            <numerusform>Die Präsentation bleibt geladen</numerusform>
            <numerusform>Die %n Präsentationen bleiben geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop to load %n decks</source>
        <extracomment>The status bar while several decks (%n of them, maybe a folder&apos;s) are dragged over the window.</extracomment>
        <translation>
            <numerusform>Ablegen, um %n Präsentation zu laden</numerusform>
            <numerusform>Ablegen, um %n Präsentationen zu laden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::PreviewWindow</name>
    <message>
        <source>%1 — Notes Preview</source>
        <extracomment>The preview window&apos;s title; %1 is the deck&apos;s file name.</extracomment>
        <translation>%1 — Notizvorschau</translation>
    </message>
    <message>
        <source>Slide</source>
        <extracomment>Column of the slide list: the slide&apos;s number.</extracomment>
        <translation>Folie</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column of the slide list: the slide&apos;s title.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>Column of the slide list: the words of its notes.</extracomment>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the slide list: the notes&apos; reading time.</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>In the slide list, for a slide without a title.</extracomment>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>Follows the title of a slide the slide show skips (mind the leading space).</extracomment>
        <translation> (ausgeblendet)</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number.</extracomment>
        <translation>Folie %1</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number, %2 its title.</extracomment>
        <translation>Folie %1: %2</translation>
    </message>
    <message>
        <source>The slide show skips this slide</source>
        <extracomment>Tip on a hidden slide&apos;s row.</extracomment>
        <translation>Die Bildschirmpräsentation überspringt diese Folie</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide without any.</extracomment>
        <translation>Diese Folie hat keine Notizen.</translation>
    </message>
    <message>
        <source>The notes of this slide could not be read: the file may be damaged.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide whose notes could not be read (a damaged file).</extracomment>
        <translation>Die Notizen dieser Folie konnten nicht gelesen werden: Die Datei ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source> (could not be read)</source>
        <extracomment>Follows the title of a slide whose title or notes could not be read (a damaged file; mind the leading space).</extracomment>
        <translation> (nicht lesbar)</translation>
    </message>
    <message>
        <source>Part of this slide could not be read: the file may be damaged. The script says so in its place.</source>
        <extracomment>Tip on the row of a slide whose title or notes could not be read.</extracomment>
        <translation>Ein Teil dieser Folie konnte nicht gelesen werden: Die Datei ist möglicherweise beschädigt. Das Skript vermerkt es an dieser Stelle.</translation>
    </message>
    <message>
        <source>No text on this slide.</source>
        <extracomment>Where a slide&apos;s on-screen text is shown, for a slide that shows no text.</extracomment>
        <translation>Diese Folie zeigt keinen Text.</translation>
    </message>
    <message>
        <source>On the slide</source>
        <extracomment>Above the chosen slide&apos;s on-screen text in the preview: the text the audience sees on the slide, under the notes the narrator speaks.</extracomment>
        <translation>Auf der Folie</translation>
    </message>
</context>
<context>
    <name>notes_export::RefusalText</name>
    <message>
        <source>&apos;%1&apos; is password-protected: open it in PowerPoint, remove the password (File &gt; Info &gt; Protect Presentation), save, and try again.</source>
        <extracomment>%1 is the file name. &quot;File &gt; Info &gt; Protect Presentation&quot; is PowerPoint&apos;s menu path: use the menu names of PowerPoint in this language.</extracomment>
        <translation>„%1“ ist kennwortgeschützt: Öffnen Sie die Datei in PowerPoint, entfernen Sie das Kennwort (Datei &gt; Informationen &gt; Präsentation schützen), speichern Sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the old PowerPoint .ppt format: open it in PowerPoint or LibreOffice Impress and save it as .pptx.</source>
        <translation>„%1“ liegt im alten PowerPoint-Format .ppt vor: Öffnen Sie die Datei in PowerPoint oder LibreOffice Impress und speichern Sie sie als .pptx.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a PDF document; speaker notes can only be read from the .pptx it was made from).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist ein PDF-Dokument; Notizen lassen sich nur aus der .pptx-Datei lesen, aus der es erstellt wurde).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument presentation: open it in LibreOffice Impress and save it as PowerPoint .pptx).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine OpenDocument-Präsentation: Öffnen Sie sie in LibreOffice Impress und speichern Sie sie als PowerPoint .pptx).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Keynote presentation: in Keynote choose File &gt; Export To &gt; PowerPoint).</source>
        <extracomment>&quot;File &gt; Export To &gt; PowerPoint&quot; is Keynote&apos;s menu path: use Keynote&apos;s menu names in this language.</extracomment>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine Keynote-Präsentation: Wählen Sie in Keynote Ablage &gt; Exportieren &gt; PowerPoint).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an older Office file, such as a .doc or .xls, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine ältere Office-Datei wie .doc oder .xls, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument text document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist ein OpenDocument-Textdokument, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument spreadsheet, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine OpenDocument-Tabelle, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument file, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine OpenDocument-Datei, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Word document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist ein Word-Dokument, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an Excel workbook, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist eine Excel-Arbeitsmappe, keine Präsentation: Wählen Sie stattdessen die .pptx-Datei der Präsentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (the file is empty).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (die Datei ist leer).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is not a ZIP package).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (es ist kein ZIP-Paket).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (beschädigtes oder unvollständiges ZIP-Paket).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package: it changed while it was read).</source>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (beschädigtes oder unvollständiges ZIP-Paket: Die Datei hat sich beim Lesen geändert).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is password-protected or in the old .ppt format; save it as an unprotected .pptx file and try again.</source>
        <translation>„%1“ ist kennwortgeschützt oder im alten .ppt-Format; speichern Sie die Datei als ungeschützte .pptx-Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (%2).</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>„%1“ ist keine lesbare PowerPoint-Datei (.pptx) (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, which may stay in English.</extracomment>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>„%1“: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lists more than %2 slides; decks up to %2 slides are read</source>
        <extracomment>%1 is the file name, %2 the largest number of slides read (&quot;100,000&quot;).</extracomment>
        <translation>„%1“ enthält mehr als %2 Folien; gelesen werden Präsentationen mit bis zu %2 Folien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than %2 MB of titles and notes; decks with up to %2 MB of text are read</source>
        <extracomment>%1 is the file name, %2 the most text read in megabytes (&quot;64&quot;).</extracomment>
        <translation>„%1“ enthält mehr als %2 MB an Titeln und Notizen; gelesen werden Präsentationen mit bis zu %2 MB Text</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read: it is not a PowerPoint deck (.pptx): %1 holds plain text</source>
        <extracomment>%1 is the file name (twice).</extracomment>
        <translation>„%1“ kann nicht gelesen werden: Es ist keine PowerPoint-Präsentation (.pptx): %1 enthält reinen Text</translation>
    </message>
</context>
<context>
    <name>notes_export::ScriptOptionsArea</name>
    <message>
        <source>Script options</source>
        <translation>Skriptoptionen</translation>
    </message>
    <message>
        <source>Reading time</source>
        <extracomment>Check box: each slide&apos;s words and reading time, and the total, in the script.</extracomment>
        <translation>Lesezeit</translation>
    </message>
    <message>
        <source>Skip slides without notes</source>
        <extracomment>Check box: slides whose notes are empty are left out of the script.</extracomment>
        <translation>Folien ohne Notizen auslassen</translation>
    </message>
    <message>
        <source>Hidden slides</source>
        <extracomment>Slides the slide show skips; the choice beside it says what the script does with them.</extracomment>
        <translation>Ausgeblendete Folien</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Hidden slides: written like any other slide.</extracomment>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Hidden slides: written, their headers marked &quot;(hidden)&quot;.</extracomment>
        <translation>Kennzeichnen</translation>
    </message>
    <message>
        <source>Leave out</source>
        <extracomment>Hidden slides: not written.</extracomment>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>How the Word document lays the slides out; the choice beside it names the layouts.</extracomment>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>Layout of the Word document: each slide&apos;s header, then its notes.</extracomment>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <extracomment>Layout of the Word document: a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Bildskript</translation>
    </message>
    <message>
        <source>Storyboard: each slide&apos;s picture beside its notes, in a Word document</source>
        <extracomment>Tip on the layout choice: a storyboard is a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Bildskript: das Bild jeder Folie neben ihren Notizen, in einem Word-Dokument</translation>
    </message>
    <message>
        <source>Slide pictures need LibreOffice</source>
        <extracomment>Under the layout choice when LibreOffice is not installed: without it a storyboard shows each slide&apos;s text instead of its picture.</extracomment>
        <translation>Folienbilder brauchen LibreOffice</translation>
    </message>
    <message>
        <source>Adds each slide&apos;s words and reading time, and the whole script&apos;s, at %1 words a minute</source>
        <extracomment>Tip on the &quot;Reading time&quot; check box; %1 is the words read a minute (140).</extracomment>
        <translation>Fügt Wörter und Lesezeit jeder Folie und des ganzen Skripts hinzu, bei %1 Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Leaves out the slides whose notes are empty; the others keep their numbers</source>
        <extracomment>Tip on the &quot;Skip slides without notes&quot; check box.</extracomment>
        <translation>Lässt die Folien mit leeren Notizen aus; die übrigen behalten ihre Nummern</translation>
    </message>
    <message>
        <source>Hidden slides are written like any other slide</source>
        <extracomment>Tip on the Hidden slides choice &quot;Include&quot;.</extracomment>
        <translation>Ausgeblendete Folien werden wie jede andere Folie geschrieben</translation>
    </message>
    <message>
        <source>Hidden slides are written, their headers marked &quot;(hidden)&quot;</source>
        <extracomment>Tip on the Hidden slides choice &quot;Mark&quot;.</extracomment>
        <translation>Ausgeblendete Folien werden geschrieben, ihre Überschriften mit „(hidden)“ gekennzeichnet</translation>
    </message>
    <message>
        <source>Hidden slides are left out of the script, and out of its reading time</source>
        <extracomment>Tip on the Hidden slides choice &quot;Leave out&quot;.</extracomment>
        <translation>Ausgeblendete Folien werden im Skript und in seiner Lesezeit weggelassen</translation>
    </message>
    <message>
        <source>One script for all decks</source>
        <extracomment>Check box, shown with several decks loaded: one script holding every deck, instead of a script per deck in a folder.</extracomment>
        <translation>Ein Skript für alle Präsentationen</translation>
    </message>
    <message>
        <source>Writes the decks into one script, a part for each deck in the order listed, instead of a script per deck in a folder</source>
        <extracomment>Tip on the &quot;One script for all decks&quot; check box.</extracomment>
        <translation>Schreibt die Präsentationen in ein Skript, einen Teil je Präsentation in der gelisteten Reihenfolge, statt eines Skripts je Präsentation in einen Ordner</translation>
    </message>
    <message>
        <source>A storyboard is written one deck at a time: export the decks to a folder</source>
        <extracomment>Tip on the greyed Storyboard layout while &quot;One script for all decks&quot; is checked.</extracomment>
        <translation>Ein Bildskript entsteht je Präsentation: exportieren Sie die Präsentationen in einen Ordner</translation>
    </message>
</context>
<context>
    <name>notes_export::WriteErrorText</name>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a file cannot be written; %1 is a folder&apos;s full path.</extracomment>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Why a file cannot be written: the path %1 names a file where a folder should be.</extracomment>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be written: the name is a device, a pipe or a socket.</extracomment>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link owned by another user in the shared folder %1</source>
        <extracomment>Why a file cannot be written; %1 is a shared folder such as /tmp.</extracomment>
        <translation>es ist eine symbolische Verknüpfung eines anderen Benutzers im gemeinsamen Ordner %1</translation>
    </message>
    <message>
        <source>it is the deck being read</source>
        <translation>es ist die Präsentation, die gelesen wird</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>keine Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Datenträger</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)</source>
        <extracomment>%1 is the folder, %2 the room left and %3 the room needed, in KB.</extracomment>
        <translation>der Datenträger mit dem Ordner %1 ist voll (%2 KB frei, %3 KB benötigt)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 does not take new files</source>
        <extracomment>Why a file cannot be written: %1 is a folder of the system&apos;s own, such as /proc.</extracomment>
        <translation>der Ordner %1 nimmt keine neuen Dateien an</translation>
    </message>
    <message>
        <source>its name is only an extension, with nothing before the dot</source>
        <translation>der Name ist nur eine Dateiendung, vor dem Punkt steht nichts</translation>
    </message>
    <message>
        <source>its name ends in a dot, with no extension after it</source>
        <translation>der Name endet mit einem Punkt, ohne Dateiendung danach</translation>
    </message>
    <message>
        <source>Cannot write: the file name is empty</source>
        <translation>Schreiben nicht möglich: Der Dateiname ist leer</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be written.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its name has no extension: end it in .docx, .txt, .md or .json</source>
        <translation>der Name hat keine Dateiendung: beenden Sie ihn mit .docx, .txt, .md oder .json</translation>
    </message>
</context>
</TS>
