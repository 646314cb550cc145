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
        <translation>Muestra un diálogo de tarea descrito por las opciones (o por un objeto JSON
con los mismos campos por nombre, p. ej. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
y escribe lo que eligió el usuario como una línea de JSON, siempre de esta forma
(estos cuatro campos en este orden, un espacio después de cada dos puntos y de
cada coma):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName es el nombre de un botón estándar o el texto de un botón personalizado
sin su nota; radio es 0 si no hay botones de opción. Con --print solo se escriben
los valores pedidos, uno por línea; p. ej., --print button da: 101
Los botones estándar se numeran ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; los botones personalizados
100, 101, ... y los botones de opción 200, 201, ... en el orden dado.

Con --progress la barra sigue los números (de 0 a 100, uno por línea) leídos
de la entrada estándar; el final de la entrada después de 100 cierra el diálogo
con OK (1). Cancelar lo termina con Cancel (2) para que el script pueda detener
al productor.

Estado de salida:
  0  se eligió un botón
  1  el diálogo se canceló o se cerró (botón 2)
  2  error de uso: una opción, un icono, un botón, un documento JSON o un valor
     de progreso incorrecto
  3  no hay ninguna pantalla disponible (ejecútelo con xvfb-run -a)
  4  no se pudo mostrar el diálogo</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>El título de la ventana.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>La instrucción principal.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>El contenido; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; se muestran como vínculos.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>El texto que se muestra cuando el usuario expande el diálogo.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>El pie de página.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>El icono del pie de página, con los mismos nombres que en --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>Un botón estándar (repetible): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall o help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>Un botón personalizado, a partir de 100 (repetible); \n separa la nota de un vínculo de comando.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>Muestra los botones personalizados como vínculos de comando.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>Un botón de opción, a partir de 200 (repetible).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>El número (o el nombre estándar) del botón predeterminado.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>El número del botón de opción seleccionado al principio.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>El texto de la casilla de verificación.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Escape y el botón de cierre de la ventana cancelan el diálogo.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>Muestra el texto expandido desde el principio.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>Muestra en su lugar un cuadro de mensaje clásico (no tiene barra de progreso: no con --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>Muestra una barra de progreso alimentada desde la entrada estándar.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>Lee la descripción de un archivo JSON, o de la entrada estándar con -.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>Guarda en un archivo PNG el diálogo tal como se ve una vez mostrado, sin pantalla, y termina.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>La escala de la captura de pantalla (1 por defecto).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: icono desconocido &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: botón desconocido &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; no es un número ni un nombre de botón</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; no es un número</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: el campo &quot;%1&quot; debe ser %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: campo desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: no se puede leer &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: JSON mal formado en la posición %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: la descripción debe ser un objeto JSON</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: el campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; no es un factor de %3 a %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: solo con --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: el nombre de archivo está vacío</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: la entrada estándar no puede llevar a la vez la descripción JSON y el progreso (dé un archivo a --json)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: un cuadro de mensaje clásico (--old-style) no muestra progreso</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>la entrada estándar está cerrada</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>la entrada estándar no está abierta para lectura</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>la entrada estándar no es una tubería, un archivo ni un terminal</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: no se puede abrir la pantalla (%2); ejecútelo con Xvfb: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>no se puede crear un archivo en su carpeta: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de %2 bytes</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
Límites de la entrada (superarlos es un error de uso):
  --json       una descripción de %1 MiB como máximo (%2 bytes)
  --progress   líneas de %3 bytes como máximo, sin contar el fin de línea
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; en la entrada estándar no es un número</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: una línea de la entrada estándar tiene más de %1 bytes: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: el diálogo no llegó a mostrarse</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Pruebe &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1; aliméntela desde una tubería o un archivo</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); ejecútelo con Xvfb: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>no se pudo mostrar el diálogo (resultado %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>El complemento de plataforma: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>Dónde están los complementos de plataforma.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>El tema de la plataforma.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>Un complemento adicional que cargar (repetible).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>La geometría de la ventana, p. ej. 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>El icono de la ventana.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>El título de la ventana.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>Dispone el diálogo de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>Restaura una sesión anterior.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>El estilo de los widgets, p. ej. Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Una hoja de estilo para los widgets.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>Indica cuántos widgets quedan al final.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>La pantalla X en lugar de $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>Lo mismo que -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>El nombre de instancia de la ventana (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>El visual X que se usará (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>No captura nunca el ratón (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>Captura el ratón incluso bajo un depurador (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Opciones de Qt, que se pasan a Qt (con uno o dos guiones):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>una cadena</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>un nombre de icono</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>un número entero de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>una cadena o una lista de cadenas</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>Muestra el diálogo con estos colores en lugar de los del escritorio: light, dark, high-contrast (negro sobre blanco) o high-contrast-inverse (blanco sobre negro).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: esquema de colores desconocido &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout cerró el diálogo; la respuesta termina entonces con &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
Con --yes-no, no sale con 1 como una cancelación. Con --exit-status button
el estado es en cambio el número del botón elegido (6 yes, 7 no, 100 el
primer botón personalizado).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>El icono principal: none, error, warning, information, question, shield, un nombre del tema de iconos del escritorio (p. ej. drive-harddisk) o un archivo PNG o SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>El icono de la ventana, nombrado como en --icon (salvo los seis nombres).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>Con --progress: empieza con una barra de actividad; una línea pulsate de la entrada cambia a ella y un número vuelve a la barra, una línea que empieza por # sustituye el contenido.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>Con --progress: cierra el diálogo con OK cuando la entrada llega a 100 o termina.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>Con --progress: no muestra el botón Cancelar.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>Con --progress: una línea de entrada incorrecta es un error de uso (2) en vez de un aviso y omitirla.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>Añade los botones yes y no; el estado de salida es 0 para yes y 1 para no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>Lo que indica el estado de salida: chosen (0 elegido, 1 cancelado; por omisión) o button (el número del botón elegido, botones personalizados hasta 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>Cierra el diálogo tras estos segundos como si se pulsara su botón por omisión; el estado de salida es entonces 5 y la respuesta termina con &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>El ancho de la ventana en píxeles; los textos se ajustan a él, los botones que necesitan más la ensanchan y la pantalla la limita.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>Imprime solo este campo de la respuesta en vez de la línea JSON (repetible, un valor por línea, en el orden dado): button, button-name, radio, verified o timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: no hay ningún archivo de imagen &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: modo desconocido &apos;%2&apos; (chosen, button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; no es un número entero de segundos mayor que 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; no es un número entero de píxeles mayor que 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: un estado de salida admite como mucho %1 botones personalizados</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: solo con --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: campo desconocido &apos;%2&apos; (button, button-name, radio, verified, timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (línea %2); se omite la línea</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; no es un icono del tema de iconos ni un archivo PNG o SVG legible</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: el campo &quot;screenshot&quot; no se acepta: una descripción nunca elige un archivo que escribir; indique --screenshot en la línea de órdenes</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>nada que mostrar: dé al diálogo un texto (--instruction, --content, --title, --footer, --expanded, --verify), un botón (--button, --custom, --yes-no), un botón de opción (--radio) o --progress, como opciones o en una descripción --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: un cuadro de mensaje clásico (--old-style) se cierra con su propio botón predeterminado cuando se agota --timeout</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: no existe el archivo &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: &apos;%2&apos; tiene más de %3 bytes</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: se perdió la conexión con la pantalla (%2); el diálogo no se respondió
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>la salida estándar está cerrada, así que la respuesta se perdería; rediríjala con &gt;/dev/null para descartar la respuesta</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>no se puede escribir la respuesta en la salida estándar: %1</translation>
    </message>
</context>
</TS>
