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
    <name>notes_export::DeckHeroSection</name>
    <message>
        <source>No deck selected</source>
        <extracomment>The header&apos;s title while no deck is loaded.</extracomment>
        <translation>لم يتم اختيار عرض تقديمي</translation>
    </message>
    <message>
        <source>Browse...</source>
        <extracomment>Button that opens the file dialog to choose a deck (the platform&apos;s &quot;Browse...&quot;).</extracomment>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Change...</source>
        <extracomment>The Browse button once a deck is loaded: choose another deck.</extracomment>
        <translation>تغيير...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The header&apos;s subtitle while the deck (%1, its file name) is read.</extracomment>
        <translation>جارٍ قراءة %1...</translation>
    </message>
    <message>
        <source>Open a PowerPoint deck (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+O).</extracomment>
        <translation>فتح عرض تقديمي من PowerPoint (%1)</translation>
    </message>
    <message>
        <source>Preview...</source>
        <extracomment>Opens the notes preview window.</extracomment>
        <translation>معاينة...</translation>
    </message>
    <message>
        <source>See every slide&apos;s notes before exporting</source>
        <translation>عرض ملاحظات كل شريحة قبل التصدير</translation>
    </message>
    <message>
        <source>PowerPoint presentations (%1)</source>
        <extracomment>A file type in the open dialog; %1 is the list of patterns.</extracomment>
        <translation>عروض PowerPoint التقديمية (%1)</translation>
    </message>
    <message>
        <source>All Files (%1)</source>
        <extracomment>The open dialog&apos;s filter that shows every file; %1 is its pattern.</extracomment>
        <translation>كل الملفات (%1)</translation>
    </message>
    <message>
        <source>Select PowerPoint File</source>
        <translation>اختيار ملف PowerPoint</translation>
    </message>
    <message>
        <source>Could not read this file</source>
        <extracomment>The header&apos;s subtitle for a file that is no readable deck; the banner says why.</extracomment>
        <translation>تعذرت قراءة هذا الملف</translation>
    </message>
    <message>
        <source>Browse or drag a .pptx file onto the window</source>
        <translation>استعرض أو اسحب ملف .pptx إلى النافذة</translation>
    </message>
    <message>
        <source>Moved or deleted since it was loaded</source>
        <extracomment>The header&apos;s subtitle once the loaded deck&apos;s file is no longer where it was loaded from.</extracomment>
        <translation>نُقل أو حُذف بعد تحميله</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The header&apos;s subtitle while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>جارٍ قراءة %n عرض تقديمي...</numerusform>
            <numerusform>جارٍ قراءة عرض تقديمي واحد...</numerusform>
            <numerusform>جارٍ قراءة عرضين تقديميين...</numerusform>
            <numerusform>جارٍ قراءة %n عروض تقديمية...</numerusform>
            <numerusform>جارٍ قراءة %n عرضًا تقديميًا...</numerusform>
            <numerusform>جارٍ قراءة %n عرض تقديمي...</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck</source>
        <extracomment>Column of the header&apos;s list of loaded decks: the deck&apos;s file name.</extracomment>
        <translation>العرض التقديمي</translation>
    </message>
    <message>
        <source>Slides</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides.</extracomment>
        <translation>الشرائح</translation>
    </message>
    <message>
        <source>With notes</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its slides that have speaker notes.</extracomment>
        <translation>بملاحظات</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the header&apos;s list of loaded decks: its notes&apos; reading time.</extracomment>
        <translation>المدة</translation>
    </message>
</context>
<context>
    <name>notes_export::ExportPanel</name>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1, but none has speaker notes</source>
        <extracomment>The banner after an export of a deck without speaker notes: the file (%1) was written all the same. %n is the slides written.</extracomment>
        <translation>
            <numerusform>تم تصدير %Ln شريحة إلى %1، لكن لا توجد فيها ملاحظات للمتحدث</numerusform>
            <numerusform>تم تصدير شريحة واحدة إلى %1، لكنها لا تحتوي على ملاحظات للمتحدث</numerusform>
            <numerusform>تم تصدير شريحتين إلى %1، لكن لا تحتوي أي منهما على ملاحظات للمتحدث</numerusform>
            <numerusform>تم تصدير %Ln شرائح إلى %1، لكن لا تحتوي أي منها على ملاحظات للمتحدث</numerusform>
            <numerusform>تم تصدير %Ln شريحة إلى %1، لكن لا تحتوي أي منها على ملاحظات للمتحدث</numerusform>
            <numerusform>تم تصدير %Ln شريحة إلى %1، لكن لا تحتوي أي منها على ملاحظات للمتحدث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s) to %1 (%2 with notes)</source>
        <extracomment>The banner after an export: %n slides written to the file %1, %2 of them with notes.</extracomment>
        <translation>
            <numerusform>تم تصدير %Ln شريحة إلى %1 (%2 منها بملاحظات)</numerusform>
            <numerusform>تم تصدير شريحة واحدة إلى %1 (%2 منها بملاحظات)</numerusform>
            <numerusform>تم تصدير شريحتين إلى %1 (%2 منهما بملاحظات)</numerusform>
            <numerusform>تم تصدير %Ln شرائح إلى %1 (%2 منها بملاحظات)</numerusform>
            <numerusform>تم تصدير %Ln شريحة إلى %1 (%2 منها بملاحظات)</numerusform>
            <numerusform>تم تصدير %Ln شريحة إلى %1 (%2 منها بملاحظات)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln slide(s), %1 with notes</source>
        <extracomment>The status bar after an export: %n slides written, %1 of them with notes.</extracomment>
        <translation>
            <numerusform>تم تصدير %Ln شريحة، %1 منها بملاحظات</numerusform>
            <numerusform>تم تصدير شريحة واحدة، %1 منها بملاحظات</numerusform>
            <numerusform>تم تصدير شريحتين، %1 منهما بملاحظات</numerusform>
            <numerusform>تم تصدير %Ln شرائح، %1 منها بملاحظات</numerusform>
            <numerusform>تم تصدير %Ln شريحة، %1 منها بملاحظات</numerusform>
            <numerusform>تم تصدير %Ln شريحة، %1 منها بملاحظات</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was moved or deleted since it was loaded</source>
        <extracomment>The banner and the status bar when the loaded deck (%1, its file name) is no longer there.</extracomment>
        <translation>تم نقل %1 أو حذفه بعد تحميله</translation>
    </message>
    <message>
        <source>Could not open %1: no program is set up to open it</source>
        <extracomment>After Open or Show in Folder, when the desktop has no program for it; %1 is the file or folder name.</extracomment>
        <translation>تعذر فتح %1: لا يوجد برنامج معدّ لفتحه</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <extracomment>The save dialog&apos;s title.
----------
The card&apos;s title.</extracomment>
        <translation>تصدير الملاحظات</translation>
    </message>
    <message>
        <source>Word Document</source>
        <extracomment>An export format: a Word (.docx) document.</extracomment>
        <translation>مستند Word</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <extracomment>An export format: a plain text (.txt) file.</extracomment>
        <translation>نص عادي</translation>
    </message>
    <message>
        <source>Markdown</source>
        <extracomment>An export format: a Markdown (.md) file. Markdown is a name.</extracomment>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Export Format</source>
        <extracomment>Above the format choices.</extracomment>
        <translation>تنسيق التصدير</translation>
    </message>
    <message>
        <source>Export Notes...</source>
        <extracomment>The button that asks where to save, then exports (the platform&apos;s &quot;Export...&quot;).</extracomment>
        <translation>تصدير الملاحظات...</translation>
    </message>
    <message>
        <source>Export the notes (%1)</source>
        <extracomment>%1 is the keyboard shortcut (Ctrl+E).</extracomment>
        <translation>تصدير الملاحظات (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Opens the exported file in its program (the platform&apos;s &quot;Open&quot;).</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <extracomment>Shows the exported file in the file manager (the platform&apos;s &quot;Show in Folder&quot;).</extracomment>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Read out by screen readers in place of the banner&apos;s sign.</extracomment>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>نجح</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The title of the message box shown when Export is pressed without a deck.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Browse for a .pptx file first.</source>
        <translation>اختر ملف .pptx أولًا.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before an export replaces a file; %1 is its name.</extracomment>
        <translation>الملف %1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Extracting notes...</source>
        <extracomment>The status bar while the deck is read again before the export.</extracomment>
        <translation>جارٍ استخراج الملاحظات...</translation>
    </message>
    <message>
        <source>Writing file...</source>
        <extracomment>The status bar while the file is written.</extracomment>
        <translation>جارٍ كتابة الملف...</translation>
    </message>
    <message>
        <source>Export failed</source>
        <extracomment>The status bar after a failed export; the banner says why.</extracomment>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>The banner when two loaded decks (%1, %2: their file names) have the same name, so both scripts would be one file (%3).
----------
The banner after a failed export; %1 is the reason.</extracomment>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1; %Ln slide(s) could not be read</source>
        <extracomment>Follows the status bar&apos;s export summary (%1) when the titles or notes of %n slides could not be read (a damaged file).</extracomment>
        <translation>
            <numerusform>%1؛ تعذرت قراءة %Ln شريحة</numerusform>
            <numerusform>%1؛ تعذرت قراءة شريحة واحدة</numerusform>
            <numerusform>%1؛ تعذرت قراءة شريحتين</numerusform>
            <numerusform>%1؛ تعذرت قراءة %Ln شرائح</numerusform>
            <numerusform>%1؛ تعذرت قراءة %Ln شريحة</numerusform>
            <numerusform>%1؛ تعذرت قراءة %Ln شريحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s) could not be read; the script marks them</source>
        <extracomment>Under the export banner when the titles or notes of %n slides could not be read (a damaged file): the script says &quot;[Notes could not be read]&quot; there.</extracomment>
        <translation>
            <numerusform>تعذرت قراءة %Ln شريحة؛ يشير النص إليها</numerusform>
            <numerusform>تعذرت قراءة شريحة واحدة؛ يشير النص إليها</numerusform>
            <numerusform>تعذرت قراءة شريحتين؛ يشير النص إليهما</numerusform>
            <numerusform>تعذرت قراءة %Ln شرائح؛ يشير النص إليها</numerusform>
            <numerusform>تعذرت قراءة %Ln شريحة؛ يشير النص إليها</numerusform>
            <numerusform>تعذرت قراءة %Ln شريحة؛ يشير النص إليها</numerusform>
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
        <translation>جارٍ رسم الشرائح باستخدام %1...</translation>
    </message>
    <message>
        <source>LibreOffice was not found: the storyboard shows each slide&apos;s text. Install LibreOffice for pictures.</source>
        <extracomment>Under the export banner when no LibreOffice was found to draw a storyboard&apos;s slides.</extracomment>
        <translation>لم يُعثر على LibreOffice: تعرض لوحة القصة نص كل شريحة. ثبّت LibreOffice للحصول على الصور.</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) was stopped after %2 seconds (&quot;s&quot;: seconds, abbreviated).</extracomment>
        <translation>لم ينتهِ %1 خلال %2 ث: تعرض لوحة القصة نص كل شريحة.</translation>
    </message>
    <message>
        <source>%1 could not convert the deck: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) failed to convert the deck.</extracomment>
        <translation>تعذّر على %1 تحويل العرض التقديمي: تعرض لوحة القصة نص كل شريحة.</translation>
    </message>
    <message>
        <source>%1 did not draw one page for each slide: the storyboard shows each slide&apos;s text.</source>
        <extracomment>Under the export banner: the program (%1, LibreOffice or PowerPoint) drew more or fewer pages than the deck has slides.</extracomment>
        <translation>لم يرسم %1 صفحة لكل شريحة: تعرض لوحة القصة نص كل شريحة.</translation>
    </message>
    <message>
        <source>A storyboard is a Word document: name a .docx file</source>
        <extracomment>The banner when a storyboard is to be saved under a .txt or .md name.</extracomment>
        <translation>لوحة القصة مستند Word: اختر اسم ملف ‎.docx</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Stops LibreOffice drawing a storyboard&apos;s slides; nothing is written.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <extracomment>The status bar after a storyboard&apos;s drawing was cancelled; nothing was written.</extracomment>
        <translation>أُلغي التصدير</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <extracomment>The status bar while a storyboard&apos;s drawing is being stopped.</extracomment>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no slides</source>
        <extracomment>The banner after exporting a deck without slides; %1 is the file written.</extracomment>
        <translation>تمت كتابة %1، لكنه لا يحتوي على أي شريحة: العرض التقديمي لا يحتوي على شرائح</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck has no speaker notes</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; a deck without speaker notes; %1 is the file written.</extracomment>
        <translation>تمت كتابة %1، لكنه لا يحتوي على أي شريحة: العرض التقديمي لا يحتوي على ملاحظات للمتحدث</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides are all hidden</source>
        <extracomment>The banner after exporting with hidden slides left out a deck whose slides are all hidden; %1 is the file written.</extracomment>
        <translation>تمت كتابة %1، لكنه لا يحتوي على أي شريحة: كل شرائح العرض التقديمي مخفية</translation>
    </message>
    <message>
        <source>%1 was written, but it holds no slides: the deck&apos;s slides with notes are all hidden</source>
        <extracomment>The banner after exporting with &quot;Skip slides without notes&quot; and hidden slides left out a deck whose slides with notes are all hidden; %1 is the file written.</extracomment>
        <translation>تمت كتابة %1، لكنه لا يحتوي على أي شريحة: كل الشرائح التي فيها ملاحظات مخفية</translation>
    </message>
    <message>
        <source>Export Notes to a Folder</source>
        <extracomment>The title of the folder dialog that asks where the scripts of several decks go.</extracomment>
        <translation>تصدير الملاحظات إلى مجلد</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3: export them to different folders</source>
        <translation>سيُكتب %1 و%2 كلاهما في %3: صدّرهما إلى مجلدين مختلفين</translation>
    </message>
    <message numerus="yes">
        <source>%n of the scripts already exist in %1.
Do you want to replace them?</source>
        <extracomment>Asked before an export of several decks replaces their scripts: %n of them are in the chosen folder (%1, its name) already.</extracomment>
        <translation>
            <numerusform>%n من النصوص موجودة في %1 بالفعل.
هل تريد استبدالها؟</numerusform>
            <numerusform>نص واحد موجود في %1 بالفعل.
هل تريد استبداله؟</numerusform>
            <numerusform>نصان موجودان في %1 بالفعل.
هل تريد استبدالهما؟</numerusform>
            <numerusform>%n نصوص موجودة في %1 بالفعل.
هل تريد استبدالها؟</numerusform>
            <numerusform>%n نصًا موجودة في %1 بالفعل.
هل تريد استبدالها؟</numerusform>
            <numerusform>%n نص موجودة في %1 بالفعل.
هل تريد استبدالها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 could not be read: %2</source>
        <extracomment>Follows the banner&apos;s count of decks exported, for each deck (%1, its file name) that could not be read; %2 is why.</extracomment>
        <translation>؛ تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>; %1 could not be written: %2</source>
        <translation>؛ تعذّرت كتابة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <extracomment>Follows the failed decks the banner names: %n more could not be exported.</extracomment>
        <translation>
            <numerusform>؛ و%n غيرها</numerusform>
            <numerusform>؛ وواحد آخر</numerusform>
            <numerusform>؛ واثنان آخران</numerusform>
            <numerusform>؛ و%n أخرى</numerusform>
            <numerusform>؛ و%n أخرى</numerusform>
            <numerusform>؛ و%n أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>one script</comment>
        <extracomment>The banner after several decks (%n of them) were exported as one script: %1 of them are in it, %2 is its file name.</extracomment>
        <translation>
            <numerusform>تم تصدير %1 من %n عرض تقديمي إلى %2</numerusform>
            <numerusform>تم تصدير %1 من عرض تقديمي واحد إلى %2</numerusform>
            <numerusform>تم تصدير %1 من عرضين تقديميين إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عروض تقديمية إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عرضًا تقديميًا إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عرض تقديمي إلى %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n decks to %2</source>
        <comment>folder</comment>
        <extracomment>The banner after several decks (%n of them) were exported to a folder, a script each: %1 of them were written into the folder %2.</extracomment>
        <translation>
            <numerusform>تم تصدير %1 من %n عرض تقديمي إلى %2</numerusform>
            <numerusform>تم تصدير %1 من عرض تقديمي واحد إلى %2</numerusform>
            <numerusform>تم تصدير %1 من عرضين تقديميين إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عروض تقديمية إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عرضًا تقديميًا إلى %2</numerusform>
            <numerusform>تم تصدير %1 من %n عرض تقديمي إلى %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing deck %1 of %2: %3...</source>
        <extracomment>The status bar while several decks are exported: deck %1 of %2, %3 its file name.</extracomment>
        <translation>جارٍ كتابة العرض التقديمي %1 من %2: %3...</translation>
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
    <name>notes_export::LoadedCourse</name>
    <message>
        <source>%1 · %2 · %3 with notes · %4</source>
        <extracomment>The header&apos;s subtitle with several decks loaded: %1 the decks (&quot;12 decks&quot;), %2 their slides (&quot;140 slides&quot;), %3 how many have notes, %4 the reading time (&quot;about 2 h 10 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 · %3 بملاحظات · %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln deck(s)</source>
        <extracomment>A number of decks loaded together (a course).</extracomment>
        <translation>
            <numerusform>%Ln عرض تقديمي</numerusform>
            <numerusform>عرض تقديمي واحد</numerusform>
            <numerusform>عرضان تقديميان</numerusform>
            <numerusform>%Ln عروض تقديمية</numerusform>
            <numerusform>%Ln عرضًا تقديميًا</numerusform>
            <numerusform>%Ln عرض تقديمي</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::LoadedDeck</name>
    <message>
        <source>Could not read this file</source>
        <extracomment>Why a deck cannot be exported when the reader gave no reason.</extracomment>
        <translation>تعذرت قراءة هذا الملف</translation>
    </message>
    <message>
        <source>PowerPoint file not found: %1</source>
        <extracomment>%1 is the deck&apos;s file name.</extracomment>
        <translation>لم يتم العثور على ملف PowerPoint: %1</translation>
    </message>
    <message>
        <source>under 1 min</source>
        <extracomment>The notes&apos; reading time, below a minute (&quot;min&quot;: minute, abbreviated).</extracomment>
        <translation>أقل من دقيقة</translation>
    </message>
    <message>
        <source>%1 · %2 with notes · %3</source>
        <extracomment>The header&apos;s subtitle: %1 the slides (&quot;12 slides&quot;), %2 how many have notes, %3 the reading time (&quot;about 4 min&quot;). The dots are middle dots.</extracomment>
        <translation>%1 · %2 بملاحظات · %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln slide(s)</source>
        <extracomment>A deck&apos;s number of slides.</extracomment>
        <translation>
            <numerusform>%Ln شريحة</numerusform>
            <numerusform>شريحة واحدة</numerusform>
            <numerusform>شريحتان</numerusform>
            <numerusform>%Ln شرائح</numerusform>
            <numerusform>%Ln شريحة</numerusform>
            <numerusform>%Ln شريحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %Ln min</source>
        <extracomment>The notes&apos; reading time in whole minutes (&quot;min&quot;: minutes, abbreviated).</extracomment>
        <translation>
            <numerusform>نحو %Ln دقيقة</numerusform>
            <numerusform>نحو دقيقة واحدة</numerusform>
            <numerusform>نحو دقيقتين</numerusform>
            <numerusform>نحو %Ln دقائق</numerusform>
            <numerusform>نحو %Ln دقيقة</numerusform>
            <numerusform>نحو %Ln دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1 h</source>
        <extracomment>The notes&apos; reading time in whole hours, %1 of them (&quot;h&quot;: hours, abbreviated).</extracomment>
        <translation>نحو %1 ساعة</translation>
    </message>
    <message>
        <source>about %1 h %2 min</source>
        <extracomment>The notes&apos; reading time from an hour on: %1 hours and %2 minutes (&quot;h&quot;, &quot;min&quot;: hours and minutes, abbreviated).</extracomment>
        <translation>نحو %1 ساعة و%2 دقيقة</translation>
    </message>
</context>
<context>
    <name>notes_export::PodiaryNotesExportWindow</name>
    <message>
        <source>Ready</source>
        <extracomment>The status bar when the window waits for the user.</extracomment>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <extracomment>The status bar while a deck is read; %1 is its file name.</extracomment>
        <translation>جارٍ قراءة %1...</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>The status bar once a deck is read; %1 is its file name.</extracomment>
        <translation>تم تحميل %1</translation>
    </message>
    <message>
        <source>Drop to read %1</source>
        <extracomment>The status bar while a file that is no deck is dragged over the window; %1 is its file name.</extracomment>
        <translation>أفلِت لقراءة %1</translation>
    </message>
    <message>
        <source>Drop to load this deck</source>
        <extracomment>The status bar while a deck is dragged over the window.</extracomment>
        <translation>أفلِت لتحميل هذا العرض التقديمي</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>جارٍ العمل...</translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1; %Ln slide(s) could not be read</source>
        <extracomment>The status bar once a deck is read some of whose slides&apos; titles or notes could not be read (a damaged file); %1 is its file name, %n the slides.</extracomment>
        <translation>
            <numerusform>تم تحميل %1؛ تعذرت قراءة %Ln شريحة</numerusform>
            <numerusform>تم تحميل %1؛ تعذرت قراءة شريحة واحدة</numerusform>
            <numerusform>تم تحميل %1؛ تعذرت قراءة شريحتين</numerusform>
            <numerusform>تم تحميل %1؛ تعذرت قراءة %Ln شرائح</numerusform>
            <numerusform>تم تحميل %1؛ تعذرت قراءة %Ln شريحة</numerusform>
            <numerusform>تم تحميل %1؛ تعذرت قراءة %Ln شريحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Read again: %1 changed</source>
        <extracomment>The status bar once the loaded deck (%1, its file name), saved again since it was read, has been read again.</extracomment>
        <translation>أُعيدت القراءة: تغيّر %1</translation>
    </message>
    <message>
        <source>%1 is still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the deck loaded before (%1, its file name) is still the one shown and exported.</extracomment>
        <translation>لا يزال %1 محمّلًا</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n decks...</source>
        <extracomment>The status bar while several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>جارٍ قراءة %n عرض تقديمي...</numerusform>
            <numerusform>جارٍ قراءة عرض تقديمي واحد...</numerusform>
            <numerusform>جارٍ قراءة عرضين تقديميين...</numerusform>
            <numerusform>جارٍ قراءة %n عروض تقديمية...</numerusform>
            <numerusform>جارٍ قراءة %n عرضًا تقديميًا...</numerusform>
            <numerusform>جارٍ قراءة %n عرض تقديمي...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks</source>
        <extracomment>The status bar once several decks (%n of them) are read.</extracomment>
        <translation>
            <numerusform>تم تحميل %n عرض تقديمي</numerusform>
            <numerusform>تم تحميل عرض تقديمي واحد</numerusform>
            <numerusform>تم تحميل عرضين تقديميين</numerusform>
            <numerusform>تم تحميل %n عروض تقديمية</numerusform>
            <numerusform>تم تحميل %n عرضًا تقديميًا</numerusform>
            <numerusform>تم تحميل %n عرض تقديمي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %n decks; %1 could not be read</source>
        <extracomment>The status bar once several decks (%n of them) are read, %1 of which could not be (the header&apos;s list says why).</extracomment>
        <translation>
            <numerusform>تم تحميل %n عرض تقديمي؛ تعذّرت قراءة %1</numerusform>
            <numerusform>تم تحميل عرض تقديمي واحد؛ تعذّرت قراءة %1</numerusform>
            <numerusform>تم تحميل عرضين تقديميين؛ تعذّرت قراءة %1</numerusform>
            <numerusform>تم تحميل %n عروض تقديمية؛ تعذّرت قراءة %1</numerusform>
            <numerusform>تم تحميل %n عرضًا تقديميًا؛ تعذّرت قراءة %1</numerusform>
            <numerusform>تم تحميل %n عرض تقديمي؛ تعذّرت قراءة %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n decks are still loaded</source>
        <extracomment>Under the reason a dropped file was not loaded: the decks loaded before (%n of them) are still the ones shown and exported.</extracomment>
        <translation>
            <numerusform>لا تزال العروض التقديمية الـ%n محمّلة</numerusform>
            <numerusform>لا يزال العرض التقديمي محمّلًا</numerusform>
            <numerusform>لا يزال العرضان التقديميان محمّلين</numerusform>
            <numerusform>لا تزال العروض التقديمية الـ%n محمّلة</numerusform>
            <numerusform>لا تزال العروض التقديمية الـ%n محمّلة</numerusform>
            <numerusform>لا تزال العروض التقديمية الـ%n محمّلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drop to load %n decks</source>
        <extracomment>The status bar while several decks (%n of them, maybe a folder&apos;s) are dragged over the window.</extracomment>
        <translation>
            <numerusform>أفلِت لتحميل %n عرض تقديمي</numerusform>
            <numerusform>أفلِت لتحميل عرض تقديمي واحد</numerusform>
            <numerusform>أفلِت لتحميل عرضين تقديميين</numerusform>
            <numerusform>أفلِت لتحميل %n عروض تقديمية</numerusform>
            <numerusform>أفلِت لتحميل %n عرضًا تقديميًا</numerusform>
            <numerusform>أفلِت لتحميل %n عرض تقديمي</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notes_export::PreviewWindow</name>
    <message>
        <source>%1 — Notes Preview</source>
        <extracomment>The preview window&apos;s title; %1 is the deck&apos;s file name.</extracomment>
        <translation>%1 — معاينة الملاحظات</translation>
    </message>
    <message>
        <source>Slide</source>
        <extracomment>Column of the slide list: the slide&apos;s number.</extracomment>
        <translation>الشريحة</translation>
    </message>
    <message>
        <source>Title</source>
        <extracomment>Column of the slide list: the slide&apos;s title.</extracomment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Words</source>
        <extracomment>Column of the slide list: the words of its notes.</extracomment>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Column of the slide list: the notes&apos; reading time.</extracomment>
        <translation>المدة</translation>
    </message>
    <message>
        <source>(no title)</source>
        <extracomment>In the slide list, for a slide without a title.</extracomment>
        <translation>(بلا عنوان)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>Follows the title of a slide the slide show skips (mind the leading space).</extracomment>
        <translation> (مخفية)</translation>
    </message>
    <message>
        <source>Slide %1</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number.</extracomment>
        <translation>الشريحة %1</translation>
    </message>
    <message>
        <source>Slide %1: %2</source>
        <extracomment>Above a slide&apos;s notes; %1 is its number, %2 its title.</extracomment>
        <translation>الشريحة %1: %2</translation>
    </message>
    <message>
        <source>The slide show skips this slide</source>
        <extracomment>Tip on a hidden slide&apos;s row.</extracomment>
        <translation>يتخطى عرض الشرائح هذه الشريحة</translation>
    </message>
    <message>
        <source>No speaker notes on this slide.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide without any.</extracomment>
        <translation>لا توجد ملاحظات للمتحدث في هذه الشريحة.</translation>
    </message>
    <message>
        <source>The notes of this slide could not be read: the file may be damaged.</source>
        <extracomment>Where a slide&apos;s notes are shown, for a slide whose notes could not be read (a damaged file).</extracomment>
        <translation>تعذرت قراءة ملاحظات هذه الشريحة: ربما يكون الملف تالفًا.</translation>
    </message>
    <message>
        <source> (could not be read)</source>
        <extracomment>Follows the title of a slide whose title or notes could not be read (a damaged file; mind the leading space).</extracomment>
        <translation> (تعذرت قراءتها)</translation>
    </message>
    <message>
        <source>Part of this slide could not be read: the file may be damaged. The script says so in its place.</source>
        <extracomment>Tip on the row of a slide whose title or notes could not be read.</extracomment>
        <translation>تعذرت قراءة جزء من هذه الشريحة: ربما يكون الملف تالفًا. يذكر النص ذلك في موضعه.</translation>
    </message>
    <message>
        <source>No text on this slide.</source>
        <extracomment>Where a slide&apos;s on-screen text is shown, for a slide that shows no text.</extracomment>
        <translation>لا يظهر نص على هذه الشريحة.</translation>
    </message>
    <message>
        <source>On the slide</source>
        <extracomment>Above the chosen slide&apos;s on-screen text in the preview: the text the audience sees on the slide, under the notes the narrator speaks.</extracomment>
        <translation>على الشريحة</translation>
    </message>
</context>
<context>
    <name>notes_export::RefusalText</name>
    <message>
        <source>&apos;%1&apos; is password-protected: open it in PowerPoint, remove the password (File &gt; Info &gt; Protect Presentation), save, and try again.</source>
        <extracomment>%1 is the file name. &quot;File &gt; Info &gt; Protect Presentation&quot; is PowerPoint&apos;s menu path: use the menu names of PowerPoint in this language.</extracomment>
        <translation>الملف «%1» محمي بكلمة مرور: افتحه في PowerPoint، وأزل كلمة المرور (ملف &gt; معلومات &gt; حماية العرض التقديمي)، واحفظه، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in the old PowerPoint .ppt format: open it in PowerPoint or LibreOffice Impress and save it as .pptx.</source>
        <translation>الملف «%1» بتنسيق PowerPoint القديم ‎.ppt: افتحه في PowerPoint أو LibreOffice Impress واحفظه بتنسيق ‎.pptx.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a PDF document; speaker notes can only be read from the .pptx it was made from).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه مستند PDF؛ لا يمكن قراءة ملاحظات المتحدث إلا من ملف ‎.pptx الذي أُنشئ منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument presentation: open it in LibreOffice Impress and save it as PowerPoint .pptx).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه عرض تقديمي بتنسيق OpenDocument: افتحه في LibreOffice Impress واحفظه بتنسيق PowerPoint ‎.pptx).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Keynote presentation: in Keynote choose File &gt; Export To &gt; PowerPoint).</source>
        <extracomment>&quot;File &gt; Export To &gt; PowerPoint&quot; is Keynote&apos;s menu path: use Keynote&apos;s menu names in this language.</extracomment>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه عرض تقديمي من Keynote: في Keynote اختر ملف &gt; تصدير إلى &gt; PowerPoint).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an older Office file, such as a .doc or .xls, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه ملف Office قديم مثل ‎.doc أو ‎.xls، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument text document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه مستند نصي بتنسيق OpenDocument، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument spreadsheet, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه جدول بيانات بتنسيق OpenDocument، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an OpenDocument file, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه ملف بتنسيق OpenDocument، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is a Word document, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه مستند Word، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is an Excel workbook, not a presentation: choose the deck&apos;s .pptx file instead).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (إنه مصنف Excel، وليس عرضًا تقديميًا: اختر ملف ‎.pptx الخاص بالعرض بدلًا منه).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (the file is empty).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (الملف فارغ).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (it is not a ZIP package).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (ليس حزمة ZIP).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (حزمة ZIP تالفة أو مقتطعة).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP package: it changed while it was read).</source>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (حزمة ZIP تالفة أو مقتطعة: تغيّر الملف أثناء قراءته).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is password-protected or in the old .ppt format; save it as an unprotected .pptx file and try again.</source>
        <translation>الملف «%1» محمي بكلمة مرور أو بتنسيق ‎.ppt القديم؛ احفظه كملف ‎.pptx غير محمي ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a readable PowerPoint (.pptx) file (%2).</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>الملف «%1» ليس ملف PowerPoint (.pptx) قابلًا للقراءة (%2).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: %2</source>
        <extracomment>%1 is the file name, %2 the system&apos;s reason, which may stay in English.</extracomment>
        <translation>يتعذر فتح &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2.</source>
        <extracomment>%1 is the file name, %2 the reader&apos;s technical detail, which stays in English.</extracomment>
        <translation>تعذرت قراءة &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lists more than %2 slides; decks up to %2 slides are read</source>
        <extracomment>%1 is the file name, %2 the largest number of slides read (&quot;100,000&quot;).</extracomment>
        <translation>يضم &apos;%1&apos; أكثر من %2 شريحة؛ تُقرأ العروض التي لا تتجاوز %2 شريحة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than %2 MB of titles and notes; decks with up to %2 MB of text are read</source>
        <extracomment>%1 is the file name, %2 the most text read in megabytes (&quot;64&quot;).</extracomment>
        <translation>يضم &apos;%1&apos; أكثر من %2 ميغابايت من العناوين والملاحظات؛ تُقرأ العروض التي لا يتجاوز نصها %2 ميغابايت</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be read: it is not a PowerPoint deck (.pptx): %1 holds plain text</source>
        <extracomment>%1 is the file name (twice).</extracomment>
        <translation>تعذرت قراءة «%1»: إنه ليس عرض PowerPoint تقديميًا (‎.pptx): يحتوي %1 على نص عادي</translation>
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
    <message>
        <source>Layout</source>
        <extracomment>How the Word document lays the slides out; the choice beside it names the layouts.</extracomment>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Script</source>
        <extracomment>Layout of the Word document: each slide&apos;s header, then its notes.</extracomment>
        <translation>نص</translation>
    </message>
    <message>
        <source>Storyboard</source>
        <extracomment>Layout of the Word document: a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>لوحة القصة</translation>
    </message>
    <message>
        <source>Storyboard: each slide&apos;s picture beside its notes, in a Word document</source>
        <extracomment>Tip on the layout choice: a storyboard is a table of each slide&apos;s picture beside its notes.</extracomment>
        <translation>لوحة القصة: صورة كل شريحة بجانب ملاحظاتها، في مستند Word</translation>
    </message>
    <message>
        <source>Slide pictures need LibreOffice</source>
        <extracomment>Under the layout choice when LibreOffice is not installed: without it a storyboard shows each slide&apos;s text instead of its picture.</extracomment>
        <translation>تحتاج صور الشرائح إلى LibreOffice</translation>
    </message>
    <message>
        <source>Adds each slide&apos;s words and reading time, and the whole script&apos;s, at %1 words a minute</source>
        <extracomment>Tip on the &quot;Reading time&quot; check box; %1 is the words read a minute (140).</extracomment>
        <translation>يضيف كلمات كل شريحة ومدة قراءتها، وكلمات النص كله ومدة قراءته، بمعدل %1 كلمة في الدقيقة</translation>
    </message>
    <message>
        <source>Leaves out the slides whose notes are empty; the others keep their numbers</source>
        <extracomment>Tip on the &quot;Skip slides without notes&quot; check box.</extracomment>
        <translation>يستبعد الشرائح الخالية من الملاحظات، وتحتفظ الشرائح الأخرى بأرقامها</translation>
    </message>
    <message>
        <source>Hidden slides are written like any other slide</source>
        <extracomment>Tip on the Hidden slides choice &quot;Include&quot;.</extracomment>
        <translation>تُكتب الشرائح المخفية مثل أي شريحة أخرى</translation>
    </message>
    <message>
        <source>Hidden slides are written, their headers marked &quot;(hidden)&quot;</source>
        <extracomment>Tip on the Hidden slides choice &quot;Mark&quot;.</extracomment>
        <translation>تُكتب الشرائح المخفية، وتُميَّز عناوينها بالعلامة «(hidden)»</translation>
    </message>
    <message>
        <source>Hidden slides are left out of the script, and out of its reading time</source>
        <extracomment>Tip on the Hidden slides choice &quot;Leave out&quot;.</extracomment>
        <translation>تُستبعد الشرائح المخفية من النص ومن مدة قراءته</translation>
    </message>
    <message>
        <source>One script for all decks</source>
        <extracomment>Check box, shown with several decks loaded: one script holding every deck, instead of a script per deck in a folder.</extracomment>
        <translation>نص واحد لكل العروض التقديمية</translation>
    </message>
    <message>
        <source>Writes the decks into one script, a part for each deck in the order listed, instead of a script per deck in a folder</source>
        <extracomment>Tip on the &quot;One script for all decks&quot; check box.</extracomment>
        <translation>يكتب العروض التقديمية في نص واحد، جزءًا لكل عرض بترتيب القائمة، بدلًا من نص لكل عرض في مجلد</translation>
    </message>
    <message>
        <source>A storyboard is written one deck at a time: export the decks to a folder</source>
        <extracomment>Tip on the greyed Storyboard layout while &quot;One script for all decks&quot; is checked.</extracomment>
        <translation>تُكتب لوحة القصة لكل عرض تقديمي على حدة: صدّر العروض التقديمية إلى مجلد</translation>
    </message>
</context>
<context>
    <name>notes_export::WriteErrorText</name>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a file cannot be written; %1 is a folder&apos;s full path.</extracomment>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <extracomment>Why a file cannot be written: the path %1 names a file where a folder should be.</extracomment>
        <translation>%1 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file cannot be written: the name is a device, a pipe or a socket.</extracomment>
        <translation>إنه ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a symbolic link owned by another user in the shared folder %1</source>
        <extracomment>Why a file cannot be written; %1 is a shared folder such as /tmp.</extracomment>
        <translation>إنه رابط رمزي يملكه مستخدم آخر في المجلد المشترك %1</translation>
    </message>
    <message>
        <source>it is the deck being read</source>
        <translation>إنه العرض التقديمي الجاري قراءته</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>لا يوجد إذن بالكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only disk</source>
        <translation>المجلد %1 على قرص للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)</source>
        <extracomment>%1 is the folder, %2 the room left and %3 the room needed, in KB.</extracomment>
        <translation>القرص الذي يضم المجلد %1 ممتلئ (%2 كيلوبايت متاحة، %3 كيلوبايت مطلوبة)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder %1 does not take new files</source>
        <extracomment>Why a file cannot be written: %1 is a folder of the system&apos;s own, such as /proc.</extracomment>
        <translation>المجلد %1 لا يقبل ملفات جديدة</translation>
    </message>
    <message>
        <source>its name is only an extension, with nothing before the dot</source>
        <translation>اسمه امتداد فقط، ولا شيء قبل النقطة</translation>
    </message>
    <message>
        <source>its name ends in a dot, with no extension after it</source>
        <translation>ينتهي اسمه بنقطة، دون امتداد بعدها</translation>
    </message>
    <message>
        <source>Cannot write: the file name is empty</source>
        <translation>تتعذر الكتابة: اسم الملف فارغ</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it cannot be written.</extracomment>
        <translation>تتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>its name has no extension: end it in .docx, .txt, .md or .json</source>
        <translation>اسمه بلا امتداد: اجعله ينتهي بـ .docx أو .txt أو .md أو .json</translation>
    </message>
</context>
</TS>
