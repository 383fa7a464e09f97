<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>notes_export::DeckHeroSection</name>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The header&apos;s subtitle while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Reading %n deck...</numerusform>
            <numerusform>Reading %n decks...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::ExportPanel</name>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1, but none has speaker notes</source>
        <extracomment>The banner after an export of a deck without speaker notes: the file (%1) was written all the same. %n is the slides written.</extracomment>
        <translation>
            <numerusform>Exported %Ln slide to %1, but it has no speaker notes</numerusform>
            <numerusform>Exported %Ln slides to %1, but none has speaker notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1 (%2 with notes)</source>
        <extracomment>The banner after an export: %n slides written to the file %1, %2 of them with notes.</extracomment>
        <translation>
            <numerusform>Exported %Ln slide to %1 (%2 with notes)</numerusform>
            <numerusform>Exported %Ln slides to %1 (%2 with notes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s), %1 with notes</source>
        <extracomment>The status bar after an export: %n slides written, %1 of them with notes.</extracomment>
        <translation>
            <numerusform>Exported %Ln slide, %1 with notes</numerusform>
            <numerusform>Exported %Ln slides, %1 with notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1; %Ln slide(s) could not be read</source>
        <extracomment>Follows the status bar&apos;s export summary (%1) when the titles or notes of %n slides could not be read (a damaged file).</extracomment>
        <translation>
            <numerusform>%1; %Ln slide could not be read</numerusform>
            <numerusform>%1; %Ln slides could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s) could not be read; the script marks them</source>
        <extracomment>Under the export banner when the titles or notes of %n slides could not be read (a damaged file): the script says &quot;[Notes could not be read]&quot; there.</extracomment>
        <translation>
            <numerusform>%Ln slide could not be read; the script marks it</numerusform>
            <numerusform>%Ln slides could not be read; the script marks them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the scripts already exist in %1.
Do you want to replace them?</source>
        <extracomment>Asked before an export of several decks replaces their scripts: %n of them are in the chosen folder (%1, its name) already.</extracomment>
        <translation>
            <numerusform>%n of the scripts already exists in %1.
Do you want to replace it?</numerusform>
            <numerusform>%n of the scripts already exist in %1.
Do you want to replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <extracomment>Follows the failed decks the banner names: %n more could not be exported.</extracomment>
        <translation>
            <numerusform>; and %n more</numerusform>
            <numerusform>; and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>one script</comment>
        <extracomment>The banner after several decks (%n of them) were exported as one script: %1 of them are in it, %2 is its file name.</extracomment>
        <translation>
            <numerusform>Exported %1 of %n deck to %2</numerusform>
            <numerusform>Exported %1 of %n decks to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>folder</comment>
        <extracomment>The banner after several decks (%n of them) were exported to a folder, a script each: %1 of them were written into the folder %2.</extracomment>
        <translation>
            <numerusform>Exported %1 of %n deck to %2</numerusform>
            <numerusform>Exported %1 of %n decks to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedCourse</name>
    <message numerus="yes">
        <source>%Ln deck(s)</source>
        <extracomment>A number of decks loaded together (a course).</extracomment>
        <translation>
            <numerusform>%Ln deck</numerusform>
            <numerusform>%Ln decks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedDeck</name>
    <message numerus="yes">
        <source>%Ln slide(s)</source>
        <extracomment>A deck&apos;s number of slides.</extracomment>
        <translation>
            <numerusform>%Ln slide</numerusform>
            <numerusform>%Ln slides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min</source>
        <extracomment>The notes&apos; reading time in whole minutes (&quot;min&quot;: minutes, abbreviated).</extracomment>
        <translation>
            <numerusform>about %Ln min</numerusform>
            <numerusform>about %Ln min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::PodiaryNotesExportWindow</name>
    <message numerus="yes">
        <source>Loaded %1; %Ln slide(s) could not be read</source>
        <extracomment>The status bar once a deck is read some of whose slides&apos; titles or notes could not be read (a damaged file); %1 is its file name, %n the slides.</extracomment>
        <translation>
            <numerusform>Loaded %1; %Ln slide could not be read</numerusform>
            <numerusform>Loaded %1; %Ln slides could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The status bar while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Reading %n deck...</numerusform>
            <numerusform>Reading %n decks...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks</source>
        <extracomment>The status bar once several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>Loaded %n deck</numerusform>
            <numerusform>Loaded %n decks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks; %1 could not be read</source>
        <extracomment>The status bar once several decks (%n of them) are read, %1 of which could not be (the header&apos;s list says why).</extracomment>
        <translation>
            <numerusform>Loaded %n deck; %1 could not be read</numerusform>
            <numerusform>Loaded %n decks; %1 could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n decks are still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the decks loaded before (%n of them) are still the ones shown and exported.</extracomment>
        <translation>
            <numerusform>The deck is still loaded</numerusform>
            <numerusform>The %n decks are still loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop to load %n decks</source>
        <extracomment>The status bar while several decks (%n of them, maybe a folder&apos;s) are dragged over the window.</extracomment>
        <translation>
            <numerusform>Drop to load %n deck</numerusform>
            <numerusform>Drop to load %n decks</numerusform>
        </translation>
    </message>
</context>
</TS>
