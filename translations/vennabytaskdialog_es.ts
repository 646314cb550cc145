<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Excepción desconocida</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>¿Desea guardar su trabajo?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>Si desea conservar los cambios, debe guardar su trabajo.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>To&amp;dos</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>Vínculos de comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>Haga clic para ver más</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>Haga clic para ocultar</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar los detalles</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Mostrar los detalles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>Cancelar</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question or shield.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio or verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; is not a factor from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print: unknown field &apos;%1&apos; (button, button-name, radio, verified)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
