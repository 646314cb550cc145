<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exceção desconhecida</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>Deseja salvar o seu trabalho?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>Se quiser manter as alterações, você deve salvar o seu trabalho.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Não salvar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>Links de comando</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Escudo</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>Clique para ver mais</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>Clique para ocultar</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Mostrar detalhes</translation>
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
        <translation>Mostra um diálogo de tarefa descrito pelas opções (ou por um objeto JSON
com os mesmos campos por nome, p. ex. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
e escreve a escolha do usuário como uma linha de JSON, sempre nesta forma
(estes quatro campos nesta ordem, um espaço depois de cada dois-pontos e vírgula):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName é o nome de um botão predefinido ou o rótulo de um botão personalizado
sem a sua nota; radio é 0 quando não há botões de opção. Com --print, só os
valores pedidos são escritos, um por linha; p. ex., --print button dá: 101
Os botões predefinidos são numerados ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; os botões personalizados
100, 101, ... e os botões de opção 200, 201, ... na ordem indicada.

Com --progress, a barra segue os números (de 0 a 100, um por linha) lidos da
entrada padrão; o fim da entrada depois de 100 fecha o diálogo com OK (1).
Cancelar o encerra com Cancel (2) para que o script possa parar o produtor.

Status de saída:
  0  um botão foi escolhido
  1  o diálogo foi cancelado ou fechado (botão 2)
  2  erro de uso: opção, ícone, botão, documento JSON ou valor de progresso
     inválido
  3  nenhuma tela disponível (execute com xvfb-run -a)
  4  não foi possível mostrar o diálogo</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>O título da janela.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>A instrução principal.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>O conteúdo; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; são mostrados como links.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>O texto mostrado quando o usuário expande o diálogo.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>O rodapé.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>O ícone do rodapé, com os mesmos nomes de --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>Um botão predefinido (repetível): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall ou help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>Um botão personalizado, a partir de 100 (repetível); \n separa a nota de um link de comando.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>Mostra os botões personalizados como links de comando.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>Um botão de opção, a partir de 200 (repetível).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>O número (ou o nome predefinido) do botão padrão.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>O número do botão de opção selecionado inicialmente.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>O texto da caixa de verificação.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Esc e o botão de fechar da janela cancelam o diálogo.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>Mostra o texto expandido desde o início.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>Mostra em vez disso uma caixa de mensagem clássica (sem barra de progresso: não com --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>Mostra uma barra de progresso alimentada pela entrada padrão.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>Lê a descrição de um arquivo JSON ou, com -, da entrada padrão.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>Salva em um arquivo PNG o diálogo como ele fica depois de mostrado, sem tela, e sai.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>A escala da captura de tela (padrão 1).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: ícone desconhecido &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: botão desconhecido &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; não é um número nem um nome de botão</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; não é um número</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: o campo &quot;%1&quot; deve ser %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: não foi possível ler &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: JSON malformado na posição %1: %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: a descrição deve ser um objeto JSON</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: o campo &quot;%1&quot; aparece duas vezes</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; não é um fator de %3 a %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: só com --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: o nome do arquivo está vazio</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: a entrada padrão não pode trazer ao mesmo tempo a descrição JSON e o progresso (passe um arquivo para --json)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: uma caixa de mensagem clássica (--old-style) não mostra progresso</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>a entrada padrão está fechada</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>a entrada padrão não está aberta para leitura</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>a entrada padrão não é um pipe, um arquivo nem um terminal</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: não foi possível abrir a tela (%2); execute-o com o Xvfb: xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>não foi possível codificar a imagem</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>não foi possível criar um arquivo na sua pasta: %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>só %1 de %2 bytes puderam ser gravados</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
Limites da entrada (mais que isso é um erro de uso):
  --json       uma descrição de no máximo %1 MiB (%2 bytes)
  --progress   linhas de no máximo %3 bytes, sem contar o fim de linha
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; na entrada padrão não é um número</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: uma linha na entrada padrão tem mais de %1 bytes: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: o diálogo não apareceu</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: não foi possível gravar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Tente &apos;%1 --help&apos; para ver as opções.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1; alimente-a a partir de um pipe ou de um arquivo</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>nenhuma tela encontrada (DISPLAY e WAYLAND_DISPLAY não estão definidas); execute-o com o Xvfb: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>não foi possível mostrar o diálogo (resultado %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>O plugin de plataforma: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>Onde ficam os plugins de plataforma.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>O tema da plataforma.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>Um plugin adicional a carregar (repetível).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>A geometria da janela, como 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>O ícone da janela.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>O título da janela.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>Dispõe o diálogo da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>Restaura uma sessão anterior.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>O estilo dos widgets, p. ex. Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Uma folha de estilo para os widgets.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>Mostra quantos widgets restam no final.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>A tela X em vez de $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>O mesmo que -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>O nome de instância da janela (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>O visual X a usar (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>Nunca captura o mouse (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>Captura o mouse mesmo sob um depurador (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Opções do Qt, repassadas ao Qt (com um ou dois hifens):
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>uma string</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>um nome de ícone</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>um número inteiro de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>uma string ou uma lista de strings</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>Mostra o diálogo nestas cores em vez das da área de trabalho: light, dark, high-contrast (preto no branco) ou high-contrast-inverse (branco no preto).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: esquema de cores desconhecido &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout fechou a caixa de diálogo; a resposta então termina com &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
Com --yes-no, no sai com 1 como um cancelamento. Com --exit-status button
o status passa a ser o número do botão escolhido (6 yes, 7 no, 100 o
primeiro botão personalizado).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>O ícone principal: none, error, warning, information, question, shield, um nome do tema de ícones da área de trabalho (ex.: drive-harddisk) ou um arquivo PNG ou SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>O ícone da janela, nomeado como em --icon (exceto os seis nomes).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>Com --progress: começa com uma barra de atividade; uma linha pulsate da entrada muda para ela e um número volta à barra, uma linha que começa com # substitui o conteúdo.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>Com --progress: fecha a caixa de diálogo com OK quando a entrada chega a 100 ou termina.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>Com --progress: não mostra o botão Cancelar.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>Com --progress: uma linha de entrada inválida é um erro de uso (2) em vez de um aviso e ser ignorada.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>Adiciona os botões yes e no; o status de saída é 0 para yes e 1 para no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>O que o status de saída indica: chosen (0 escolhido, 1 cancelado; o padrão) ou button (o número do botão escolhido, botões personalizados até 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>Fecha a caixa de diálogo após esses segundos como se o botão padrão fosse pressionado; o status de saída é então 5 e a resposta termina com &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>A largura da janela em pixels; os textos quebram nela, botões que precisam de mais a alargam e a tela a limita.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>Imprime só este campo da resposta em vez da linha JSON (repetível, um valor por linha, na ordem dada): button, button-name, radio, verified ou timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1: nenhum arquivo de imagem &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1: modo desconhecido &apos;%2&apos; (chosen, button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1: &apos;%2&apos; não é um número inteiro de segundos acima de 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1: &apos;%2&apos; não é um número inteiro de pixels acima de 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button: um status de saída comporta no máximo %1 botões personalizados</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1: só com --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1: campo desconhecido &apos;%2&apos; (button, button-name, radio, verified, timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (linha %2); a linha é ignorada</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1: &apos;%2&apos; não é um ícone do tema de ícones nem um arquivo PNG ou SVG legível</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: o campo &quot;screenshot&quot; não é aceito: uma descrição nunca escolhe um arquivo para gravar; informe --screenshot na linha de comando</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>nada para mostrar: dê ao diálogo um texto (--instruction, --content, --title, --footer, --expanded, --verify), um botão (--button, --custom, --yes-no), um botão de opção (--radio) ou --progress, como opções ou em uma descrição --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button: uma caixa de mensagem clássica (--old-style) fecha pelo seu próprio botão padrão quando --timeout se esgota</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1: o arquivo &apos;%2&apos; não existe</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1: &apos;%2&apos; não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1: &apos;%2&apos; tem mais de %3 bytes</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1: a conexão com a tela (%2) foi perdida; o diálogo não foi respondido
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>a saída padrão está fechada, então a resposta seria perdida; redirecione-a com &gt;/dev/null para descartar a resposta</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>não foi possível gravar a resposta na saída padrão: %1</translation>
    </message>
</context>
</TS>
