<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</context>
</TS>
