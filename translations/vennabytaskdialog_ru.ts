<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестное исключение</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>Вы хотите сохранить свою работу?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>Чтобы не потерять изменения, сохраните свою работу.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Не сохранять</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>В&amp;се</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>Командные ссылки</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Щит</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>Нажмите, чтобы увидеть больше</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>Нажмите, чтобы скрыть</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Показать подробности</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>Отмена</translation>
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
        <translation>Показывает диалоговое окно задачи, описанное опциями (или JSON-объектом с теми
же полями по именам, например {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]}),
и выводит выбор пользователя одной строкой JSON, всегда в таком виде
(эти четыре поля в этом порядке, пробел после каждого двоеточия и запятой):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName — имя стандартной кнопки или надпись пользовательской кнопки без
её примечания; radio равно 0, если переключателей нет. С --print выводятся
только запрошенные значения, по одному в строке, например --print button даёт: 101
Стандартные кнопки имеют номера ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; пользовательские кнопки —
100, 101, ..., переключатели — 200, 201, ... в заданном порядке.

С --progress индикатор прогресса следует за числами (от 0 до 100, по одному
в строке), читаемыми со стандартного ввода; конец ввода после 100 закрывает
диалог с результатом OK (1). Кнопка «Отмена» завершает его с результатом
Cancel (2), чтобы сценарий мог остановить источник данных.

Код возврата:
  0  выбрана кнопка
  1  диалог отменён или закрыт (кнопка 2)
  2  ошибка использования: неверная опция, значок, кнопка, JSON-документ или
     значение прогресса
  3  нет доступного дисплея (запустите через xvfb-run -a)
  4  не удалось показать диалог</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>Заголовок окна.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>Основная инструкция.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>Содержимое; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; показываются как ссылки.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>Текст, который показывается, когда пользователь разворачивает диалог.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>Нижний колонтитул.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>Значок нижнего колонтитула, имена как для --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>Стандартная кнопка (можно повторять): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall или help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>Пользовательская кнопка, от 100 и выше (можно повторять); \n отделяет примечание командной ссылки.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>Показывает пользовательские кнопки как командные ссылки.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>Переключатель, от 200 и выше (можно повторять).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>Номер (или стандартное имя) кнопки по умолчанию.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>Номер переключателя, выбранного изначально.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>Текст флажка подтверждения.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Клавиша Escape и кнопка закрытия окна отменяют диалог.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>Показывает развёрнутый текст с самого начала.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>Показывает вместо этого классическое окно сообщения (в нём нет индикатора прогресса: несовместимо с --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>Показывает индикатор прогресса, получающий данные со стандартного ввода.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>Читает описание из JSON-файла или, если указан -, со стандартного ввода.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>Сохраняет диалог в PNG-файл таким, каким он выглядит после показа, без дисплея, и завершает работу.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>Масштаб снимка экрана (по умолчанию 1).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: неизвестный значок &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: неизвестная кнопка &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; не является ни числом, ни именем кнопки</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; не является числом</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: поле &quot;%1&quot;: ожидается %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: неизвестное поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: не удаётся прочитать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: некорректный JSON в позиции %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: описание должно быть JSON-объектом</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: поле &quot;%1&quot; указано дважды</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; не является коэффициентом от %3 до %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: только вместе с --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: пустое имя файла</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: стандартный ввод не может передавать одновременно JSON-описание и прогресс (укажите для --json файл)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: классическое окно сообщения (--old-style) не показывает прогресс</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>стандартный ввод закрыт</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>стандартный ввод не открыт для чтения</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>стандартный ввод не является ни каналом, ни файлом, ни терминалом</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: не удаётся открыть дисплей (%2); запустите программу под Xvfb: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>не удалось закодировать изображение</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>не удаётся создать файл в его папке: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>удалось записать только %1 из %2 байт</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
Ограничения входных данных (превышение — ошибка использования):
  --json       описание не более %1 MiB (%2 байт)
  --progress   строки не более %3 байт, не считая конца строки
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>размер превышает %1 байт</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; на стандартном вводе не является числом</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: строка на стандартном вводе длиннее %1 байт: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: диалог не появился</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: не удаётся записать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Введите &apos;%1 --help&apos;, чтобы увидеть список опций.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1; подавайте данные через канал или из файла</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы); запустите программу под Xvfb: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>не удалось показать диалог (результат %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Плагин платформы: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>Где находятся плагины платформы.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Тема платформы.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>Дополнительный плагин для загрузки (можно повторять).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>Геометрия окна, например 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>Значок окна.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Заголовок окна.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>Располагает элементы диалога справа налево.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>Восстанавливает предыдущий сеанс.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>Стиль виджетов, например Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Таблица стилей для виджетов.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>Выводит, сколько виджетов осталось в конце.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>X-дисплей вместо $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>То же, что -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>Имя экземпляра окна (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>Используемый X-визуал (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>Никогда не захватывает мышь (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>Захватывает мышь даже под отладчиком (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Опции Qt, передаваемые Qt (с одним или двумя дефисами):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>имя значка</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>целое число от -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>строка или список строк</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>Показывает диалог в этих цветах вместо цветов рабочего стола: light, dark, high-contrast (чёрное на белом) или high-contrast-inverse (белое на чёрном).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: неизвестная цветовая схема &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  диалог закрыт по --timeout; тогда ответ заканчивается на &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
С --yes-no ответ no завершает работу с кодом 1, как отмена. С --exit-status button
кодом завершения становится номер выбранной кнопки (6 yes, 7 no, 100 первая
собственная кнопка).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>Главный значок: none, error, warning, information, question, shield, имя из темы значков рабочего стола (например, drive-harddisk) или файл PNG либо SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>Значок окна, задаётся как для --icon (кроме шести имён).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>С --progress: начинает с индикатора занятости; строка ввода pulsate переключает на него, а число обратно на полосу, строка, начинающаяся с #, заменяет содержимое.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>С --progress: закрывает диалог с OK, когда ввод достигает 100 или заканчивается.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>С --progress: не показывает кнопку «Отмена».</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>С --progress: неверная строка ввода — ошибка использования (2), а не предупреждение с пропуском строки.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>Добавляет кнопки yes и no; код завершения 0 для yes и 1 для no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>Что сообщает код завершения: chosen (0 выбрано, 1 отменено; по умолчанию) или button (номер выбранной кнопки, собственные кнопки до 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>Закрывает диалог через столько секунд, как если бы была нажата кнопка по умолчанию; код завершения тогда 5, а ответ заканчивается на &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>Ширина окна в пикселях; тексты переносятся по ней, кнопки, которым нужно больше, расширяют окно, а экран ограничивает его.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>Выводит только это поле ответа вместо строки JSON (можно повторять, по значению в строке, в заданном порядке): button, button-name, radio, verified или timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: нет файла изображения &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: неизвестный режим &apos;%2&apos; (chosen, button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; — не целое число секунд больше 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; — не целое число пикселей больше 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: код завершения вмещает не более %1 собственных кнопок</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: только с --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: неизвестное поле &apos;%2&apos; (button, button-name, radio, verified, timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (строка %2); строка пропущена</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; — не значок темы значков и не читаемый файл PNG или SVG</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: поле &quot;screenshot&quot; не принимается: описание никогда не выбирает файл для записи; укажите --screenshot в командной строке</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>нечего показывать: задайте диалогу текст (--instruction, --content, --title, --footer, --expanded, --verify), кнопку (--button, --custom, --yes-no), переключатель (--radio) или --progress — опциями или в описании --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: классическое окно сообщения (--old-style) закрывается своей собственной кнопкой по умолчанию, когда истекает --timeout</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: файл &apos;%2&apos; не существует</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; не является обычным файлом</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: размер &apos;%2&apos; превышает %3 байт</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: соединение с дисплеем (%2) потеряно; ответа на диалог нет
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>стандартный вывод закрыт, и ответ был бы потерян; перенаправьте его в &gt;/dev/null, чтобы отбросить ответ</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>не удаётся записать ответ в стандартный вывод: %1</translation>
    </message>
</context>
</TS>
