<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Ninguna presentación seleccionada</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the file dialog to choose a deck (the platform&apos;s &quot;Browse...&quot;).</extracomment>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>The Browse button once a deck is loaded: choose another deck.</extracomment>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The header&apos;s subtitle while the deck (%1, its file name) is read.</extracomment>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Open a PowerPoint deck (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+O).</extracomment>
        <translation>Abrir una presentación de PowerPoint (%1)</translation>
    </message>
    <message>
        <source>Preview...</source>
        <extracomment>Opens the notes preview window.</extracomment>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>See every slide&apos;s notes before exporting</source>
        <translation>Ver las notas de cada diapositiva antes de exportar</translation>
    </message>
    <message>
        <source>PowerPoint presentations (%1)</source>
        <extracomment>A file type in the open dialog; %1 is the list of patterns.</extracomment>
        <translation>Presentaciones de PowerPoint (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>The open dialog&apos;s filter that shows every file; %1 is its pattern.</extracomment>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Select PowerPoint File</source>
        <translation>Seleccionar archivo de PowerPoint</translation>
    </message>
    <message>
        <source>Could not read this file</source>
        <extracomment>The header&apos;s subtitle for a file that is no readable deck; the banner says why.</extracomment>
        <translation>No se pudo leer este archivo</translation>
    </message>
    <message>
        <source>Browse or drag a .pptx file onto the window</source>
        <translation>Examine o arrastre un archivo .pptx a la ventana</translation>
    </message>
    <message>
        <source>Moved or deleted since it was loaded</source>
        <extracomment>The header&apos;s subtitle once the loaded deck&apos;s file is no longer where it was loaded from.</extracomment>
        <translation>Se movió o se eliminó después de cargarse</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The header&apos;s subtitle while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Leyendo %n presentación...</numerusform>
            <numerusform>Leyendo %n presentaciones...</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck</source>
        <extracomment>Column of the header&apos;s list of loaded decks: the deck&apos;s file name.</extracomment>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Slides</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides.</extracomment>
        <translation>Diapositivas</translation>
    </message>
    <message>
        <source>With notes</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides that have speaker notes.</extracomment>
        <translation>Con notas</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its notes&apos; reading time.</extracomment>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>notes_export::ExportPanel</name>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1, but none has speaker notes</source>
        <extracomment>The banner after an export of a deck without speaker notes: the file (%1) was written all the same. %n is the slides written.</extracomment>
        <translation>
            <numerusform>Se exportó %Ln diapositiva a %1, pero no tiene notas</numerusform>
            <numerusform>Se exportaron %Ln diapositivas a %1, pero ninguna tiene notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1 (%2 with notes)</source>
        <extracomment>The banner after an export: %n slides written to the file %1, %2 of them with notes.</extracomment>
        <translation>
            <numerusform>Se exportó %Ln diapositiva a %1 (%2 con notas)</numerusform>
            <numerusform>Se exportaron %Ln diapositivas a %1 (%2 con notas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s), %1 with notes</source>
        <extracomment>The status bar after an export: %n slides written, %1 of them with notes.</extracomment>
        <translation>
            <numerusform>Se exportó %Ln diapositiva, %1 con notas</numerusform>
            <numerusform>Se exportaron %Ln diapositivas, %1 con notas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was moved or deleted since it was loaded</source>
        <extracomment>The banner and the status bar when the loaded deck (%1, its file name) is no longer there.</extracomment>
        <translation>%1 se movió o se eliminó después de cargarse</translation>
    </message>
    <message>
        <source>Could not open %1: no program is set up to open it</source>
        <extracomment>After Open or Show in Folder, when the desktop has no program for it; %1 is the file or folder name.</extracomment>
        <translation>No se pudo abrir %1: no hay ningún programa configurado para abrirlo</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <extracomment>The save dialog&apos;s title.
----------
The card&apos;s title.</extracomment>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Word Document</source>
        <extracomment>An export format: a Word (.docx) document.</extracomment>
        <translation>Documento de Word</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <extracomment>An export format: a plain text (.txt) file.</extracomment>
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Markdown</source>
        <extracomment>An export format: a Markdown (.md) file. Markdown is a name.</extracomment>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Export Format</source>
        <extracomment>Above the format choices.</extracomment>
        <translation>Formato de exportación</translation>
    </message>
    <message>
        <source>Export Notes...</source>
        <extracomment>The button that asks where to save, then exports (the platform&apos;s &quot;Export...&quot;).</extracomment>
        <translation>Exportar notas...</translation>
    </message>
    <message>
        <source>Export the notes (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+E).</extracomment>
        <translation>Exportar las notas (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the exported file in its program (the platform&apos;s &quot;Open&quot;).</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>Shows the exported file in the file manager (the platform&apos;s &quot;Show in Folder&quot;).</extracomment>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Read out by screen readers in place of the banner&apos;s sign.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box shown when Export is pressed without a deck.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Browse for a .pptx file first.</source>
        <translation>Primero seleccione un archivo .pptx.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before an export replaces a file; %1 is its name.</extracomment>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Extracting notes...</source>
        <extracomment>The status bar while the deck is read again before the export.</extracomment>
        <translation>Extrayendo notas...</translation>
    </message>
    <message>
        <source>Writing file...</source>
        <extracomment>The status bar while the file is written.</extracomment>
        <translation>Escribiendo archivo...</translation>
    </message>
    <message>
        <source>Export failed</source>
        <extracomment>The status bar after a failed export; the banner says why.</extracomment>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>The banner when two loaded decks (%1, %2: their file names) have the same name, so both scripts would be one file (%3).
----------
The banner after a failed export; %1 is the reason.</extracomment>
        <translation>Error al exportar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1; %Ln slide(s) could not be read</source>
        <extracomment>Follows the status bar&apos;s export summary (%1) when the titles or notes of %n slides could not be read (a damaged file).</extracomment>
        <translation>
            <numerusform>%1; no se pudo leer %Ln diapositiva</numerusform>
            <numerusform>%1; no se pudieron leer %Ln diapositivas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s) could not be read; the script marks them</source>
        <extracomment>Under the export banner when the titles or notes of %n slides could not be read (a damaged file): the script says &quot;[Notes could not be read]&quot; there.</extracomment>
        <translation>
            <numerusform>No se pudo leer %Ln diapositiva; el guion la señala</numerusform>
            <numerusform>No se pudieron leer %Ln diapositivas; el guion las señala</numerusform>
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
        <translation>Dibujando las diapositivas con %1...</translation>
    </message>
    <message>
        <source>LibreOffice was not found: the storyboard shows each slide&apos;s text. Install LibreOffice for pictures.</source>
        <extracomment>Under the export banner when no LibreOffice was found to draw a storyboard&apos;s slides.</extracomment>
        <translation>No se encontró LibreOffice: el guion gráfico muestra el texto de cada diapositiva. Instale LibreOffice para tener imágenes.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) was stopped after %2 seconds (&quot;s&quot;: seconds, abbreviated).</extracomment>
        <translation>%1 no terminó en %2 s: el guion gráfico muestra el texto de cada diapositiva.</translation>
    </message>
    <message>
        <source>%1 could not convert the deck: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) failed to convert the deck.</extracomment>
        <translation>%1 no pudo convertir la presentación: el guion gráfico muestra el texto de cada diapositiva.</translation>
    </message>
    <message>
        <source>%1 did not draw one page for each slide: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) drew more or fewer pages than the deck has slides.</extracomment>
        <translation>%1 no dibujó una página por diapositiva: el guion gráfico muestra el texto de cada diapositiva.</translation>
    </message>
    <message>
        <source>A storyboard is a Word document: name a .docx file</source>
        <extracomment>The banner when a storyboard is to be saved under a .txt or .md name.</extracomment>
        <translation>Un guion gráfico es un documento de Word: indique un archivo .docx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops LibreOffice drawing a storyboard&apos;s slides; nothing is written.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <extracomment>The status bar after a storyboard&apos;s drawing was cancelled; nothing was written.</extracomment>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <extracomment>The status bar while a storyboard&apos;s drawing is being stopped.</extracomment>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no slides</source>
        <extracomment>The banner after exporting a deck without slides; %1 is the file written.</extracomment>
        <translation>Se escribió %1, pero no contiene diapositivas: la presentación no tiene diapositivas</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no speaker notes</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; a deck without speaker notes; %1 is the file written.</extracomment>
        <translation>Se escribió %1, pero no contiene diapositivas: la presentación no tiene notas</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides are all hidden</source>
        <extracomment>The banner after exporting with hidden slides left out a deck whose slides are all hidden; %1 is the file written.</extracomment>
        <translation>Se escribió %1, pero no contiene diapositivas: todas las diapositivas de la presentación están ocultas</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides with notes are all hidden</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; and hidden slides left out a deck whose slides with notes are all hidden; %1 is the file written.</extracomment>
        <translation>Se escribió %1, pero no contiene diapositivas: todas las diapositivas con notas están ocultas</translation>
    </message>
    <message>
        <source>Export Notes to a Folder</source>
        <extracomment>The title of the folder dialog that asks where the scripts of several decks go.</extracomment>
        <translation>Exportar notas a una carpeta</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: export them to different folders</source>
        <translation>%1 y %2 se escribirían ambos en %3: expórtelos a carpetas distintas</translation>
    </message>
    <message numerus="yes">
        <source>%n of the scripts already exist in %1.
Do you want to replace them?</source>
        <extracomment>Asked before an export of several decks replaces their scripts: %n of them are in the chosen folder (%1, its name) already.</extracomment>
        <translation>
            <numerusform>%n de los guiones ya existe en %1.
¿Desea reemplazarlo?</numerusform>
            <numerusform>%n de los guiones ya existen en %1.
¿Desea reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 could not be read: %2</source>
        <extracomment>Follows the banner&apos;s count of decks exported, for each deck (%1, its file name) that could not be read; %2 is why.</extracomment>
        <translation>; no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>; %1 could not be written: %2</source>
        <translation>; no se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <extracomment>Follows the failed decks the banner names: %n more could not be exported.</extracomment>
        <translation>
            <numerusform>; y %n más</numerusform>
            <numerusform>; y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>one script</comment>
        <extracomment>The banner after several decks (%n of them) were exported as one script: %1 of them are in it, %2 is its file name.</extracomment>
        <translation>
            <numerusform>%1 de %n presentación exportada a %2</numerusform>
            <numerusform>%1 de %n presentaciones exportadas a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>folder</comment>
        <extracomment>The banner after several decks (%n of them) were exported to a folder, a script each: %1 of them were written into the folder %2.</extracomment>
        <translation>
            <numerusform>%1 de %n presentación exportada a %2</numerusform>
            <numerusform>%1 de %n presentaciones exportadas a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing deck %1 of %2: %3...</source>
        <extracomment>The status bar while several decks are exported: deck %1 of %2, %3 its file name.</extracomment>
        <translation>Escribiendo presentación %1 de %2: %3...</translation>
    </message>
</context>
<context>
    <name>notes_export::FooterWidget</name>
    <message>
        <source>%1 (free)</source>
        <extracomment>Follows a product&apos;s name (%1) in the suite line: the product costs nothing.</extracomment>
        <translation>%1 (gratis)</translation>
    </message>
    <message>
        <source>Podiary - PowerPoint tools for content production</source>
        <extracomment>The footer&apos;s link to the full product&apos;s web page. Podiary and PowerPoint are names: keep them.</extracomment>
        <translation>Podiary - herramientas de PowerPoint para la producción de contenido</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <extracomment>What the footer&apos;s link does, for screen readers; %1 is the web address.</extracomment>
        <translation>Abre %1 en el navegador web</translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedCourse</name>
    <message>
        <source>%1 · %2 · %3 with notes · %4</source>
        <extracomment>The header&apos;s subtitle with several decks loaded: %1 the decks (&quot;12 decks&quot;), %2 their slides (&quot;140 slides&quot;), %3 how many have notes, %4 the reading time (&quot;about 2 h 10 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 · %3 con notas · %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln deck(s)</source>
        <extracomment>A number of decks loaded together (a course).</extracomment>
        <translation>
            <numerusform>%Ln presentación</numerusform>
            <numerusform>%Ln presentaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedDeck</name>
    <message>
        <source>Could not read this file</source>
        <extracomment>Why a deck cannot be exported when the reader gave no reason.</extracomment>
        <translation>No se pudo leer este archivo</translation>
    </message>
    <message>
        <source>PowerPoint file not found: %1</source>
        <extracomment>%1 is the deck&apos;s file name.</extracomment>
        <translation>No se encontró el archivo de PowerPoint: %1</translation>
    </message>
    <message>
        <source>under 1 min</source>
        <extracomment>The notes&apos; reading time, below a minute (&quot;min&quot;: minute, abbreviated).</extracomment>
        <translation>menos de 1 min</translation>
    </message>
    <message>
        <source>%1 · %2 with notes · %3</source>
        <extracomment>The header&apos;s subtitle: %1 the slides (&quot;12 slides&quot;), %2 how many have notes, %3 the reading time (&quot;about 4 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 con notas · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s)</source>
        <extracomment>A deck&apos;s number of slides.</extracomment>
        <translation>
            <numerusform>%Ln diapositiva</numerusform>
            <numerusform>%Ln diapositivas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min</source>
        <extracomment>The notes&apos; reading time in whole minutes (&quot;min&quot;: minutes, abbreviated).</extracomment>
        <translation>
            <numerusform>unos %Ln min</numerusform>
            <numerusform>unos %Ln min</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h</source>
        <extracomment>The notes&apos; reading time in whole hours, %1 of them (&quot;h&quot;: hours, abbreviated).</extracomment>
        <translation>aprox. %1 h</translation>
    </message>
    <message>
        <source>about %1 h %2 min</source>
        <extracomment>The notes&apos; reading time from an hour on: %1 hours and %2 minutes (&quot;h&quot;, &quot;min&quot;: hours and minutes, abbreviated).</extracomment>
        <translation>aprox. %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>notes_export::PodiaryNotesExportWindow</name>
    <message>
        <source>Ready</source>
        <extracomment>The status bar when the window waits for the user.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The status bar while a deck is read; %1 is its file name.</extracomment>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>The status bar once a deck is read; %1 is its file name.</extracomment>
        <translation>%1 cargado</translation>
    </message>
    <message>
        <source>Drop to read %1</source>
        <extracomment>The status bar while a file that is no deck is dragged over the window; %1 is its file name.</extracomment>
        <translation>Suelte para leer %1</translation>
    </message>
    <message>
        <source>Drop to load this deck</source>
        <extracomment>The status bar while a deck is dragged over the window.</extracomment>
        <translation>Suelte para cargar esta presentación</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Procesando...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1; %Ln slide(s) could not be read</source>
        <extracomment>The status bar once a deck is read some of whose slides&apos; titles or notes could not be read (a damaged file); %1 is its file name, %n the slides.</extracomment>
        <translation>
            <numerusform>%1 cargado; no se pudo leer %Ln diapositiva</numerusform>
            <numerusform>%1 cargado; no se pudieron leer %Ln diapositivas</numerusform>
        </translation>
    </message>
    <message>
        <source>Read again: %1 changed</source>
        <extracomment>The status bar once the loaded deck (%1, its file name), saved again since it was read, has been read again.</extracomment>
        <translation>Leído de nuevo: %1 cambió</translation>
    </message>
    <message>
        <source>%1 is still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the deck loaded before (%1, its file name) is still the one shown and exported.</extracomment>
        <translation>%1 sigue cargado</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The status bar while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Leyendo %n presentación...</numerusform>
            <numerusform>Leyendo %n presentaciones...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks</source>
        <extracomment>The status bar once several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>%n presentación cargada</numerusform>
            <numerusform>%n presentaciones cargadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks; %1 could not be read</source>
        <extracomment>The status bar once several decks (%n of them) are read, %1 of which could not be (the header&apos;s list says why).</extracomment>
        <translation>
            <numerusform>%n presentación cargada; no se pudieron leer %1</numerusform>
            <numerusform>%n presentaciones cargadas; no se pudieron leer %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n decks are still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the decks loaded before (%n of them) are still the ones shown and exported.</extracomment>
        <translation>
            <numerusform>La presentación sigue cargada</numerusform>
            <numerusform>Las %n presentaciones siguen cargadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop to load %n decks</source>
        <extracomment>The status bar while several decks (%n of them, maybe a folder&apos;s) are dragged over the window.</extracomment>
        <translation>
            <numerusform>Suelte para cargar %n presentación</numerusform>
            <numerusform>Suelte para cargar %n presentaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::PreviewWindow</name>
    <message>
        <source>%1 — Notes Preview</source>
        <extracomment>The preview window&apos;s title; %1 is the deck&apos;s file name.</extracomment>
        <translation>%1 — Vista previa de notas</translation>
    </message>
    <message>
        <source>Slide</source>
        <extracomment>Column of the slide list: the slide&apos;s number.</extracomment>
        <translation>Diap.</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column of the slide list: the slide&apos;s title.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>Column of the slide list: the words of its notes.</extracomment>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the slide list: the notes&apos; reading time.</extracomment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>In the slide list, for a slide without a title.</extracomment>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>Follows the title of a slide the slide show skips (mind the leading space).</extracomment>
        <translation> (oculta)</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number.</extracomment>
        <translation>Diapositiva %1</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number, %2 its title.</extracomment>
        <translation>Diapositiva %1: %2</translation>
    </message>
    <message>
        <source>The slide show skips this slide</source>
        <extracomment>Tip on a hidden slide&apos;s row.</extracomment>
        <translation>La presentación con diapositivas omite esta diapositiva</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide without any.</extracomment>
        <translation>Esta diapositiva no tiene notas.</translation>
    </message>
    <message>
        <source>The notes of this slide could not be read: the file may be damaged.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide whose notes could not be read (a damaged file).</extracomment>
        <translation>No se pudieron leer las notas de esta diapositiva: puede que el archivo esté dañado.</translation>
    </message>
    <message>
        <source> (could not be read)</source>
        <extracomment>Follows the title of a slide whose title or notes could not be read (a damaged file; mind the leading space).</extracomment>
        <translation> (ilegible)</translation>
    </message>
    <message>
        <source>Part of this slide could not be read: the file may be damaged. The script says so in its place.</source>
        <extracomment>Tip on the row of a slide whose title or notes could not be read.</extracomment>
        <translation>No se pudo leer parte de esta diapositiva: puede que el archivo esté dañado. El guion lo indica en su lugar.</translation>
    </message>
    <message>
        <source>No text on this slide.</source>
        <extracomment>Where a slide&apos;s on-screen text is shown, for a slide that shows no text.</extracomment>
        <translation>Esta diapositiva no muestra texto.</translation>
    </message>
    <message>
        <source>On the slide</source>
        <extracomment>Above the chosen slide&apos;s on-screen text in the preview: the text the audience sees on the slide, under the notes the narrator speaks.</extracomment>
        <translation>En la diapositiva</translation>
    </message>
</context>
<context>
    <name>notes_export::RefusalText</name>
    <message>
        <source>&apos;%1&apos; is password-protected: open it in PowerPoint, remove the password (File &gt; Info &gt; Protect Presentation), save, and try again.</source>
        <extracomment>%1 is the file name. &quot;File &gt; Info &gt; Protect Presentation&quot; is PowerPoint&apos;s menu path: use the menu names of PowerPoint in this language.</extracomment>
        <translation>«%1» está protegido con contraseña: ábralo en PowerPoint, quite la contraseña (Archivo &gt; Información &gt; Proteger presentación), guárdelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the old PowerPoint .ppt format: open it in PowerPoint or LibreOffice Impress and save it as .pptx.</source>
        <translation>«%1» está en el antiguo formato .ppt de PowerPoint: ábralo en PowerPoint o LibreOffice Impress y guárdelo como .pptx.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a PDF document; speaker notes can only be read from the .pptx it was made from).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un documento PDF; las notas solo se pueden leer del .pptx a partir del cual se creó).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument presentation: open it in LibreOffice Impress and save it as PowerPoint .pptx).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es una presentación OpenDocument: ábrala en LibreOffice Impress y guárdela como PowerPoint .pptx).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Keynote presentation: in Keynote choose File &gt; Export To &gt; PowerPoint).</source>
        <extracomment>&quot;File &gt; Export To &gt; PowerPoint&quot; is Keynote&apos;s menu path: use Keynote&apos;s menu names in this language.</extracomment>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es una presentación de Keynote: en Keynote elija Archivo &gt; Exportar a &gt; PowerPoint).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an older Office file, such as a .doc or .xls, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un archivo antiguo de Office, como un .doc o un .xls, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument text document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un documento de texto OpenDocument, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument spreadsheet, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es una hoja de cálculo OpenDocument, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument file, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un archivo OpenDocument, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Word document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un documento de Word, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an Excel workbook, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (es un libro de Excel, no una presentación: elija en su lugar el archivo .pptx de la presentación).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (the file is empty).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (el archivo está vacío).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is not a ZIP package).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (no es un paquete ZIP).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (paquete ZIP dañado o truncado).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package: it changed while it was read).</source>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (paquete ZIP dañado o truncado: cambió mientras se leía).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is password-protected or in the old .ppt format; save it as an unprotected .pptx file and try again.</source>
        <translation>«%1» está protegido con contraseña o en el antiguo formato .ppt; guárdelo como archivo .pptx sin protección y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (%2).</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>«%1» no es un archivo de PowerPoint (.pptx) legible (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, which may stay in English.</extracomment>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lists more than %2 slides; decks up to %2 slides are read</source>
        <extracomment>%1 is the file name, %2 the largest number of slides read (&quot;100,000&quot;).</extracomment>
        <translation>«%1» tiene más de %2 diapositivas; se leen presentaciones de hasta %2 diapositivas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than %2 MB of titles and notes; decks with up to %2 MB of text are read</source>
        <extracomment>%1 is the file name, %2 the most text read in megabytes (&quot;64&quot;).</extracomment>
        <translation>«%1» tiene más de %2 MB de títulos y notas; se leen presentaciones con hasta %2 MB de texto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read: it is not a PowerPoint deck (.pptx): %1 holds plain text</source>
        <extracomment>%1 is the file name (twice).</extracomment>
        <translation>«%1» no se puede leer: no es una presentación de PowerPoint (.pptx): %1 contiene texto sin formato</translation>
    </message>
</context>
<context>
    <name>notes_export::ScriptOptionsArea</name>
    <message>
        <source>Script options</source>
        <translation>Opciones del guion</translation>
    </message>
    <message>
        <source>Reading time</source>
        <extracomment>Check box: each slide&apos;s words and reading time, and the total, in the script.</extracomment>
        <translation>Tiempo de lectura</translation>
    </message>
    <message>
        <source>Skip slides without notes</source>
        <extracomment>Check box: slides whose notes are empty are left out of the script.</extracomment>
        <translation>Omitir diapositivas sin notas</translation>
    </message>
    <message>
        <source>Hidden slides</source>
        <extracomment>Slides the slide show skips; the choice beside it says what the script does with them.</extracomment>
        <translation>Diapositivas ocultas</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Hidden slides: written like any other slide.</extracomment>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Hidden slides: written, their headers marked &quot;(hidden)&quot;.</extracomment>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Leave out</source>
        <extracomment>Hidden slides: not written.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Layout</source>
        <extracomment>How the Word document lays the slides out; the choice beside it names the layouts.</extracomment>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>Layout of the Word document: each slide&apos;s header, then its notes.</extracomment>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <extracomment>Layout of the Word document: a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Guion gráfico</translation>
    </message>
    <message>
        <source>Storyboard: each slide&apos;s picture beside its notes, in a Word document</source>
        <extracomment>Tip on the layout choice: a storyboard is a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>Guion gráfico: la imagen de cada diapositiva junto a sus notas, en un documento de Word</translation>
    </message>
    <message>
        <source>Slide pictures need LibreOffice</source>
        <extracomment>Under the layout choice when LibreOffice is not installed: without it a storyboard shows each slide&apos;s text instead of its picture.</extracomment>
        <translation>Las imágenes de las diapositivas necesitan LibreOffice</translation>
    </message>
    <message>
        <source>Adds each slide&apos;s words and reading time, and the whole script&apos;s, at %1 words a minute</source>
        <extracomment>Tip on the &quot;Reading time&quot; check box; %1 is the words read a minute (140).</extracomment>
        <translation>Añade las palabras y el tiempo de lectura de cada diapositiva y de todo el guion, a %1 palabras por minuto</translation>
    </message>
    <message>
        <source>Leaves out the slides whose notes are empty; the others keep their numbers</source>
        <extracomment>Tip on the &quot;Skip slides without notes&quot; check box.</extracomment>
        <translation>Omite las diapositivas cuyas notas están vacías; las demás conservan su número</translation>
    </message>
    <message>
        <source>Hidden slides are written like any other slide</source>
        <extracomment>Tip on the Hidden slides choice &quot;Include&quot;.</extracomment>
        <translation>Las diapositivas ocultas se escriben como cualquier otra</translation>
    </message>
    <message>
        <source>Hidden slides are written, their headers marked &quot;(hidden)&quot;</source>
        <extracomment>Tip on the Hidden slides choice &quot;Mark&quot;.</extracomment>
        <translation>Las diapositivas ocultas se escriben, con su encabezado marcado «(hidden)»</translation>
    </message>
    <message>
        <source>Hidden slides are left out of the script, and out of its reading time</source>
        <extracomment>Tip on the Hidden slides choice &quot;Leave out&quot;.</extracomment>
        <translation>Las diapositivas ocultas se excluyen del guion y de su tiempo de lectura</translation>
    </message>
    <message>
        <source>One script for all decks</source>
        <extracomment>Check box, shown with several decks loaded: one script holding every deck, instead of a script per deck in a folder.</extracomment>
        <translation>Un solo guion para todas las presentaciones</translation>
    </message>
    <message>
        <source>Writes the decks into one script, a part for each deck in the order listed, instead of a script per deck in a folder</source>
        <extracomment>Tip on the &quot;One script for all decks&quot; check box.</extracomment>
        <translation>Escribe las presentaciones en un solo guion, una parte por presentación en el orden de la lista, en lugar de un guion por presentación en una carpeta</translation>
    </message>
    <message>
        <source>A storyboard is written one deck at a time: export the decks to a folder</source>
        <extracomment>Tip on the greyed Storyboard layout while &quot;One script for all decks&quot; is checked.</extracomment>
        <translation>Un guion gráfico se escribe presentación por presentación: exporte las presentaciones a una carpeta</translation>
    </message>
</context>
<context>
    <name>notes_export::WriteErrorText</name>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a file cannot be written; %1 is a folder&apos;s full path.</extracomment>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Why a file cannot be written: the path %1 names a file where a folder should be.</extracomment>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be written: the name is a device, a pipe or a socket.</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link owned by another user in the shared folder %1</source>
        <extracomment>Why a file cannot be written; %1 is a shared folder such as /tmp.</extracomment>
        <translation>es un enlace simbólico de otro usuario en la carpeta compartida %1</translation>
    </message>
    <message>
        <source>it is the deck being read</source>
        <translation>es la presentación que se está leyendo</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>no hay permiso para escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>la carpeta %1 está en un disco de solo lectura</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)</source>
        <extracomment>%1 is the folder, %2 the room left and %3 the room needed, in KB.</extracomment>
        <translation>el disco de la carpeta %1 está lleno (%2 KB libres, %3 KB necesarios)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder %1 does not take new files</source>
        <extracomment>Why a file cannot be written: %1 is a folder of the system&apos;s own, such as /proc.</extracomment>
        <translation>la carpeta %1 no admite archivos nuevos</translation>
    </message>
    <message>
        <source>its name is only an extension, with nothing before the dot</source>
        <translation>su nombre es solo una extensión, sin nada antes del punto</translation>
    </message>
    <message>
        <source>its name ends in a dot, with no extension after it</source>
        <translation>su nombre termina en un punto, sin extensión después</translation>
    </message>
    <message>
        <source>Cannot write: the file name is empty</source>
        <translation>No se puede escribir: el nombre del archivo está vacío</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be written.</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>its name has no extension: end it in .docx, .txt, .md or .json</source>
        <translation>su nombre no tiene extensión: termínelo en .docx, .txt, .md o .json</translation>
    </message>
</context>
</TS>
