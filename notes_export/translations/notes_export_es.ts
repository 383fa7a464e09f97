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
        <translation>Omitir</translation>
    </message>
</context>
</TS>
