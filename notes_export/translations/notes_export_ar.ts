<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left (Arabic, Hebrew): Qt lays the window out by it.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>notes_export::FooterWidget</name>
    <message>
        <source>%1 (free)</source>
        <extracomment>Follows a product&apos;s name (%1) in the suite line: the product costs nothing.</extracomment>
        <translation>%1 (مجاني)</translation>
    </message>
    <message>
        <source>Podiary - PowerPoint tools for content production</source>
        <extracomment>The footer&apos;s link to the full product&apos;s web page. Podiary and PowerPoint are names: keep them.</extracomment>
        <translation>Podiary - أدوات PowerPoint لإنتاج المحتوى</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <extracomment>What the footer&apos;s link does, for screen readers; %1 is the web address.</extracomment>
        <translation>يفتح %1 في متصفح الويب</translation>
    </message>
</context>
<context>
    <name>notes_export::ScriptOptionsArea</name>
    <message>
        <source>Script options</source>
        <translation>خيارات النص</translation>
    </message>
    <message>
        <source>Reading time</source>
        <extracomment>Check box: each slide&apos;s words and reading time, and the total, in the script.</extracomment>
        <translation>مدة القراءة</translation>
    </message>
    <message>
        <source>Skip slides without notes</source>
        <extracomment>Check box: slides whose notes are empty are left out of the script.</extracomment>
        <translation>تخطي الشرائح الخالية من الملاحظات</translation>
    </message>
    <message>
        <source>Hidden slides</source>
        <extracomment>Slides the slide show skips; the choice beside it says what the script does with them.</extracomment>
        <translation>الشرائح المخفية</translation>
    </message>
    <message>
        <source>Include</source>
        <extracomment>Hidden slides: written like any other slide.</extracomment>
        <translation>تضمين</translation>
    </message>
    <message>
        <source>Mark</source>
        <extracomment>Hidden slides: written, their headers marked &quot;(hidden)&quot;.</extracomment>
        <translation>تمييز</translation>
    </message>
    <message>
        <source>Leave out</source>
        <extracomment>Hidden slides: not written.</extracomment>
        <translation>استبعاد</translation>
    </message>
</context>
</TS>
