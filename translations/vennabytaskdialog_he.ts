<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>חריגה לא ידועה</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>האם לשמור את העבודה שלך?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>כדי לשמור על השינויים, עליך לשמור את העבודה.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;אל תשמור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>כול&amp;ם</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>קישורי פקודה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>מגן</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>לחץ כדי לראות עוד</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>לחץ כדי להסתיר</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>הסתר פרטים</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>הצג פרטים</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>ביטול</translation>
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
        <translation>מציג תיבת דו-שיח של משימה אחת כפי שהאפשרויות מתארות אותה (או אובייקט JSON
עם אותם שדות לפי שם, למשל {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
ומדפיס את בחירת המשתמש כשורת JSON אחת, תמיד בצורה הזאת
(ארבעת השדות האלה בסדר הזה, רווח אחרי כל נקודתיים וכל פסיק):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName הוא שם של לחצן סטנדרטי או הכיתוב של לחצן מותאם אישית בלי
ההערה שלו; radio הוא 0 כשאין לחצני בחירה. עם --print מודפסים רק הערכים
שהתבקשו, אחד בכל שורה, למשל --print button נותן: 101
הלחצנים הסטנדרטיים ממוספרים ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; לחצנים מותאמים אישית
100, 101, ... ולחצני בחירה 200, 201, ... לפי הסדר שבו ניתנו.

עם --progress הפס עוקב אחר המספרים (0 עד 100, אחד בכל שורה) שנקראים
מהקלט התקני; סוף הקלט אחרי 100 סוגר את תיבת הדו-שיח עם OK (1). ביטול
מסיים אותה עם Cancel (2) כדי שהסקריפט יוכל לעצור את התהליך שמפיק את הנתונים.

מצב יציאה:
  0  נבחר לחצן
  1  תיבת הדו-שיח בוטלה או נסגרה (לחצן 2)
  2  שגיאת שימוש: אפשרות, סמל, לחצן, מסמך JSON או ערך התקדמות שגויים
  3  אין תצוגה זמינה (יש להריץ תחת xvfb-run -a)
  4  לא ניתן היה להציג את תיבת הדו-שיח</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>כותרת החלון.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>ההוראה הראשית.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>התוכן; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; מוצגים כקישורים.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>הטקסט שמוצג כשהמשתמש מרחיב את תיבת הדו-שיח.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>הכותרת התחתונה.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>הסמל של הכותרת התחתונה, בשמות כמו עבור --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>לחצן סטנדרטי (ניתן לחזור עליו): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall או help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>לחצן מותאם אישית, מ-100 ומעלה (ניתן לחזור עליו); \n מפריד את ההערה של קישור פקודה.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>מציג את הלחצנים המותאמים אישית כקישורי פקודה.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>לחצן בחירה, מ-200 ומעלה (ניתן לחזור עליו).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>המספר (או השם הסטנדרטי) של לחצן ברירת המחדל.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>המספר של לחצן הבחירה שנבחר בהתחלה.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>הטקסט של תיבת הסימון לאימות.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Escape ולחצן הסגירה של החלון מבטלים את תיבת הדו-שיח.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>מציג את הטקסט המורחב כבר מההתחלה.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>מציג במקום זאת תיבת הודעה קלאסית (אין בה פס התקדמות: לא עם --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>מציג פס התקדמות שמוזן מהקלט התקני.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>קורא את התיאור מקובץ JSON, או מהקלט התקני עם -.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>מצייר את תיבת הדו-שיח כפי שהיא נראית לאחר הצגתה לקובץ PNG, בלי תצוגה, ויוצא.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>קנה המידה של צילום המסך (ברירת מחדל 1).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: סמל לא ידוע &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: לחצן לא ידוע &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; אינו מספר ואינו שם של לחצן</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; אינו מספר</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: השדה &quot;%1&quot; חייב להיות %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: השדה &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: שדה לא ידוע &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: לא ניתן לקרוא את &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: JSON פגום בהיסט %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: התיאור חייב להיות אובייקט JSON</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: השדה &quot;%1&quot; ניתן פעמיים</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; אינו מקדם בין %3 ל-%4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: רק עם --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: שם הקובץ ריק</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: הקלט התקני אינו יכול לשאת גם את תיאור ה-JSON וגם את ההתקדמות (יש לציין קובץ עבור --json)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: תיבת הודעה קלאסית (--old-style) אינה מציגה התקדמות</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>הקלט התקני סגור</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>הקלט התקני אינו פתוח לקריאה</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>הקלט התקני אינו צינור, קובץ או מסוף</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: לא ניתן לפתוח את התצוגה (%2); יש להריץ תחת Xvfb: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>לא ניתן היה לקודד את התמונה</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>לא ניתן ליצור קובץ בתיקייה שלו: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>רק %1 מתוך %2 בתים נכתבו</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
מגבלות הקלט (חריגה מהן היא שגיאת שימוש):
  --json       תיאור של %1 MiB לכל היותר (%2 בתים)
  --progress   שורות של %3 בתים לכל היותר, בלי לספור את סוף השורה
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>גודלו עולה על %1 בתים</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; בקלט התקני אינו מספר</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: שורה בקלט התקני ארוכה מ-%1 בתים: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: תיבת הדו-שיח לא הופיעה</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: לא ניתן לכתוב את &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>ניתן להריץ &apos;%1 --help&apos; כדי לראות את האפשרויות.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1; יש להזין אותו מצינור או מקובץ</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>לא נמצאה תצוגה (DISPLAY ו-WAYLAND_DISPLAY אינם מוגדרים); יש להריץ תחת Xvfb: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>לא ניתן היה להציג את תיבת הדו-שיח (תוצאה %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>תוסף הפלטפורמה: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>היכן נמצאים תוספי הפלטפורמה.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>ערכת הנושא של הפלטפורמה.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>תוסף נוסף לטעינה (ניתן לחזור עליו).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>הגאומטריה של החלון, למשל 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>הסמל של החלון.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>הכותרת של החלון.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>פורס את תיבת הדו-שיח מימין לשמאל.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>משחזר הפעלה קודמת.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>סגנון הווידג&apos;טים, למשל Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>גיליון סגנונות לווידג&apos;טים.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>מדפיס כמה ווידג&apos;טים נותרו בסוף.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>תצוגת ה-X במקום $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>כמו האפשרות -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>שם המופע של החלון (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>ה-visual של X שבו יש להשתמש (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>אף פעם אינו תופס את העכבר (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>תופס את העכבר גם תחת מנפה שגיאות (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
האפשרויות של Qt, מועברות ל-Qt (עם מקף אחד או שניים):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>מחרוזת</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true או false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>שם של סמל</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>מספר שלם בין -2147483648 ל-2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>מחרוזת או רשימת מחרוזות</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>מציג את תיבת הדו-שיח בצבעים האלה במקום בצבעי שולחן העבודה: light, dark, high-contrast (שחור על לבן) או high-contrast-inverse (לבן על שחור).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: ערכת צבעים לא ידועה &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  ‏--timeout סגר את תיבת הדו-שיח; התשובה מסתיימת אז ב-&quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
עם --yes-no, ‏no יוצא עם 1 כמו ביטול. עם --exit-status button
המצב הוא במקום זאת מספר הכפתור שנבחר (6 ‏yes, ‏7 ‏no, ‏100 הכפתור
המותאם הראשון).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>הסמל הראשי: none,‏ error,‏ warning,‏ information,‏ question,‏ shield, שם מערכת הסמלים של שולחן העבודה (למשל drive-harddisk) או קובץ PNG או SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>סמל החלון, בשם כמו ב-‎--icon (פרט לששת השמות).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>עם --progress: מתחיל בפס עסוק; שורת קלט pulsate עוברת אליו ומספר חוזר לפס, שורה שמתחילה ב-# מחליפה את התוכן.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>עם --progress: סוגר את תיבת הדו-שיח עם OK כשהקלט מגיע ל-100 או מסתיים.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>עם --progress: לא מציג כפתור ביטול.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>עם --progress: שורת קלט שגויה היא שגיאת שימוש (2) במקום אזהרה ודילוג.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>מוסיף את הכפתורים yes ו-no; מצב היציאה הוא 0 עבור yes ו-1 עבור no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>מה מצב היציאה מציין: chosen (0 נבחר, 1 בוטל; ברירת המחדל) או button (מספר הכפתור שנבחר, כפתורים מותאמים עד 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>סוגר את תיבת הדו-שיח לאחר מספר שניות זה כאילו נלחץ כפתור ברירת המחדל; מצב היציאה הוא אז 5 והתשובה מסתיימת ב-&quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>רוחב החלון בפיקסלים; הטקסטים נגלשים בתוכו, לחצנים שצריכים יותר מרחיבים אותו והמסך מגביל אותו.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>מדפיס רק שדה זה של התשובה במקום שורת ה-JSON (ניתן לחזור, ערך בכל שורה, בסדר שניתן): button,‏ button-name,‏ radio,‏ verified או timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: אין קובץ תמונה &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: מצב לא ידוע &apos;%2&apos; (chosen,‏ button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; אינו מספר שלם של שניות גדול מ-0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; אינו מספר שלם של פיקסלים גדול מ-0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: מצב יציאה נושא לכל היותר %1 כפתורים מותאמים</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: רק עם --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: שדה לא ידוע &apos;%2&apos; (button,‏ button-name,‏ radio,‏ verified,‏ timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (שורה %2); מדלגים על השורה</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; אינו סמל ממערכת הסמלים ואינו קובץ PNG או SVG קריא</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: השדה &quot;screenshot&quot; אינו מתקבל: תיאור לעולם אינו בוחר קובץ לכתיבה; יש לציין --screenshot בשורת הפקודה</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>אין מה להציג: יש לתת לתיבת הדו-שיח טקסט (--instruction, --content, --title, --footer, --expanded, --verify), לחצן (--button, --custom, --yes-no), לחצן בחירה (--radio) או --progress, כאפשרויות או בתיאור --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: תיבת הודעה קלאסית (--old-style) נסגרת בלחצן ברירת המחדל שלה כאשר --timeout מסתיים</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: אין קובץ &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: גודלו של &apos;%2&apos; עולה על %3 בתים</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: החיבור לתצוגה (%2) אבד; לא ניתנה תשובה לתיבת הדו-שיח
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>הפלט התקני סגור, ולכן התשובה תאבד; יש להפנות אותו אל &gt;/dev/null כדי להשליך את התשובה</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>לא ניתן לכתוב את התשובה לפלט התקני: %1</translation>
    </message>
</context>
</TS>
