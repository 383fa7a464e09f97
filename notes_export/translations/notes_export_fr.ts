<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Aucune présentation sélectionnée</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the file dialog to choose a deck (the platform&apos;s &quot;Browse...&quot;).</extracomment>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>The Browse button once a deck is loaded: choose another deck.</extracomment>
        <translation>Changer...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The header&apos;s subtitle while the deck (%1, its file name) is read.</extracomment>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Open a PowerPoint deck (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+O).</extracomment>
        <translation>Ouvrir une présentation PowerPoint (%1)</translation>
    </message>
    <message>
        <source>Preview...</source>
        <extracomment>Opens the notes preview window.</extracomment>
        <translation>Aperçu...</translation>
    </message>
    <message>
        <source>See every slide&apos;s notes before exporting</source>
        <translation>Voir les notes de chaque diapositive avant l’exportation</translation>
    </message>
    <message>
        <source>PowerPoint presentations (%1)</source>
        <extracomment>A file type in the open dialog; %1 is the list of patterns.</extracomment>
        <translation>Présentations PowerPoint (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>The open dialog&apos;s filter that shows every file; %1 is its pattern.</extracomment>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Select PowerPoint File</source>
        <translation>Sélectionner un fichier PowerPoint</translation>
    </message>
    <message>
        <source>Could not read this file</source>
        <extracomment>The header&apos;s subtitle for a file that is no readable deck; the banner says why.</extracomment>
        <translation>Impossible de lire ce fichier</translation>
    </message>
    <message>
        <source>Browse or drag a .pptx file onto the window</source>
        <translation>Parcourez ou faites glisser un fichier .pptx sur la fenêtre</translation>
    </message>
    <message>
        <source>Moved or deleted since it was loaded</source>
        <extracomment>The header&apos;s subtitle once the loaded deck&apos;s file is no longer where it was loaded from.</extracomment>
        <translation>Déplacé ou supprimé depuis son chargement</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The header&apos;s subtitle while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Lecture de %n présentation...</numerusform>
            <numerusform>Lecture de %n présentations...</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck</source>
        <extracomment>Column of the header&apos;s list of loaded decks: the deck&apos;s file name.</extracomment>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Slides</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides.</extracomment>
        <translation>Diapos</translation>
    </message>
    <message>
        <source>With notes</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides that have speaker notes.</extracomment>
        <translation>Avec notes</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its notes&apos; reading time.</extracomment>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>notes_export::ExportPanel</name>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1, but none has speaker notes</source>
        <extracomment>The banner after an export of a deck without speaker notes: the file (%1) was written all the same. %n is the slides written.</extracomment>
        <translation>
            <numerusform>%Ln diapositive exportée vers %1, mais elle n’a pas de notes</numerusform>
            <numerusform>%Ln diapositives exportées vers %1, mais aucune n’a de notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1 (%2 with notes)</source>
        <extracomment>The banner after an export: %n slides written to the file %1, %2 of them with notes.</extracomment>
        <translation>
            <numerusform>%Ln diapositive exportée vers %1 (%2 avec notes)</numerusform>
            <numerusform>%Ln diapositives exportées vers %1 (%2 avec notes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s), %1 with notes</source>
        <extracomment>The status bar after an export: %n slides written, %1 of them with notes.</extracomment>
        <translation>
            <numerusform>%Ln diapositive exportée, %1 avec notes</numerusform>
            <numerusform>%Ln diapositives exportées, %1 avec notes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was moved or deleted since it was loaded</source>
        <extracomment>The banner and the status bar when the loaded deck (%1, its file name) is no longer there.</extracomment>
        <translation>%1 a été déplacé ou supprimé depuis son chargement</translation>
    </message>
    <message>
        <source>Could not open %1: no program is set up to open it</source>
        <extracomment>After Open or Show in Folder, when the desktop has no program for it; %1 is the file or folder name.</extracomment>
        <translation>Impossible d’ouvrir %1&#xa0;: aucun programme n’est configuré pour l’ouvrir</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <extracomment>The save dialog&apos;s title.
----------
The card&apos;s title.</extracomment>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Word Document</source>
        <extracomment>An export format: a Word (.docx) document.</extracomment>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <extracomment>An export format: a plain text (.txt) file.</extracomment>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Markdown</source>
        <extracomment>An export format: a Markdown (.md) file. Markdown is a name.</extracomment>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Export Format</source>
        <extracomment>Above the format choices.</extracomment>
        <translation>Format d’exportation</translation>
    </message>
    <message>
        <source>Export Notes...</source>
        <extracomment>The button that asks where to save, then exports (the platform&apos;s &quot;Export...&quot;).</extracomment>
        <translation>Exporter les notes...</translation>
    </message>
    <message>
        <source>Export the notes (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+E).</extracomment>
        <translation>Exporter les notes (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the exported file in its program (the platform&apos;s &quot;Open&quot;).</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>Shows the exported file in the file manager (the platform&apos;s &quot;Show in Folder&quot;).</extracomment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Read out by screen readers in place of the banner&apos;s sign.</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box shown when Export is pressed without a deck.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Browse for a .pptx file first.</source>
        <translation>Choisissez d’abord un fichier .pptx.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before an export replaces a file; %1 is its name.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Extracting notes...</source>
        <extracomment>The status bar while the deck is read again before the export.</extracomment>
        <translation>Extraction des notes...</translation>
    </message>
    <message>
        <source>Writing file...</source>
        <extracomment>The status bar while the file is written.</extracomment>
        <translation>Écriture du fichier...</translation>
    </message>
    <message>
        <source>Export failed</source>
        <extracomment>The status bar after a failed export; the banner says why.</extracomment>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>The banner when two loaded decks (%1, %2: their file names) have the same name, so both scripts would be one file (%3).
----------
The banner after a failed export; %1 is the reason.</extracomment>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1; %Ln slide(s) could not be read</source>
        <extracomment>Follows the status bar&apos;s export summary (%1) when the titles or notes of %n slides could not be read (a damaged file).</extracomment>
        <translation>
            <numerusform>%1&#xa0;; %Ln diapositive n’a pas pu être lue</numerusform>
            <numerusform>%1&#xa0;; %Ln diapositives n’ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s) could not be read; the script marks them</source>
        <extracomment>Under the export banner when the titles or notes of %n slides could not be read (a damaged file): the script says &quot;[Notes could not be read]&quot; there.</extracomment>
        <translation>
            <numerusform>%Ln diapositive n’a pas pu être lue&#xa0;; le script la signale</numerusform>
            <numerusform>%Ln diapositives n’ont pas pu être lues&#xa0;; le script les signale</numerusform>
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
        <translation>Dessin des diapositives avec %1...</translation>
    </message>
    <message>
        <source>LibreOffice was not found: the storyboard shows each slide&apos;s text. Install LibreOffice for pictures.</source>
        <extracomment>Under the export banner when no LibreOffice was found to draw a storyboard&apos;s slides.</extracomment>
        <translation>LibreOffice est introuvable&#xa0;: le scénarimage montre le texte de chaque diapositive. Installez LibreOffice pour les images.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) was stopped after %2 seconds (&quot;s&quot;: seconds, abbreviated).</extracomment>
        <translation>%1 n’a pas terminé en %2&#xa0;s&#xa0;: le scénarimage montre le texte de chaque diapositive.</translation>
    </message>
    <message>
        <source>%1 could not convert the deck: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) failed to convert the deck.</extracomment>
        <translation>%1 n’a pas pu convertir la présentation&#xa0;: le scénarimage montre le texte de chaque diapositive.</translation>
    </message>
    <message>
        <source>%1 did not draw one page for each slide: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) drew more or fewer pages than the deck has slides.</extracomment>
        <translation>%1 n’a pas dessiné une page par diapositive&#xa0;: le scénarimage montre le texte de chaque diapositive.</translation>
    </message>
    <message>
        <source>A storyboard is a Word document: name a .docx file</source>
        <extracomment>The banner when a storyboard is to be saved under a .txt or .md name.</extracomment>
        <translation>Un scénarimage est un document Word&#xa0;: nommez un fichier .docx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops LibreOffice drawing a storyboard&apos;s slides; nothing is written.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <extracomment>The status bar after a storyboard&apos;s drawing was cancelled; nothing was written.</extracomment>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <extracomment>The status bar while a storyboard&apos;s drawing is being stopped.</extracomment>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no slides</source>
        <extracomment>The banner after exporting a deck without slides; %1 is the file written.</extracomment>
        <translation>%1 a été écrit, mais ne contient aucune diapositive&#xa0;: la présentation n’a pas de diapositives</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no speaker notes</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; a deck without speaker notes; %1 is the file written.</extracomment>
        <translation>%1 a été écrit, mais ne contient aucune diapositive&#xa0;: la présentation n’a pas de notes</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides are all hidden</source>
        <extracomment>The banner after exporting with hidden slides left out a deck whose slides are all hidden; %1 is the file written.</extracomment>
        <translation>%1 a été écrit, mais ne contient aucune diapositive&#xa0;: toutes les diapositives de la présentation sont masquées</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides with notes are all hidden</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; and hidden slides left out a deck whose slides with notes are all hidden; %1 is the file written.</extracomment>
        <translation>%1 a été écrit, mais ne contient aucune diapositive&#xa0;: toutes les diapositives avec notes sont masquées</translation>
    </message>
    <message>
        <source>Export Notes to a Folder</source>
        <extracomment>The title of the folder dialog that asks where the scripts of several decks go.</extracomment>
        <translation>Exporter les notes dans un dossier</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: export them to different folders</source>
        <translation>%1 et %2 seraient tous deux écrits dans %3 : exportez-les dans des dossiers différents</translation>
    </message>
    <message numerus="yes">
        <source>%n of the scripts already exist in %1.
Do you want to replace them?</source>
        <extracomment>Asked before an export of several decks replaces their scripts: %n of them are in the chosen folder (%1, its name) already.</extracomment>
        <translation>
            <numerusform>%n des scripts existe déjà dans %1.
Voulez-vous le remplacer ?</numerusform>
            <numerusform>%n des scripts existent déjà dans %1.
Voulez-vous les remplacer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 could not be read: %2</source>
        <extracomment>Follows the banner&apos;s count of decks exported, for each deck (%1, its file name) that could not be read; %2 is why.</extracomment>
        <translation> ; %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>; %1 could not be written: %2</source>
        <translation> ; %1 n’a pas pu être écrit : %2</translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <extracomment>Follows the failed decks the banner names: %n more could not be exported.</extracomment>
        <translation>
            <numerusform> ; et %n autre</numerusform>
            <numerusform> ; et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>one script</comment>
        <extracomment>The banner after several decks (%n of them) were exported as one script: %1 of them are in it, %2 is its file name.</extracomment>
        <translation>
            <numerusform>%1 présentation sur %n exportée vers %2</numerusform>
            <numerusform>%1 présentations sur %n exportées vers %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>folder</comment>
        <extracomment>The banner after several decks (%n of them) were exported to a folder, a script each: %1 of them were written into the folder %2.</extracomment>
        <translation>
            <numerusform>%1 présentation sur %n exportée vers %2</numerusform>
            <numerusform>%1 présentations sur %n exportées vers %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing deck %1 of %2: %3...</source>
        <extracomment>The status bar while several decks are exported: deck %1 of %2, %3 its file name.</extracomment>
        <translation>Écriture de la présentation %1 sur %2 : %3...</translation>
    </message>
</context>
<context>
    <name>notes_export::FooterWidget</name>
    <message>
        <source>%1 (free)</source>
        <extracomment>Follows a product&apos;s name (%1) in the suite line: the product costs nothing.</extracomment>
        <translation>%1 (gratuit)</translation>
    </message>
    <message>
        <source>Podiary - PowerPoint tools for content production</source>
        <extracomment>The footer&apos;s link to the full product&apos;s web page. Podiary and PowerPoint are names: keep them.</extracomment>
        <translation>Podiary - outils PowerPoint pour la production de contenu</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <extracomment>What the footer&apos;s link does, for screen readers; %1 is the web address.</extracomment>
        <translation>Ouvre %1 dans le navigateur web</translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedCourse</name>
    <message>
        <source>%1 · %2 · %3 with notes · %4</source>
        <extracomment>The header&apos;s subtitle with several decks loaded: %1 the decks (&quot;12 decks&quot;), %2 their slides (&quot;140 slides&quot;), %3 how many have notes, %4 the reading time (&quot;about 2 h 10 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 · %3 avec notes · %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln deck(s)</source>
        <extracomment>A number of decks loaded together (a course).</extracomment>
        <translation>
            <numerusform>%Ln présentation</numerusform>
            <numerusform>%Ln présentations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedDeck</name>
    <message>
        <source>Could not read this file</source>
        <extracomment>Why a deck cannot be exported when the reader gave no reason.</extracomment>
        <translation>Impossible de lire ce fichier</translation>
    </message>
    <message>
        <source>PowerPoint file not found: %1</source>
        <extracomment>%1 is the deck&apos;s file name.</extracomment>
        <translation>Fichier PowerPoint introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>under 1 min</source>
        <extracomment>The notes&apos; reading time, below a minute (&quot;min&quot;: minute, abbreviated).</extracomment>
        <translation>moins d’1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 · %2 with notes · %3</source>
        <extracomment>The header&apos;s subtitle: %1 the slides (&quot;12 slides&quot;), %2 how many have notes, %3 the reading time (&quot;about 4 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 avec notes · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s)</source>
        <extracomment>A deck&apos;s number of slides.</extracomment>
        <translation>
            <numerusform>%Ln diapositive</numerusform>
            <numerusform>%Ln diapositives</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min</source>
        <extracomment>The notes&apos; reading time in whole minutes (&quot;min&quot;: minutes, abbreviated).</extracomment>
        <translation>
            <numerusform>environ %Ln&#xa0;min</numerusform>
            <numerusform>environ %Ln&#xa0;min</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h</source>
        <extracomment>The notes&apos; reading time in whole hours, %1 of them (&quot;h&quot;: hours, abbreviated).</extracomment>
        <translation>environ %1&#xa0;h</translation>
    </message>
    <message>
        <source>about %1 h %2 min</source>
        <extracomment>The notes&apos; reading time from an hour on: %1 hours and %2 minutes (&quot;h&quot;, &quot;min&quot;: hours and minutes, abbreviated).</extracomment>
        <translation>environ %1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>notes_export::PodiaryNotesExportWindow</name>
    <message>
        <source>Ready</source>
        <extracomment>The status bar when the window waits for the user.</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The status bar while a deck is read; %1 is its file name.</extracomment>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>The status bar once a deck is read; %1 is its file name.</extracomment>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <source>Drop to read %1</source>
        <extracomment>The status bar while a file that is no deck is dragged over the window; %1 is its file name.</extracomment>
        <translation>Déposez pour lire %1</translation>
    </message>
    <message>
        <source>Drop to load this deck</source>
        <extracomment>The status bar while a deck is dragged over the window.</extracomment>
        <translation>Déposez pour charger cette présentation</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1; %Ln slide(s) could not be read</source>
        <extracomment>The status bar once a deck is read some of whose slides&apos; titles or notes could not be read (a damaged file); %1 is its file name, %n the slides.</extracomment>
        <translation>
            <numerusform>%1 chargé&#xa0;; %Ln diapositive n’a pas pu être lue</numerusform>
            <numerusform>%1 chargé&#xa0;; %Ln diapositives n’ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message>
        <source>Read again: %1 changed</source>
        <extracomment>The status bar once the loaded deck (%1, its file name), saved again since it was read, has been read again.</extracomment>
        <translation>Relu&#xa0;: %1 a changé</translation>
    </message>
    <message>
        <source>%1 is still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the deck loaded before (%1, its file name) is still the one shown and exported.</extracomment>
        <translation>%1 reste chargé</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The status bar while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Lecture de %n présentation...</numerusform>
            <numerusform>Lecture de %n présentations...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks</source>
        <extracomment>The status bar once several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>%n présentation chargée</numerusform>
            <numerusform>%n présentations chargées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks; %1 could not be read</source>
        <extracomment>The status bar once several decks (%n of them) are read, %1 of which could not be (the header&apos;s list says why).</extracomment>
        <translation>
            <numerusform>%n présentation chargée ; %1 n’a pas pu être lue</numerusform>
            <numerusform>%n présentations chargées ; %1 n’ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n decks are still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the decks loaded before (%n of them) are still the ones shown and exported.</extracomment>
        <translation>
            <numerusform>%n présentation reste chargée</numerusform>
            <numerusform>Les %n présentations restent chargées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop to load %n decks</source>
        <extracomment>The status bar while several decks (%n of them, maybe a folder&apos;s) are dragged over the window.</extracomment>
        <translation>
            <numerusform>Déposez pour charger %n présentation</numerusform>
            <numerusform>Déposez pour charger %n présentations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::PreviewWindow</name>
    <message>
        <source>%1 — Notes Preview</source>
        <extracomment>The preview window&apos;s title; %1 is the deck&apos;s file name.</extracomment>
        <translation>%1 — Aperçu des notes</translation>
    </message>
    <message>
        <source>Slide</source>
        <extracomment>Column of the slide list: the slide&apos;s number.</extracomment>
        <translation>Diapo</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column of the slide list: the slide&apos;s title.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>Column of the slide list: the words of its notes.</extracomment>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the slide list: the notes&apos; reading time.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>In the slide list, for a slide without a title.</extracomment>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>Follows the title of a slide the slide show skips (mind the leading space).</extracomment>
        <translation> (masquée)</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number.</extracomment>
        <translation>Diapositive %1</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number, %2 its title.</extracomment>
        <translation>Diapositive %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The slide show skips this slide</source>
        <extracomment>Tip on a hidden slide&apos;s row.</extracomment>
        <translation>Le diaporama ignore cette diapositive</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide without any.</extracomment>
        <translation>Cette diapositive n’a pas de notes.</translation>
    </message>
    <message>
        <source>The notes of this slide could not be read: the file may be damaged.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide whose notes could not be read (a damaged file).</extracomment>
        <translation>Les notes de cette diapositive n’ont pas pu être lues&#xa0;: le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source> (could not be read)</source>
        <extracomment>Follows the title of a slide whose title or notes could not be read (a damaged file; mind the leading space).</extracomment>
        <translation> (illisible)</translation>
    </message>
    <message>
        <source>Part of this slide could not be read: the file may be damaged. The script says so in its place.</source>
        <extracomment>Tip on the row of a slide whose title or notes could not be read.</extracomment>
        <translation>Une partie de cette diapositive n’a pas pu être lue&#xa0;: le fichier est peut-être endommagé. Le script le signale à cet endroit.</translation>
    </message>
    <message>
        <source>No text on this slide.</source>
        <extracomment>Where a slide&apos;s on-screen text is shown, for a slide that shows no text.</extracomment>
        <translation>Cette diapositive n’affiche aucun texte.</translation>
    </message>
    <message>
        <source>On the slide</source>
        <extracomment>Above the chosen slide&apos;s on-screen text in the preview: the text the audience sees on the slide, under the notes the narrator speaks.</extracomment>
        <translation>Sur la diapositive</translation>
    </message>
</context>
<context>
    <name>notes_export::RefusalText</name>
    <message>
        <source>&apos;%1&apos; is password-protected: open it in PowerPoint, remove the password (File &gt; Info &gt; Protect Presentation), save, and try again.</source>
        <extracomment>%1 is the file name. &quot;File &gt; Info &gt; Protect Presentation&quot; is PowerPoint&apos;s menu path: use the menu names of PowerPoint in this language.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est protégé par mot de passe&#xa0;: ouvrez-le dans PowerPoint, supprimez le mot de passe (Fichier &gt; Informations &gt; Protéger la présentation), enregistrez et réessayez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the old PowerPoint .ppt format: open it in PowerPoint or LibreOffice Impress and save it as .pptx.</source>
        <translation>«&#xa0;%1&#xa0;» est dans l’ancien format PowerPoint .ppt&#xa0;: ouvrez-le dans PowerPoint ou LibreOffice Impress et enregistrez-le au format .pptx.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a PDF document; speaker notes can only be read from the .pptx it was made from).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un document PDF&#xa0;; les notes ne peuvent être lues que dans le fichier .pptx dont il est issu).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument presentation: open it in LibreOffice Impress and save it as PowerPoint .pptx).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est une présentation OpenDocument&#xa0;: ouvrez-la dans LibreOffice Impress et enregistrez-la au format PowerPoint .pptx).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Keynote presentation: in Keynote choose File &gt; Export To &gt; PowerPoint).</source>
        <extracomment>&quot;File &gt; Export To &gt; PowerPoint&quot; is Keynote&apos;s menu path: use Keynote&apos;s menu names in this language.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est une présentation Keynote&#xa0;: dans Keynote, choisissez Fichier &gt; Exporter vers &gt; PowerPoint).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an older Office file, such as a .doc or .xls, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un ancien fichier Office, comme un .doc ou un .xls, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument text document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un document texte OpenDocument, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument spreadsheet, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est une feuille de calcul OpenDocument, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument file, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un fichier OpenDocument, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Word document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un document Word, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an Excel workbook, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (c’est un classeur Excel, et non une présentation&#xa0;: choisissez plutôt le fichier .pptx de la présentation).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (the file is empty).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (le fichier est vide).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is not a ZIP package).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (ce n’est pas un paquet ZIP).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (paquet ZIP endommagé ou tronqué).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package: it changed while it was read).</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (paquet ZIP endommagé ou tronqué&#xa0;: il a changé pendant sa lecture).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is password-protected or in the old .ppt format; save it as an unprotected .pptx file and try again.</source>
        <translation>«&#xa0;%1&#xa0;» est protégé par mot de passe ou dans l’ancien format .ppt&#xa0;; enregistrez-le comme fichier .pptx non protégé et réessayez.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (%2).</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier PowerPoint (.pptx) lisible (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, which may stay in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lists more than %2 slides; decks up to %2 slides are read</source>
        <extracomment>%1 is the file name, %2 the largest number of slides read (&quot;100,000&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient plus de %2 diapositives&#xa0;; les présentations de %2 diapositives au plus sont lues</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than %2 MB of titles and notes; decks with up to %2 MB of text are read</source>
        <extracomment>%1 is the file name, %2 the most text read in megabytes (&quot;64&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient plus de %2 Mo de titres et de notes&#xa0;; les présentations de %2 Mo de texte au plus sont lues</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read: it is not a PowerPoint deck (.pptx): %1 holds plain text</source>
        <extracomment>%1 is the file name (twice).</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: ce n’est pas une présentation PowerPoint (.pptx)&#xa0;: %1 contient du texte brut</translation>
    </message>
</context>
<context>
    <name>notes_export::ScriptOptionsArea</name>
    <message>
        <source>Script options</source>
        <translation>Options du script</translation>
    </message>
    <message>
        <source>Reading time</source>
        <extracomment>Check box: each slide&apos;s words and reading time, and the total, in the script.</extracomment>
        <translation>Temps de lecture</translation>
    </message>
    <message>
        <source>Skip slides without notes</source>
        <extracomment>Check box: slides whose notes are empty are left out of the script.</extracomment>
        <translation>Ignorer les diapositives sans notes</translation>
    </message>
    <message>
        <source>Hidden slides</source>
        <extracomment>Slides the slide show skips; the choice beside it says what the script does with them.</extracomment>
        <translation>Diapositives masquées</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Hidden slides: written like any other slide.</extracomment>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Hidden slides: written, their headers marked &quot;(hidden)&quot;.</extracomment>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Leave out</source>
        <extracomment>Hidden slides: not written.</extracomment>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>How the Word document lays the slides out; the choice beside it names the layouts.</extracomment>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>Layout of the Word document: each slide&apos;s header, then its notes.</extracomment>
        <translation>Script simple</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <extracomment>Layout of the Word document: a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Scénarimage</translation>
    </message>
    <message>
        <source>Storyboard: each slide&apos;s picture beside its notes, in a Word document</source>
        <extracomment>Tip on the layout choice: a storyboard is a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Scénarimage&#xa0;: l’image de chaque diapositive à côté de ses notes, dans un document Word</translation>
    </message>
    <message>
        <source>Slide pictures need LibreOffice</source>
        <extracomment>Under the layout choice when LibreOffice is not installed: without it a storyboard shows each slide&apos;s text instead of its picture.</extracomment>
        <translation>Les images des diapositives nécessitent LibreOffice</translation>
    </message>
    <message>
        <source>Adds each slide&apos;s words and reading time, and the whole script&apos;s, at %1 words a minute</source>
        <extracomment>Tip on the &quot;Reading time&quot; check box; %1 is the words read a minute (140).</extracomment>
        <translation>Ajoute les mots et le temps de lecture de chaque diapositive et de tout le script, à %1 mots par minute</translation>
    </message>
    <message>
        <source>Leaves out the slides whose notes are empty; the others keep their numbers</source>
        <extracomment>Tip on the &quot;Skip slides without notes&quot; check box.</extracomment>
        <translation>Exclut les diapositives dont les notes sont vides&#xa0;; les autres gardent leur numéro</translation>
    </message>
    <message>
        <source>Hidden slides are written like any other slide</source>
        <extracomment>Tip on the Hidden slides choice &quot;Include&quot;.</extracomment>
        <translation>Les diapositives masquées sont écrites comme toutes les autres</translation>
    </message>
    <message>
        <source>Hidden slides are written, their headers marked &quot;(hidden)&quot;</source>
        <extracomment>Tip on the Hidden slides choice &quot;Mark&quot;.</extracomment>
        <translation>Les diapositives masquées sont écrites, leur titre marqué «&#xa0;(hidden)&#xa0;»</translation>
    </message>
    <message>
        <source>Hidden slides are left out of the script, and out of its reading time</source>
        <extracomment>Tip on the Hidden slides choice &quot;Leave out&quot;.</extracomment>
        <translation>Les diapositives masquées sont exclues du script et de son temps de lecture</translation>
    </message>
    <message>
        <source>One script for all decks</source>
        <extracomment>Check box, shown with several decks loaded: one script holding every deck, instead of a script per deck in a folder.</extracomment>
        <translation>Un seul script pour toutes les présentations</translation>
    </message>
    <message>
        <source>Writes the decks into one script, a part for each deck in the order listed, instead of a script per deck in a folder</source>
        <extracomment>Tip on the &quot;One script for all decks&quot; check box.</extracomment>
        <translation>Écrit les présentations dans un seul script, une partie par présentation dans l’ordre de la liste, au lieu d’un script par présentation dans un dossier</translation>
    </message>
    <message>
        <source>A storyboard is written one deck at a time: export the decks to a folder</source>
        <extracomment>Tip on the greyed Storyboard layout while &quot;One script for all decks&quot; is checked.</extracomment>
        <translation>Un scénarimage s’écrit présentation par présentation : exportez les présentations dans un dossier</translation>
    </message>
</context>
<context>
    <name>notes_export::WriteErrorText</name>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a file cannot be written; %1 is a folder&apos;s full path.</extracomment>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Why a file cannot be written: the path %1 names a file where a folder should be.</extracomment>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be written: the name is a device, a pipe or a socket.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link owned by another user in the shared folder %1</source>
        <extracomment>Why a file cannot be written; %1 is a shared folder such as /tmp.</extracomment>
        <translation>c’est un lien symbolique appartenant à un autre utilisateur dans le dossier partagé %1</translation>
    </message>
    <message>
        <source>it is the deck being read</source>
        <translation>c’est la présentation en cours de lecture</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>pas d’autorisation d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>le dossier %1 se trouve sur un disque en lecture seule</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)</source>
        <extracomment>%1 is the folder, %2 the room left and %3 the room needed, in KB.</extracomment>
        <translation>le disque du dossier %1 est plein (%2 Ko libres, %3 Ko nécessaires)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 does not take new files</source>
        <extracomment>Why a file cannot be written: %1 is a folder of the system&apos;s own, such as /proc.</extracomment>
        <translation>le dossier %1 n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>its name is only an extension, with nothing before the dot</source>
        <translation>son nom n’est qu’une extension, sans rien avant le point</translation>
    </message>
    <message>
        <source>its name ends in a dot, with no extension after it</source>
        <translation>son nom se termine par un point, sans extension après</translation>
    </message>
    <message>
        <source>Cannot write: the file name is empty</source>
        <translation>Écriture impossible&#xa0;: le nom du fichier est vide</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be written.</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its name has no extension: end it in .docx, .txt, .md or .json</source>
        <translation>son nom n’a pas d’extension&#xa0;: terminez-le par .docx, .txt, .md ou .json</translation>
    </message>
</context>
</TS>
