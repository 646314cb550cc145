<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>استثناء غير معروف</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>هل تريد حفظ عملك؟</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>إذا أردت الاحتفاظ بتغييراتك فعليك حفظ عملك.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>لا &amp;تحفظ</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>أ&amp;لغِ</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>ال&amp;جميع</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>روابط الأوامر</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>درع</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>انقر لرؤية المزيد</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>انقر للإخفاء</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>أخفِ التّفاصيل</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>أظهر التّفاصيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>taskdialog</name>
    <message>
        <source>Shows one task dialog described by the options (or by a JSON object
with the same fields by name, e.g. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
and prints what the user chose as one line of JSON, always in this form
(these four fields in this order, a space after each colon and comma):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName is a common button&apos;s name or a custom button&apos;s caption without
its note; radio is 0 without radio buttons. With --print only the values
asked for are printed, one a line, e.g. --print button gives: 101
Common buttons are numbered ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; custom buttons 100,
101, ... and radio buttons 200, 201, ... in the order given.

With --progress the bar follows the numbers (0 to 100, one per line) read
from standard input; the end of the input after 100 closes the dialog
with OK (1). Cancel ends it with Cancel (2) so that the script can stop
the producer.

Exit status:
  0  a button was chosen
  1  the dialog was cancelled or closed (button 2)
  2  usage error: a bad option, icon, button, JSON document or progress value
  3  no display is available (run it under xvfb-run -a)
  4  the dialog could not be shown</source>
        <translation>يعرض مربع حوار مهمة واحدًا تصفه الخيارات (أو كائن JSON بالحقول نفسها
بأسمائها، مثل {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
ويطبع اختيار المستخدم كسطر JSON واحد، دائمًا بهذا الشكل
(هذه الحقول الأربعة بهذا الترتيب، مع مسافة بعد كل نقطتين وكل فاصلة):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName هو اسم الزر القياسي أو عنوان الزر المخصص دون ملاحظته؛ وقيمة
radio هي 0 إذا لم توجد أزرار اختيار. مع --print تُطبع القيم المطلوبة فقط،
قيمة في كل سطر، فمثلًا --print button يعطي: 101
تُرقَّم الأزرار القياسية: ok 1، cancel 2، abort 3، retry 4، ignore 5،
yes 6، no 7، all 8، notoall 9، yestoall 10، help 10؛ والأزرار المخصصة
100، 101، ... وأزرار الاختيار 200، 201، ... بالترتيب المعطى.

مع --progress يتبع الشريط الأرقام (من 0 إلى 100، رقم في كل سطر) المقروءة
من الدخل القياسي؛ ونهاية الدخل بعد 100 تغلق مربع الحوار بـ OK (1). والإلغاء
ينهيه بـ Cancel (2) كي يتمكن البرنامج النصي من إيقاف البرنامج المنتِج.

حالة الخروج:
  0  اختير زر
  1  أُلغي مربع الحوار أو أُغلق (الزر 2)
  2  خطأ في الاستخدام: خيار أو أيقونة أو زر أو مستند JSON أو قيمة تقدم
     غير صالحة
  3  لا تتوفر شاشة عرض (شغّله تحت xvfb-run -a)
  4  تعذّر عرض مربع الحوار</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>عنوان النافذة.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>التعليمة الرئيسية.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>المحتوى؛ تُعرض &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; كروابط.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>النص الذي يظهر عندما يوسّع المستخدم مربع الحوار.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>التذييل.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>أيقونة التذييل، بالأسماء نفسها كما في --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>زر قياسي (قابل للتكرار): ok أو yes أو no أو cancel أو abort أو retry أو ignore أو all أو notoall أو yestoall أو help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>زر مخصص، من 100 فصاعدًا (قابل للتكرار)؛ يفصل \n ملاحظة رابط الأمر.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>يعرض الأزرار المخصصة كروابط أوامر.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>زر اختيار، من 200 فصاعدًا (قابل للتكرار).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>رقم الزر الافتراضي (أو اسمه القياسي).</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>رقم زر الاختيار المحدد في البداية.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>نص مربع اختيار التحقق.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>يُلغي مفتاح Escape وزر إغلاق النافذة مربع الحوار.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>يعرض النص الموسّع منذ البداية.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>يعرض بدلًا من ذلك مربع رسالة تقليديًا (بلا شريط تقدم: لا يُستخدم مع --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>يعرض شريط تقدم يُغذّى من الدخل القياسي.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>يقرأ الوصف من ملف JSON، أو من الدخل القياسي مع -.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>يرسم مربع الحوار كما يبدو عند عرضه في ملف PNG، دون شاشة عرض، ثم يخرج.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>مقياس لقطة الشاشة (الافتراضي 1).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: أيقونة غير معروفة &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: زر غير معروف &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; ليس رقمًا ولا اسم زر</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; ليس رقمًا</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: يجب أن يكون الحقل &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: الحقل &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: حقل غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: تعذّرت قراءة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: JSON مشوّه عند الإزاحة %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: يجب أن يكون الوصف كائن JSON</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: الحقل &quot;%1&quot; مذكور مرتين</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; ليس معاملًا من %3 إلى %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: فقط مع --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: اسم الملف فارغ</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: لا يمكن للدخل القياسي أن يحمل وصف JSON والتقدم معًا (أعطِ --json ملفًا)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: مربع الرسالة التقليدي (--old-style) لا يعرض التقدم</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>الدخل القياسي مغلق</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>الدخل القياسي غير مفتوح للقراءة</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>الدخل القياسي ليس أنبوبًا ولا ملفًا ولا طرفية</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: تعذّر فتح شاشة العرض (%2)؛ شغّله تحت Xvfb: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>تعذّر ترميز الصورة</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>تعذّر إنشاء ملف في مجلده: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>لم يُكتب سوى %1 من %2 بايت</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
حدود الدخل (ما يزيد عليها خطأ في الاستخدام):
  --json       وصف بحجم %1 MiB على الأكثر (%2 بايت)
  --progress   أسطر بطول %3 بايت على الأكثر، دون احتساب نهاية السطر
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>حجمه يتجاوز %1 بايت</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; في الدخل القياسي ليس رقمًا</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: سطر في الدخل القياسي أطول من %1 بايت: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: لم يظهر مربع الحوار</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: تعذّرت كتابة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>جرّب &apos;%1 --help&apos; لعرض الخيارات.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1؛ غذِّه من أنبوب أو ملف</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>لم يُعثر على شاشة عرض (المتغيران DISPLAY و WAYLAND_DISPLAY غير مضبوطين)؛ شغّله تحت Xvfb: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>تعذّر عرض مربع الحوار (النتيجة %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>ملحق المنصة: xcb أو wayland أو offscreen أو ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>مكان ملحقات المنصة.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>سمة المنصة.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>ملحق إضافي للتحميل (قابل للتكرار).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>هندسة النافذة، مثل 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>أيقونة النافذة.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>عنوان النافذة.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>يرتّب مربع الحوار من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>يستعيد جلسة سابقة.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>نمط الودجات، مثل Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>ورقة أنماط للودجات.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>يطبع عدد الودجات المتبقية في النهاية.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>شاشة X بدلًا من $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>مثل -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>اسم مثيل النافذة (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>الـ visual في X المراد استخدامه (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>لا يستحوذ على الفأرة أبدًا (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>يستحوذ على الفأرة حتى تحت منقّح الأخطاء (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
خيارات Qt، تُمرَّر إلى Qt (بشرطة واحدة أو اثنتين):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>سلسلة نصية</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true أو false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>اسم أيقونة</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>عدد صحيح من -2147483648 إلى 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>سلسلة نصية أو قائمة سلاسل نصية</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>يعرض مربع الحوار بهذه الألوان بدلًا من ألوان سطح المكتب: light أو dark أو high-contrast (أسود على أبيض) أو high-contrast-inverse (أبيض على أسود).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: مخطط ألوان غير معروف &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  أغلق --timeout مربع الحوار؛ وتنتهي الإجابة حينئذ بـ &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
مع --yes-no يكون رمز الخروج لـ no هو 1 كما في الإلغاء. ومع --exit-status button
يكون رمز الخروج رقم الزر المختار بدلًا من ذلك (6 لـ yes و7 لـ no و100 لأول
زر مخصص).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>الأيقونة الرئيسية: none أو error أو warning أو information أو question أو shield، أو اسم من سمة أيقونات سطح المكتب (مثل drive-harddisk)، أو ملف PNG أو SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>أيقونة النافذة، تُسمّى كما في --icon (عدا الأسماء الستة).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>مع --progress: يبدأ بشريط انشغال؛ سطر الإدخال pulsate يحوّل إليه والرقم يعيد الشريط، والسطر الذي يبدأ بـ # يستبدل المحتوى.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>مع --progress: يغلق مربع الحوار بـ OK عندما يبلغ الإدخال 100 أو ينتهي.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>مع --progress: لا يعرض زر الإلغاء.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>مع --progress: سطر الإدخال غير الصالح خطأ استخدام (2) بدلًا من تحذير وتخطيه.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>يضيف الزرين yes وno؛ ورمز الخروج 0 لـ yes و1 لـ no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>ما يدل عليه رمز الخروج: chosen (0 اختيار، 1 إلغاء؛ الافتراضي) أو button (رقم الزر المختار، والأزرار المخصصة حتى 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>يغلق مربع الحوار بعد هذا العدد من الثواني كأن زره الافتراضي ضُغط؛ ويكون رمز الخروج حينئذ 5 وتنتهي الإجابة بـ &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>عرض النافذة بالبكسل؛ تلتف النصوص داخله، وتوسّعه الأزرار التي تحتاج إلى أكثر منه، وتحدّه الشاشة.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>يطبع هذا الحقل من الإجابة وحده بدلًا من سطر JSON (قابل للتكرار، قيمة في كل سطر، بالترتيب المعطى): button أو button-name أو radio أو verified أو timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: لا يوجد ملف صورة &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: وضع غير معروف &apos;%2&apos; (chosen، button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; ليس عددًا صحيحًا من الثواني أكبر من 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; ليس عددًا صحيحًا من البكسلات أكبر من 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: لا يحمل رمز الخروج أكثر من %1 زرًا مخصصًا</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: مع --progress فقط</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: حقل غير معروف &apos;%2&apos; (button، button-name، radio، verified، timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (السطر %2)؛ تم تخطي السطر</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; ليس أيقونة من سمة الأيقونات ولا ملف PNG أو SVG قابلًا للقراءة</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>عددًا</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: الحقل &quot;screenshot&quot; غير مقبول: لا يختار الوصف أبدًا ملفًا للكتابة؛ استخدم --screenshot في سطر الأوامر</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>لا شيء لعرضه: أعطِ مربع الحوار نصًا (--instruction، --content، --title، --footer، --expanded، --verify) أو زرًا (--button، --custom، --yes-no) أو زر اختيار (--radio) أو --progress، في الخيارات أو في وصف --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: يُغلَق مربع الرسالة التقليدي (--old-style) بزره الافتراضي الخاص عند انقضاء --timeout</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: لا يوجد ملف &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: حجم &apos;%2&apos; يتجاوز %3 بايت</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: انقطع الاتصال بشاشة العرض (%2)؛ لم تتم الإجابة عن مربع الحوار
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>الخرج القياسي مغلق، فستضيع الإجابة؛ وجّهه إلى &gt;/dev/null لتجاهل الإجابة</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>تعذّرت كتابة الإجابة في الخرج القياسي: %1</translation>
    </message>
</context>
</TS>
