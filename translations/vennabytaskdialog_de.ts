<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannte Ausnahme</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>Möchten Sie Ihre Arbeit speichern?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>Wenn Sie Ihre Änderungen behalten möchten, sollten Sie Ihre Arbeit speichern.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>A&amp;lle</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>Befehlslinks</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>Klicken, um mehr zu sehen</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>Klicken zum Ausblenden</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Details einblenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>Abbrechen</translation>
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
        <translation>Zeigt einen Aufgabendialog, den die Optionen beschreiben (oder ein JSON-Objekt
mit denselben Feldern nach Namen, z. B. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]}),
und gibt die Wahl des Benutzers als eine JSON-Zeile aus, immer in dieser Form
(diese vier Felder in dieser Reihenfolge, ein Leerzeichen nach jedem Doppelpunkt
und Komma):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName ist der Name einer Standardschaltfläche oder die Beschriftung einer
eigenen Schaltfläche ohne ihre Notiz; radio ist 0 ohne Optionsfelder. Mit
--print werden nur die erfragten Werte ausgegeben, einer je Zeile, z. B.
ergibt --print button: 101
Standardschaltflächen haben die Nummern ok 1, cancel 2, abort 3, retry 4,
ignore 5, yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; eigene
Schaltflächen 100, 101, ... und Optionsfelder 200, 201, ... in der angegebenen
Reihenfolge.

Mit --progress folgt der Balken den Zahlen (0 bis 100, eine je Zeile), die von
der Standardeingabe gelesen werden; das Ende der Eingabe nach 100 schließt den
Dialog mit OK (1). Abbrechen beendet ihn mit Cancel (2), damit das Skript den
Erzeuger anhalten kann.

Exit-Status:
  0  eine Schaltfläche wurde gewählt
  1  der Dialog wurde abgebrochen oder geschlossen (Schaltfläche 2)
  2  Aufruffehler: eine falsche Option, ein falsches Symbol, eine falsche
     Schaltfläche, ein falsches JSON-Dokument oder ein falscher Fortschrittswert
  3  keine Anzeige verfügbar (mit xvfb-run -a starten)
  4  der Dialog konnte nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>Der Fenstertitel.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>Die Hauptanweisung.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>Der Inhalt; &lt;a href=&quot;...&quot;&gt;Links&lt;/a&gt; werden als Links angezeigt.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>Der Text, der erscheint, wenn der Benutzer den Dialog aufklappt.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>Die Fußzeile.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>Das Symbol der Fußzeile, benannt wie bei --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>Eine Standardschaltfläche (wiederholbar): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall oder help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>Eine eigene Schaltfläche, ab 100 (wiederholbar); \n trennt die Notiz eines Befehlslinks ab.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>Zeigt die eigenen Schaltflächen als Befehlslinks.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>Ein Optionsfeld, ab 200 (wiederholbar).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>Die Nummer (oder der Standardname) der Vorgabeschaltfläche.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>Die Nummer des anfangs gewählten Optionsfelds.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>Der Text des Bestätigungskästchens.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Escape und die Schließen-Schaltfläche des Fensters brechen den Dialog ab.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>Zeigt den aufgeklappten Text von Anfang an.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>Zeigt stattdessen ein klassisches Meldungsfenster (ohne Fortschrittsbalken: nicht mit --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>Zeigt einen Fortschrittsbalken, der aus der Standardeingabe gespeist wird.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>Liest die Beschreibung aus einer JSON-Datei oder, mit -, aus der Standardeingabe.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>Zeichnet den Dialog, wie er angezeigt aussieht, ohne Anzeige in eine PNG-Datei und endet.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>Der Maßstab des Bildschirmfotos (Vorgabe 1).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: unbekanntes Symbol &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: unbekannte Schaltfläche &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; ist weder eine Zahl noch ein Schaltflächenname</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: Feld &quot;%1&quot; muss %2 sein</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: unbekanntes Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: fehlerhaftes JSON an Position %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: die Beschreibung muss ein JSON-Objekt sein</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: Feld &quot;%1&quot; ist doppelt angegeben</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; ist kein Faktor von %3 bis %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: nur mit --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: die Standardeingabe kann nicht zugleich die JSON-Beschreibung und den Fortschritt liefern (geben Sie --json eine Datei)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: ein klassisches Meldungsfenster (--old-style) zeigt keinen Fortschritt</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>die Standardeingabe ist geschlossen</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>die Standardeingabe ist nicht zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>die Standardeingabe ist weder Pipe noch Datei noch Terminal</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: die Anzeige kann nicht geöffnet werden (%2); unter Xvfb starten: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
Grenzen der Eingabe (mehr ist ein Aufruffehler):
  --json       eine Beschreibung von höchstens %1 MiB (%2 Bytes)
  --progress   Zeilen von höchstens %3 Bytes, das Zeilenende nicht mitgezählt
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>sie ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; auf der Standardeingabe ist keine Zahl</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: eine Zeile auf der Standardeingabe ist länger als %1 Bytes: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: der Dialog ist nicht erschienen</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>&apos;%1 --help&apos; zeigt die Optionen.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1; speisen Sie sie aus einer Pipe oder einer Datei</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); unter Xvfb starten: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>der Dialog konnte nicht angezeigt werden (Ergebnis %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Das Plattform-Plugin: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>Wo die Plattform-Plugins liegen.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Das Plattform-Thema.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>Ein zusätzlich zu ladendes Plugin (wiederholbar).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>Die Geometrie des Fensters, etwa 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Das Symbol des Fensters.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Der Titel des Fensters.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>Ordnet den Dialog von rechts nach links an.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>Stellt eine frühere Sitzung wieder her.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>Der Widget-Stil, z. B. Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Ein Stylesheet für die Widgets.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>Gibt aus, wie viele Widgets am Ende übrig sind.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>Die X-Anzeige statt $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>Dasselbe wie -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>Der Instanzname des Fensters (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>Das zu verwendende X-Visual (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>Fängt die Maus nie ein (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>Fängt die Maus auch unter einem Debugger ein (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Optionen von Qt, an Qt weitergereicht (mit einem Bindestrich oder zwei):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>ein Symbolname</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>eine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>eine Zeichenkette oder eine Liste von Zeichenketten</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>Zeigt den Dialog in diesen Farben statt in denen der Arbeitsumgebung: light, dark, high-contrast (schwarz auf weiß) oder high-contrast-inverse (weiß auf schwarz).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: unbekanntes Farbschema &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout hat den Dialog geschlossen; die Antwort endet dann mit &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
Mit --yes-no endet no mit 1 wie ein Abbruch. Mit --exit-status button ist
der Status stattdessen die Nummer der gewählten Schaltfläche (6 yes, 7 no,
100 die erste eigene Schaltfläche).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>Das Hauptsymbol: none, error, warning, information, question, shield, ein Name aus dem Symbolthema der Arbeitsumgebung (z. B. drive-harddisk) oder eine PNG- oder SVG-Datei.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>Das Fenstersymbol, benannt wie bei --icon (außer den sechs Namen).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>Mit --progress: beginnt mit einem Beschäftigt-Balken; eine Eingabezeile pulsate schaltet zu ihm und eine Zahl zurück zum Balken, eine Zeile mit # am Anfang ersetzt den Inhalt.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>Mit --progress: schließt den Dialog mit OK, wenn die Eingabe 100 erreicht oder endet.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>Mit --progress: zeigt keine Abbrechen-Schaltfläche.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>Mit --progress: eine ungültige Eingabezeile ist ein Aufruffehler (2), statt mit einer Warnung übersprungen zu werden.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>Fügt die Schaltflächen yes und no hinzu; der Exit-Status ist 0 für yes und 1 für no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>Was der Exit-Status angibt: chosen (0 gewählt, 1 abgebrochen; die Vorgabe) oder button (die Nummer der gewählten Schaltfläche, eigene Schaltflächen bis 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>Schließt den Dialog nach so vielen Sekunden, als wäre seine Standardschaltfläche gedrückt worden; der Exit-Status ist dann 5 und die Antwort endet mit &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>Die Breite des Fensters in Pixeln; die Texte werden darin umbrochen, Schaltflächen, die mehr brauchen, verbreitern es, und der Bildschirm begrenzt es.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>Gibt statt der JSON-Zeile nur dieses Feld der Antwort aus (wiederholbar, ein Wert je Zeile, in der angegebenen Reihenfolge): button, button-name, radio, verified oder timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: keine Bilddatei &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: unbekannter Modus &apos;%2&apos; (chosen, button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; ist keine ganze Zahl von Sekunden über 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; ist keine ganze Zahl von Pixeln über 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: ein Exit-Status fasst höchstens %1 eigene Schaltflächen</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: nur mit --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: unbekanntes Feld &apos;%2&apos; (button, button-name, radio, verified, timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (Zeile %2); die Zeile wird übersprungen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; ist weder ein Symbol des Symbolthemas noch eine lesbare PNG- oder SVG-Datei</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: Feld &quot;screenshot&quot; wird nicht angenommen: eine Beschreibung wählt nie eine Datei zum Schreiben; geben Sie --screenshot auf der Befehlszeile an</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>nichts anzuzeigen: geben Sie dem Dialog einen Text (--instruction, --content, --title, --footer, --expanded, --verify), eine Schaltfläche (--button, --custom, --yes-no), ein Optionsfeld (--radio) oder --progress, als Optionen oder in einer Beschreibung für --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: ein klassisches Meldungsfenster (--old-style) schließt sich mit seiner eigenen Standardschaltfläche, wenn --timeout abläuft</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: die Datei &apos;%2&apos; gibt es nicht</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: &apos;%2&apos; ist länger als %3 Bytes</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: die Verbindung zur Anzeige (%2) ist abgebrochen; der Dialog wurde nicht beantwortet
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>die Standardausgabe ist geschlossen, die Antwort ginge also verloren; leiten Sie sie mit &gt;/dev/null um, um die Antwort zu verwerfen</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>die Antwort kann nicht in die Standardausgabe geschrieben werden: %1</translation>
    </message>
</context>
</TS>
